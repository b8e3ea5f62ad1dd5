#pragma once
// "Meta Tags": the key words and the description search engines read from the site's pages.
#include "TAdminPage.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;

class TMetaTagsPage : public TAdminPage {
  Q_OBJECT
public:
  TMetaTagsPage(TAdminContext &context, QWidget *parent = nullptr);
  void LoadFrom(const TTallyshop_2 &settings) override;
  void StoreTo(TTallyshop_2 &settings) const override;

  QListWidget *lstKeywords = nullptr;
  QPushButton *btnNew = nullptr, *btnModify = nullptr, *btnDelete = nullptr, *btnSort = nullptr;
  QPlainTextEdit *memDescription = nullptr;

  void AddMetaTag();
  void ModifyMetaTag();
  void DeleteMetaTag();
  void SortMetaTags();

protected:
  void RetranslateUi() override;

private:
  QLabel *lblExplanation = nullptr, *lblKeywords = nullptr, *lblDescription = nullptr;
};
