#pragma once
// "Freight": how freight is charged (five modes), the initial shipping charges and, for the modes that price by
// ranges, the grid of freight ranges with Add, Edit and Delete.
#include "TAdminPage.h"

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QTableView;
namespace kelvo {
class TableModel;
}

class TFreightPage : public TAdminPage {
  Q_OBJECT
public:
  TFreightPage(TAdminContext &context, QWidget *parent = nullptr);
  void LoadFrom(const TTallyshop_2 &settings) override;
  void StoreTo(TTallyshop_2 &settings) const override;

  QComboBox *cbFreightMode = nullptr;
  QLabel *lblModeTitle = nullptr;
  QDoubleSpinBox *seLocal = nullptr, *seDomestic = nullptr, *seInternational = nullptr;
  QTableView *grdRanges = nullptr;
  kelvo::TableModel *model = nullptr;
  QPushButton *btnAdd = nullptr, *btnEdit = nullptr, *btnDelete = nullptr;

  int Mode() const;
  void AddFreightRange();
  void EditFreightRange();
  void DeleteFreightRange();

protected:
  void RetranslateUi() override;

private:
  void ModeChanged();
  void RunDialog(bool editing);
  QLabel *lblMode = nullptr;
  QGroupBox *gbInitial = nullptr;
  QLabel *lblLocal = nullptr, *lblDomestic = nullptr, *lblInternational = nullptr;
};
