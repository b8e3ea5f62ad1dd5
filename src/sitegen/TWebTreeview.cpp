/*
 * Reads the categories from the bound data set and orders them for the generators. ReadSourceRows
 * takes six named fields per row and converts the keys and flags; VisitOrder then lays the rows
 * out depth-first from key 0.
 */
#include "TWebTreeview.h"

#include <QCoreApplication>
#include <QSet>
#include <QtDebug>

TWebTreeview::TWebTreeview()
    : RootTitle(QStringLiteral("Product Catagories")), RootLink(QStringLiteral("content.htm")),
      FontName(QStringLiteral("MS Sans Serif")) {}

// A name is refused only when the data set is active and lacks that field; a refusal warns and
// clears the property.
void TWebTreeview::SetField(QString &property, const QString &name) {
  if (m_dataSet && m_dataSet->Active() && !name.isEmpty() && !m_dataSet->HasField(name)) {
    const QString text = QCoreApplication::translate("TWebTreeview", "Field does not exist");
    if (OnWarning)
      OnWarning(text);
    else
      qWarning().noquote() << text;
    property.clear();
    return;
  }
  property = name;
}

namespace {
// Example: " 12 " reads as 12; "x", a null or a missing value all read as 0, the root's key.
qint32 ReadKey(const QVariant &v) {
  if (!v.isValid() || v.isNull()) return 0;
  bool ok = false;
  const qint32 k = v.toString().trimmed().toInt(&ok);
  return ok ? k : 0;
}
bool ReadBool(const QVariant &v) {
  if (!v.isValid() || v.isNull()) return false;
  if (v.typeId() == QMetaType::QString) {
    const QString s = v.toString().trimmed().toLower();
    return s == u"true" || s == u"1" || s == u"t" || s == u"yes";
  }
  return v.toBool();
}
} // namespace

QList<TWebTreeview::TSourceRow> TWebTreeview::ReadSourceRows() const {
  QList<TSourceRow> rows;
  if (!m_dataSet || !m_dataSet->Active()) return rows;
  // This order fixes the positions read below: key, parent key, name, url, target, start open.
  const QStringList fields{m_keyField, m_parentKeyField, m_catNameField, m_urlField, m_targetField, m_startOpenField};
  const QList<QVariantList> values = m_dataSet->ReadRows(fields);
  rows.reserve(values.size());
  for (const QVariantList &v : values) {
    TSourceRow r;
    r.key = ReadKey(v.value(0));
    r.parentKey = ReadKey(v.value(1));
    r.name = v.value(2).toString();
    r.url = v.value(3).toString();
    r.target = int(ReadKey(v.value(4)));
    r.startOpen = ReadBool(v.value(5));
    rows << r;
  }
  return rows;
}

QList<TWebTreeview::TVisit> TWebTreeview::VisitOrder(const QList<TSourceRow> &rows) {
  QList<TVisit> order;
  QSet<qint32> held{0}; // the root holds key 0
  // Children of a key in data-set order.
  QHash<qint32, QList<int>> children;
  for (int i = 0; i < rows.size(); ++i) children[rows[i].parentKey].append(i);
  // Depth-first, iteratively, so a deep tree cannot exhaust the stack.
  struct Frame {
    qint32 key;
    int depth;
    int row;
    int next;
  };
  QList<Frame> stack{{0, 0, -1, 0}};
  while (!stack.isEmpty()) {
    Frame &top = stack.last();
    const QList<int> &kids = children[top.key];
    if (top.next >= kids.size()) {
      stack.removeLast();
      continue;
    }
    const int r = kids[top.next++];
    // A key already visited, the root's 0 included, is skipped, so each key appears once and a
    // cycle ends; rows whose parent chain never reaches 0 are never visited.
    if (held.contains(rows[r].key)) continue;
    held.insert(rows[r].key);
    order.append({r, top.depth + 1, top.row});
    stack.append({rows[r].key, top.depth + 1, r, 0});
  }
  return order;
}
