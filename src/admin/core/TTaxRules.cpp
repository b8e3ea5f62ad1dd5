/*
 * Tax-name checks between the taxes table and the products table. It checks that a name is given
 * and unique, counts the products that name a tax, and carries a rename into products through a
 * separate cursor inside one transaction.
 */
#include "TTaxRules.h"

#include "TdmTables.h"

#include <QCoreApplication>

namespace kelvo::admin {

QString CheckTaxName(TdmTables &tables, const QString &name, qint64 rowId) {
  if (name.trimmed().isEmpty())
    return QCoreApplication::translate("TTaxRules", "Please enter a name for the tax category.");
  // When the taxes table is not open, only the empty-name check applies.
  if (!tables.tblTaxes->Active()) return {};
  // The row being changed is skipped, so renaming a tax to another letter case of its own name is
  // allowed.
  for (const TableRecord &r : tables.tblTaxes->Query({}))
    if (r.RowId() != rowId && r.Value("TaxName").toString().trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
      return QCoreApplication::translate("TTaxRules", "There is already a tax category named '%1'.").arg(name.trimmed());
  return {};
}

int ProductsUsingTax(TdmTables &tables, const QString &name) {
  if (!tables.tblProducts->Active() || name.isEmpty()) return 0;
  return int(tables.tblProducts->Query(TableFilter::Equals("TaxName", name)).size());
}

int RenameTaxInProducts(TdmTables &tables, const QString &from, const QString &to) {
  kelvo::Table &shown = *tables.tblProducts;
  if (!shown.Active() || from.isEmpty()) return 0;
  shown.CheckBrowseMode();
  // A cursor of its own over the same file, so the product view and its current row stay where they are.
  kelvo::Table products(shown.Schema());
  products.SetFileName(shown.FileName());
  products.Open();
  int changed = 0;
  // All renames commit together. On any exception they roll back and the exception goes on to the
  // caller, leaving the shown view unrefreshed.
  products.StartTransaction();
  try {
    for (const TableRecord &r : products.Query(TableFilter::Equals("TaxName", from))) {
      // A matched row that can no longer be reached is skipped and not counted.
      if (!products.GotoRowId(r.RowId())) continue;
      products.Edit();
      products.SetValue("TaxName", to);
      products.Post();
      ++changed;
    }
    products.Commit();
  } catch (...) {
    products.Rollback();
    throw;
  }
  products.Close();
  // The shown view is refreshed only after the commit, so it displays the new names.
  shown.Refresh();
  return changed;
}

} // namespace kelvo::admin
