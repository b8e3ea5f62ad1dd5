#pragma once
// "Properties": the web site title, the leading page file name and the choice of the HTML editor.
#include "TAdminPage.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class TPropertiesPage : public TAdminPage {
  Q_OBJECT
public:
  TPropertiesPage(TAdminContext &context, QWidget *parent = nullptr);
  void LoadFrom(const TTallyshop_2 &settings) override;
  void StoreTo(TTallyshop_2 &settings) const override;

  QLineEdit *edtWebSiteTitle = nullptr;
  QComboBox *cbLeadingPage = nullptr;
  QPushButton *btnSelectHTMLEditor = nullptr;

protected:
  void RetranslateUi() override;

private:
  QLabel *lblTitle = nullptr, *lblTitleNote = nullptr, *lblLeadingPage = nullptr;
  QGroupBox *gbEditor = nullptr;
};
