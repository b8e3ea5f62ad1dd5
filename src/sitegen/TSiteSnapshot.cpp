#include "TSiteSnapshot.h"

#include "TdmTables.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

using kelvo::Table;
using kelvo::TableFilter;
using kelvo::TableRecord;

namespace {

void AddBytes(QCryptographicHash &hash, const void *data, qsizetype size) {
  hash.addData(QByteArrayView(static_cast<const char *>(data), size));
}

void AddValue(QCryptographicHash &hash, const QVariant &value) {
  const qint32 type = value.isNull() ? 0 : value.typeId();
  AddBytes(hash, &type, sizeof type);
  if (type == 0) return;
  switch (type) {
  case QMetaType::Bool: {
    const char b = value.toBool() ? 1 : 0;
    AddBytes(hash, &b, 1);
    break;
  }
  case QMetaType::Int:
  case QMetaType::LongLong:
  case QMetaType::UInt:
  case QMetaType::ULongLong: {
    const qint64 n = value.toLongLong();
    AddBytes(hash, &n, sizeof n);
    break;
  }
  case QMetaType::Double: {
    const double d = value.toDouble();
    AddBytes(hash, &d, sizeof d);
    break;
  }
  case QMetaType::QByteArray: {
    const QByteArray b = value.toByteArray();
    const qint64 n = b.size();
    AddBytes(hash, &n, sizeof n);
    hash.addData(b);
    break;
  }
  default: {
    const QString s = value.toString();
    const qint64 n = s.size();
    AddBytes(hash, &n, sizeof n);
    AddBytes(hash, s.constData(), s.size() * qsizetype(sizeof(QChar)));
  }
  }
}

qint64 Id(const TableRecord &record, const QString &field) {
  const QVariant v = record.Value(field);
  return v.isNull() ? -1 : v.toLongLong();
}

} // namespace

void TSiteSnapshot::AddRecord(QCryptographicHash &hash, const TableRecord &record) {
  const qint64 n = record.Values().size();
  AddBytes(hash, &n, sizeof n);
  for (const QVariant &v : record.Values()) AddValue(hash, v);
}

TSiteSnapshot::TSiteSnapshot(const TdmTables &tables) {
  const QString productId = QStringLiteral("ProductID");
  const QString customFieldId = QStringLiteral("CustomFieldID");
  const auto all = [](const Table *t) { return t && t->Active() ? t->Query(TableFilter(), t->Order()) : QList<TableRecord>(); };

  // Rows every page may read.
  m_customFields = all(tables.tblCustomFields);
  m_taxes = all(tables.tblTaxes);
  {
    QCryptographicHash shared(QCryptographicHash::Sha1);
    for (const QList<TableRecord> *rows : {&m_customFields, &m_taxes}) {
      const qint64 n = rows->size();
      AddBytes(shared, &n, sizeof n);
      for (const TableRecord &r : *rows) AddRecord(shared, r);
    }
    m_sharedDigest = shared.result();
  }
  // A product's tax is the first tax row of its name, as the tax view filtered by the name shows it.
  QHash<QString, int> taxOfName;
  for (int i = m_taxes.size() - 1; i >= 0; --i) {
    const QVariant name = m_taxes[i].Value(QStringLiteral("TaxName"));
    if (!name.isNull()) taxOfName.insert(name.toString(), i);
  }

  // Detail rows by product.
  QHash<qint64, QList<TableRecord>> images, links;
  QHash<qint64, QList<TAttachment>> attachments;
  for (const TableRecord &r : all(tables.tblImages)) images[Id(r, productId)].append(r);
  for (const TableRecord &r : all(tables.tblCustomFieldsLinker)) links[Id(r, productId)].append(r);
  for (const TableRecord &r : all(tables.tblAttachments)) {
    const QString file = r.Value(QStringLiteral("Filename")).toString();
    attachments[Id(r, productId)].append({r, !file.isEmpty() && QFileInfo(file).isFile()});
  }

  // The visible products of each category, in product order.
  QHash<qint64, QList<int>> productsOfCategory;
  const Table *products = tables.tblProducts;
  const QList<TableRecord> visible = products && products->Active()
                                         ? products->Query(TableFilter::Equals(QStringLiteral("ShowProduct"), true), products->Order())
                                         : QList<TableRecord>();
  m_products.reserve(visible.size());
  for (const TableRecord &r : visible) {
    TProduct p;
    p.record = r;
    const qint64 id = Id(r, productId);
    p.images = images.value(id);
    // Key order: large pictures first, then thumbnails, each by file name.
    std::stable_sort(p.images.begin(), p.images.end(), [](const TableRecord &a, const TableRecord &b) {
      const double ta = a.Value(QStringLiteral("ImageType")).toDouble(), tb = b.Value(QStringLiteral("ImageType")).toDouble();
      if (ta != tb) return ta < tb;
      return a.Value(QStringLiteral("FileName")).toString() < b.Value(QStringLiteral("FileName")).toString();
    });
    p.attachments = attachments.value(id);
    // The fields linked to the product, in the custom field table's order.
    QSet<qint64> linked;
    for (const TableRecord &link : links.value(id))
      if (const qint64 field = Id(link, customFieldId); field >= 0) linked.insert(field);
    for (int i = 0; i < m_customFields.size(); ++i)
      if (linked.contains(Id(m_customFields[i], customFieldId))) p.customFields << i;
    const QVariant taxName = r.Value(QStringLiteral("TaxName"));
    if (!taxName.isNull()) p.tax = taxOfName.value(taxName.toString(), -1);

    QCryptographicHash hash(QCryptographicHash::Sha1);
    AddRecord(hash, p.record);
    for (const TableRecord &image : p.images) AddRecord(hash, image);
    hash.addData("|");
    for (const TAttachment &a : p.attachments) {
      AddRecord(hash, a.record);
      hash.addData(a.fileExists ? "1" : "0");
    }
    hash.addData("|");
    for (int f : p.customFields) AddBytes(hash, &f, sizeof f);
    AddBytes(hash, &p.tax, sizeof p.tax);
    p.digest = hash.result();

    productsOfCategory[Id(r, QStringLiteral("CategoryID"))].append(int(m_products.size()));
    m_products << p;
  }

  const Table *categories = tables.tblCategories;
  if (categories && categories->Active())
    for (const TableRecord &r : categories->ReadAll()) {
      TCategory c;
      c.record = r;
      c.products = productsOfCategory.value(Id(r, QStringLiteral("CategoryID")));
      QCryptographicHash hash(QCryptographicHash::Sha1);
      AddRecord(hash, r);
      c.digest = hash.result();
      m_categories << c;
    }
}
