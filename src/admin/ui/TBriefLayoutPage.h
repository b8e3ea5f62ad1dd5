#pragma once
// "Brief Product Layout": the layout of the product list pages (one of the shared layouts, with a preview),
// products per page, border, cell and text colours, the list's width and the price and quantity columns.
#include "TAdminPage.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QSpinBox;
class QGroupBox;
class TColorBox;

class TBriefLayoutPage : public TAdminPage {
  Q_OBJECT
public:
  TBriefLayoutPage(TAdminContext &context, QWidget *parent = nullptr);
  void LoadFrom(const TTallyshop_2 &settings) override;
  void StoreTo(TTallyshop_2 &settings) const override;
  // A newly chosen theme leaves the chosen layout as it is.
  void ThemeChanged(const TTallyshop_2 &settings) override;

  QListWidget *lstLayouts = nullptr;
  QLabel *imgLayout = nullptr;
  QSpinBox *seProductsPerPage = nullptr, *seWidth = nullptr;
  QCheckBox *chkBorder = nullptr, *chkPercentage = nullptr, *chkIntPrice = nullptr, *chkQtyBox = nullptr;
  QLabel *lblUnit = nullptr;
  TColorBox *cbCell[4] = {};
  TColorBox *cbText = nullptr;

protected:
  void RetranslateUi() override;

private:
  void LoadLook(const TTallyshop_2 &settings);
  void LayoutChanged();
  void RefreshUnit();
  QLabel *lblLayouts = nullptr, *lblPerPage = nullptr, *lblCell[4] = {}, *lblText = nullptr;
  QGroupBox *gbWidth = nullptr;
};
