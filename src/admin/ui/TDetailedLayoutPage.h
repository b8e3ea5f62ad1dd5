#pragma once
// "Detailed Product Layout": whether each product gets its own page, and that page's layout and colours.
#include "TAdminPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class TColorBox;

class TDetailedLayoutPage : public TAdminPage {
  Q_OBJECT
public:
  TDetailedLayoutPage(TAdminContext &context, QWidget *parent = nullptr);
  void LoadFrom(const TTallyshop_2 &settings) override;
  void StoreTo(TTallyshop_2 &settings) const override;
  void ThemeChanged(const TTallyshop_2 &settings) override { LoadFrom(settings); }

  QCheckBox *chkShowPages = nullptr, *chkBorders = nullptr;
  QComboBox *cbLayout = nullptr;
  TColorBox *cbCell[4] = {};
  TColorBox *cbText = nullptr;
  QWidget *pnlDetails = nullptr;

protected:
  void RetranslateUi() override;

private:
  QLabel *lblLayout = nullptr, *lblCell[4] = {}, *lblText = nullptr;
};
