#pragma once
// The import of products and categories into the open catalogue: the configuration of the two imports
// (target table, fields that may be mapped, how the source is opened) and the catalogue's own rules for
// imported rows.
//
// Products: an import into a catalogue without categories is refused before anything is read. A product
// whose category does not exist, or is a standard category or a link item (which never show products),
// goes into the category "Uncategorised Products", made once and found again by its exact name. Imported
// products are numbered after the existing products of their category. Categories: the categories are
// renumbered from the tree afterwards; when the source's category identifiers are mapped, the parents of
// the imported categories are translated to the identifiers the categories got here.
//
// Both imports run with the tables module's importing flag set, through the tables' rules, as one
// transaction (see TDataImport). Messages that stop the import (an empty catalogue, an unreadable source)
// go to the tables module's reporter; the message of a row the rules refuse becomes the summary's reason.
#include "TDataImport.h"

#include <memory>
#include <optional>

class TdmTables;

enum class TImportTarget { Products, Categories };

class TCatalogueImport {
public:
  explicit TCatalogueImport(TdmTables &tables) : tables_(tables) {}

  std::function<bool(const TImportProgress &progress)> Progress;
  std::function<TSkipAnswer(qint64 row, const QString &message)> AskSkip;

  kelvo::Table &TargetTable(TImportTarget target) const;
  // The SQL table a source named like the target has ("products", "category").
  static QString TargetTableName(TImportTarget target);
  // The target fields the merchant may map (identifiers among them, for matching), in table order.
  QStringList MappableFields(TImportTarget target) const;
  // Target fields mapped to source fields of the same name in any letter case.
  QMap<QString, QString> MapByName(TImportTarget target, const QStringList &sourceFields) const;
  // The problem with the settings' mapping for this source, or empty.
  QString CheckMapping(TImportTarget target, const QStringList &sourceFields, const TImportSettings &s) const;

  // Opens the source the settings name. Raises TImportSourceError.
  static std::unique_ptr<TImportSource> OpenSource(const TImportSettings &settings, TImportTarget target);

  // Runs the import. Without a mapping the fields map by name. Returns the summary, or nothing when the
  // import could not start (the message has been shown).
  std::optional<TImportSummary> Import(TImportTarget target, const TImportSettings &settings);

  // The catch-all category's name and description.
  static QString CatchAllName();
  static QString CatchAllDescription();

  // The text shown when a product import meets a catalogue without categories.
  static QString CategoryRequiredText();

private:
  TImportSummary RunProducts(TImportSource &source, const TImportSettings &s);
  TImportSummary RunCategories(TImportSource &source, const TImportSettings &s);
  TDataImport MakeImport() const;
  void RenumberCategories();

  TdmTables &tables_;
  QString ruleMessage_; // the last message of the table rules while an import runs
};
