/*
 * Reads once, and hashes, everything the product pages of a run draw on. The constructor pulls
 * whole tables through ReadRows, groups detail rows by ProductID, joins them onto each visible
 * product, and builds for each product the byte buffer that Digest turns into that page's digest.
 * AddValue and AddRecord prefix each value with a type tag and each text or record with a length,
 * so bytes cannot shift from one value into its neighbour. The snapshot is complete before any
 * reader sees it.
 */
#include "TSiteSnapshot.h"

#include "TableValues.h"
#include "TdmTables.h"

#include <QHashFunctions>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <sqlite3.h>

using kelvo::Table;
using kelvo::TableFilter;
using kelvo::TableRecord;

namespace {

// Values are gathered into one buffer per digest (hashing many small pieces costs more than hashing them at once).
void AddBytes(QByteArray &buffer, const void *data, qsizetype size) { buffer.append(static_cast<const char *>(data), size); }

// The type id goes first, so equal payloads of different types, such as an Int 5 and a LongLong 5,
// still differ; a null value writes only the tag 0.
void AddValue(QByteArray &buffer, const QVariant &value) {
  const qint32 type = value.isNull() ? 0 : value.typeId();
  AddBytes(buffer, &type, sizeof type);
  if (type == 0) return;
  switch (type) {
  case QMetaType::Bool: buffer.append(value.toBool() ? '\1' : '\0'); break;
  case QMetaType::Int:
  case QMetaType::LongLong:
  case QMetaType::UInt:
  case QMetaType::ULongLong: {
    const qint64 n = value.toLongLong();
    AddBytes(buffer, &n, sizeof n);
    break;
  }
  case QMetaType::Double: {
    const double d = value.toDouble();
    AddBytes(buffer, &d, sizeof d);
    break;
  }
  // A string is its length in UTF-16 units, then its raw UTF-16 units; the length keeps "ab","c"
  // apart from "a","bc".
  case QMetaType::QString: {
    const QString &s = *static_cast<const QString *>(value.constData());
    const qint64 n = s.size();
    AddBytes(buffer, &n, sizeof n);
    AddBytes(buffer, s.constData(), s.size() * qsizetype(sizeof(QChar)));
    break;
  }
  // Byte arrays go in as they are, every other type as the UTF-8 of its text form, both after
  // their length.
  default: {
    const QByteArray b = value.typeId() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toUtf8();
    const qint64 n = b.size();
    AddBytes(buffer, &n, sizeof n);
    buffer.append(b);
  }
  }
}

} // namespace

QByteArray TSiteSnapshot::Digest(QByteArrayView bytes) {
  // Two 64-bit hashes with fixed seeds: fast, and the same in every run on this machine (a digest that differs
  // on another machine only makes pages again).
  const quint64 parts[2] = {quint64(qHashBits(bytes.data(), size_t(bytes.size()), size_t(0x6b656c766f5f3031ULL))),
                            quint64(qHashBits(bytes.data(), size_t(bytes.size()), size_t(0x7369746567656e32ULL)))};
  return QByteArray(reinterpret_cast<const char *>(parts), sizeof parts);
}

namespace {

} // namespace

void TSiteSnapshot::AddRecord(QByteArray &buffer, const TableRecord &record) {
  const qint64 n = record.Values().size();
  AddBytes(buffer, &n, sizeof n);
  for (const QVariant &v : record.Values()) AddValue(buffer, v);
}

