#pragma once
// What the product pages of a generation run read from the catalogue tables, read once when the pages are
// about to be made: the categories, the visible products of each, and for every product its pictures, attached
// files, custom fields and tax. The views the run would otherwise set for every product (the product view
// holds the current category's visible products, the detail views the current product's rows, the tax view
// the product's tax) are answered from here, so the tables are neither moved nor filtered again, and nothing
// here changes while pages are made (several threads read it at once).
#include "Table.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>

class TdmTables;

class TSiteSnapshot {
public:
  struct TAttachment {
    kelvo::TableRecord record;
    bool fileExists = false; // `Filename` names an existing local file
  };
  struct TProduct {
    kelvo::TableRecord record;
    QList<kelvo::TableRecord> images;   // large pictures first, then thumbnails, each by file name
    QList<TAttachment> attachments;     // in the attachment table's order
    QList<int> customFields;            // positions in CustomFields() of the linked fields, in that order
    int tax = -1;                       // position in Taxes() of the product's tax; -1 without one
    QByteArray digest;                  // of all the above (with the tables' shared rows, see RunDigest)
  };
  struct TCategory {
    kelvo::TableRecord record;
    QList<int> products; // positions in Products() of its visible products, in product order
    QByteArray digest;   // of the record
  };

  // Reads the tables of an open catalogue (the category view in its order, everything else whole).
  explicit TSiteSnapshot(const TdmTables &tables);

  const QList<TCategory> &Categories() const { return m_categories; }
  const QList<TProduct> &Products() const { return m_products; }
  const QList<kelvo::TableRecord> &CustomFields() const { return m_customFields; }
  const QList<kelvo::TableRecord> &Taxes() const { return m_taxes; }
  // A digest of the rows every page may read (custom fields, taxes) and of the category tree.
  QByteArray SharedDigest() const { return m_sharedDigest; }

  // A 128-bit digest of some bytes (not a cryptographic one: it tells apart what the pages are made of).
  static QByteArray Digest(QByteArrayView bytes);
  // Adds a record's values to the bytes a digest is made of.
  static void AddRecord(QByteArray &buffer, const kelvo::TableRecord &record);
  // The rows of the whole table that pass `filter`, in `order` (then row identity), as Table::Query gives
  // them, read with one statement (the table reads a row at a time).
  static QList<kelvo::TableRecord> ReadRows(const kelvo::Table &table, const kelvo::TableFilter &filter, const QStringList &order);

private:
  QList<TCategory> m_categories;
  QList<TProduct> m_products;
  QList<kelvo::TableRecord> m_customFields;
  QList<kelvo::TableRecord> m_taxes;
  QByteArray m_sharedDigest;
};
