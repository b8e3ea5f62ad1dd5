#pragma once
// "Additional Pages": the pages that appear as links or buttons on the site (rows of the additional-pages
// table, posted at once), their order, and a preview of the page file.
#include "TAdminPage.h"

class QLabel;
class QTableView;
class QTextBrowser;
class QToolButton;
namespace kelvo {
class TableModel;
}

class TAdditionalPagesPage : public TAdminPage {
  Q_OBJECT
public:
  TAdditionalPagesPage(TAdminContext &context, QWidget *parent = nullptr);
  void LoadFrom(const TTallyshop_2 &) override;
  void StoreTo(TTallyshop_2 &) const override {}

  QTableView *grdPages = nullptr;
  kelvo::TableModel *model = nullptr;
  QToolButton *btnUp = nullptr, *btnDown = nullptr;
  QPushButton *btnAdd = nullptr, *btnEdit = nullptr, *btnDelete = nullptr;
  QTextBrowser *vwPreview = nullptr;
  QLabel *lblNoPreview = nullptr;

  void AddPage();
  void EditPage();
  void DeletePage();
  void Move(int direction);

protected:
  void RetranslateUi() override;

private:
  void RunDialog(bool adding);
  void SelectCurrentRow();
  void RefreshPreview();
};