// Builds one SELECT of rowid and every stored column in schema order, so result column c+1 holds
// field c. Anything this path cannot handle returns table.Query with the same filter and order
// instead: a calculated field, an order field that is unknown or not stored, a statement that does
// not prepare, or a step that fails.
QList<TableRecord> TSiteSnapshot::ReadRows(const Table &table, const TableFilter &filter, const QStringList &order) {
  const kelvo::TableSchema &schema = table.Schema();
  QStringList columns;
  for (const kelvo::FieldDef &f : schema.fields) {
    // Calculated fields are the table's to fill.
    if (!f.IsStored()) return table.Query(filter, order);
    columns << kelvo::QuoteIdentifier(f.name);
  }
  QStringList orderColumns;
  for (const QString &field : order) {
    const kelvo::FieldDef *f = schema.Field(field);
    if (!f || !f->IsStored()) return table.Query(filter, order); // the table raises the error
    orderColumns << kelvo::QuoteIdentifier(f->name);
  }
  // rowid ends the ordering, so rows equal in every order field still come out in one fixed order
  // from run to run.
  orderColumns << QStringLiteral("rowid");
  QVariantList params;
  const QString sql = QStringLiteral("SELECT rowid, ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                      kelvo::QuoteIdentifier(schema.tableName) + QStringLiteral(" WHERE ") + filter.ToSql(schema, params) +
                      QStringLiteral(" ORDER BY ") + orderColumns.join(QStringLiteral(", "));
  sqlite3_stmt *statement = nullptr;
  const QByteArray text = sql.toUtf8();
  if (sqlite3_prepare_v2(table.Handle(), text.constData(), int(text.size()), &statement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    return table.Query(filter, order);
  }
  // ToSql filled params while building the WHERE text; they are bound to the placeholders by
  // 1-based position, in that order.
  for (int i = 0; i < params.size(); ++i) kelvo::tablevalues::Bind(statement, i + 1, params[i]);
  QList<TableRecord> rows;
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    TableRecord record(&schema);
    record.SetRowId(sqlite3_column_int64(statement, 0));
    for (int c = 0; c < schema.fields.size(); ++c)
      record.Values()[c] = kelvo::tablevalues::FromStorage(schema.fields[c], statement, c + 1);
    rows << record;
  }
  sqlite3_finalize(statement);
  // A read that failed part way (a locked or damaged file) is left to the table, which raises its error.
  if (rc != SQLITE_DONE) return table.Query(filter, order);
  return rows;
}

// The shared rows are read and digested first, then indexed, then the detail tables, then the
// visible products, and only then the categories, which need the product positions.
TSiteSnapshot::TSiteSnapshot(const TdmTables &tables) {
  const auto all = [](const Table *t) { return t && t->Active() ? ReadRows(*t, TableFilter(), t->Order()) : QList<TableRecord>(); };
  // A field's position in a table's rows (-1 when the table has no such field).
  const auto at = [](const Table *t, const char *field) { return t ? t->Schema().FieldIndex(QLatin1String(field)) : -1; };
  const auto id = [](const TableRecord &r, int position) {
    const QVariant v = r.Value(position);
    return v.isNull() ? qint64(-1) : v.toLongLong();
  };
  QByteArray buffer;
  buffer.reserve(8192);
  // Rows every page may read.
  m_customFields = all(tables.tblCustomFields);
  m_taxes = all(tables.tblTaxes);
  // Each list is written as its row count followed by its rows, so a row moved between the lists
  // still changes the digest; the shared digest covers the custom field and tax rows only.
  for (const QList<TableRecord> *rows : {&m_customFields, &m_taxes}) {
    const qint64 n = rows->size();
    AddBytes(buffer, &n, sizeof n);
    for (const TableRecord &r : *rows) AddRecord(buffer, r);
  }
  m_sharedDigest = Digest(buffer);
  const int fieldId = at(tables.tblCustomFields, "CustomFieldID");
  QHash<qint64, QList<int>> customFieldsOfId; // CustomFieldID -> positions in m_customFields
  for (int i = 0; i < m_customFields.size(); ++i) customFieldsOfId[id(m_customFields[i], fieldId)].append(i);
  // A product's tax is the first tax row of its name, as the tax view filtered by the name shows it.
  QHash<QString, int> taxOfName;
  const int taxName = at(tables.tblTaxes, "TaxName");
  // Walking backwards lets each earlier row overwrite a later one of the same name. Example: taxes
  // VAT(0), GST(1), VAT(2) set VAT to 2, GST to 1, then VAT to 0. Names compare exactly, case
  // included.
  for (int i = int(m_taxes.size()) - 1; i >= 0; --i) {
    const QVariant name = m_taxes[i].Value(taxName);
    if (!name.isNull()) taxOfName.insert(name.toString(), i);
  }

  // Detail rows by product.
  QHash<qint64, QList<TableRecord>> images;
  QHash<qint64, QList<qint64>> links;
  QHash<qint64, QList<TAttachment>> attachments;
  {
    const int product = at(tables.tblImages, "ProductID");
    for (const TableRecord &r : all(tables.tblImages)) images[id(r, product)].append(r);
  }
  {
    const int product = at(tables.tblCustomFieldsLinker, "ProductID"), field = at(tables.tblCustomFieldsLinker, "CustomFieldID");
    for (const TableRecord &r : all(tables.tblCustomFieldsLinker)) links[id(r, product)].append(id(r, field));
  }
  {
    const int product = at(tables.tblAttachments, "ProductID"), file = at(tables.tblAttachments, "Filename");
    for (const TableRecord &r : all(tables.tblAttachments)) {
      const QString name = r.Value(file).toString();
      // fileExists is checked on disk now and goes into the product digest, so a file that appears
      // or vanishes makes the page again even when no row changed.
      attachments[id(r, product)].append({r, !name.isEmpty() && QFileInfo(name).isFile()});
    }
  }
  const int imageType = at(tables.tblImages, "ImageType"), imageFile = at(tables.tblImages, "FileName");

  // The visible products of each category, in product order.
  QHash<qint64, QList<int>> productsOfCategory;
  const Table *products = tables.tblProducts;
  const QList<TableRecord> visible = products && products->Active()
                                         ? ReadRows(*products, TableFilter::Equals(QStringLiteral("ShowProduct"), true), products->Order())
                                         : QList<TableRecord>();
  const int productId = at(products, "ProductID"), categoryId = at(products, "CategoryID"), productTax = at(products, "TaxName");
  m_products.reserve(visible.size());
  for (const TableRecord &r : visible) {
    TProduct p;
    p.record = r;
    const qint64 product = id(r, productId);
    p.images = images.value(product);
    // Key order: large pictures first, then thumbnails, each by file name.
    if (p.images.size() > 1)
      std::stable_sort(p.images.begin(), p.images.end(), [&](const TableRecord &a, const TableRecord &b) {
        // ImageType compares as a number; stable_sort keeps the table order of images with equal
        // type and name.
        const double ta = a.Value(imageType).toDouble(), tb = b.Value(imageType).toDouble();
        if (ta != tb) return ta < tb;
        return a.Value(imageFile).toString() < b.Value(imageFile).toString();
      });
    p.attachments = attachments.value(product);
    // The fields linked to the product, in the custom field table's order, each row once.
    for (qint64 field : links.value(product))
      if (field >= 0)
        for (int i : customFieldsOfId.value(field))
          if (!p.customFields.contains(i)) p.customFields << i;
    // Example: links 7, 3, 7, with CustomFieldID 7 at position 4 and 3 at positions 1 and 2, give
    // 4, 1, 2 (the second 7 adds nothing), sorted to 1, 2, 4. Null field ids (-1) are skipped
    // above.
    std::sort(p.customFields.begin(), p.customFields.end());
    const QVariant tax = r.Value(productTax);
    // A product with no tax name, or a name no tax row has, keeps -1.
    if (!tax.isNull()) p.tax = taxOfName.value(tax.toString(), -1);

    // The buffer holds the product row, its sorted images, its attachments each with its flag, the
    // custom field positions and the tax position; the '|' marks end the image and attachment
    // sections. The custom field and tax rows themselves are only in the shared digest.
    buffer.clear();
    AddRecord(buffer, p.record);
    for (const TableRecord &image : p.images) AddRecord(buffer, image);
    buffer.append('|');
    for (const TAttachment &a : p.attachments) {
      AddRecord(buffer, a.record);
      buffer.append(a.fileExists ? '1' : '0');
    }
    buffer.append('|');
    for (int f : p.customFields) AddBytes(buffer, &f, sizeof f);
    AddBytes(buffer, &p.tax, sizeof p.tax);
    p.digest = Digest(buffer);
    // The position is taken before the append, so it is the index p gets in m_products.
    productsOfCategory[id(r, categoryId)].append(int(m_products.size()));
    m_products << p;
  }

  const Table *categories = tables.tblCategories;
  if (categories && categories->Active()) {
    const int category = at(categories, "CategoryID");
    // Each category lists the visible products whose CategoryID equals its own, in product order;
    // a product whose category has no row is in no list. The digest covers only the category's own
    // record.
    for (const TableRecord &r : categories->ReadAll()) {
      TCategory c;
      c.record = r;
      c.products = productsOfCategory.value(id(r, category));
      buffer.clear();
      AddRecord(buffer, r);
      c.digest = Digest(buffer);
      m_categories << c;
    }
  }
}
