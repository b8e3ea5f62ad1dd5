#pragma once
// Taxes are kept in the taxes table and products name the tax they pay by its name. These rules keep the two
// together: a tax name must be given and be unique, a rename can be carried into the products that use the
// old name, and a delete can say how many products use the tax.
#include <QString>

class TdmTables;

namespace kelvo::admin {

// The message refusing a tax name (empty when it may be stored): an empty name, or the name of another tax
// row (any letter case). `rowId` is the row being changed (0 for a new one).
QString CheckTaxName(TdmTables &tables, const QString &name, qint64 rowId);
// How many products (of the whole catalogue, whatever the product view shows) name the tax.
int ProductsUsingTax(TdmTables &tables, const QString &name);
// Renames the tax in every product that names `from`; returns how many products changed. The product view
// is read again afterwards.
int RenameTaxInProducts(TdmTables &tables, const QString &from, const QString &to);

} // namespace kelvo::admin
