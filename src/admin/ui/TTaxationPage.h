#pragma once
// "Taxation": the tax categories products refer to by name (a grid edited in place, posted at once) and the
// tax charged on freight.
#include "TAdminPage.h"
#include "TableModel.h"

class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QTableView;

// The taxes grid: a tax name must be given and unique; renaming a tax offers to rename it in the products that
// use it.
class TTaxGridModel : public kelvo::TableModel {
  Q_OBJECT
public:
  TTaxGridModel(TdmTables &tables, QWidget *owner);
  bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

signals:
  void Edited();

private:
  TdmTables &m_tables;
  QWidget *m_owner;
};

class TTaxationPage : public TAdminPage {
  Q_OBJECT
public:
  TTaxationPage(TAdminContext &context, QWidget *parent = nullptr);
  void LoadFrom(const TTallyshop_2 &settings) override;
  void StoreTo(TTallyshop_2 &settings) const override;

  QTableView *grdTaxes = nullptr;
  TTaxGridModel *model = nullptr;
  QPushButton *btnAdd = nullptr, *btnDelete = nullptr;
  QDoubleSpinBox *seDomesticFreightTax = nullptr, *seInternationalFreightTax = nullptr;

  void AddTaxRate();
  void DeleteTaxRate();

protected:
  void RetranslateUi() override;

private:
  QGroupBox *gbFreightTax = nullptr;
  QLabel *lblNote = nullptr, *lblDomestic = nullptr, *lblInternational = nullptr;
};
