#pragma once
// What the navigation tree generators read: a data set of categories with named fields. The generators only
// read it; an implementation keeps the data set's position (it takes a bookmark first and returns to it).
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class TTreeDataSet {
public:
  virtual ~TTreeDataSet() = default;
  virtual bool Active() const = 0;
  virtual bool HasField(const QString &fieldName) const = 0;
  // The values of `fields` for every row, in the data set's current order.
  virtual QList<QVariantList> ReadRows(const QStringList &fields) = 0;
};

// A data set held in memory (rows of named values), for callers that already hold the rows.
class TMemoryTreeDataSet : public TTreeDataSet {
public:
  explicit TMemoryTreeDataSet(QStringList fieldNames) : m_fields(std::move(fieldNames)) {}
  void AppendRow(const QVariantList &values) { m_rows << values; }
  bool Active() const override { return true; }
  bool HasField(const QString &fieldName) const override {
    return m_fields.contains(fieldName, Qt::CaseInsensitive);
  }
  QList<QVariantList> ReadRows(const QStringList &fields) override {
    QList<int> index;
    for (const QString &f : fields) {
      int i = -1;
      for (int k = 0; k < m_fields.size(); ++k)
        if (m_fields[k].compare(f, Qt::CaseInsensitive) == 0) i = k;
      index << i;
    }
    QList<QVariantList> out;
    for (const QVariantList &row : m_rows) {
      QVariantList v;
      for (int i : index) v << (i >= 0 && i < row.size() ? row[i] : QVariant());
      out << v;
    }
    return out;
  }

private:
  QStringList m_fields;
  QList<QVariantList> m_rows;
};
