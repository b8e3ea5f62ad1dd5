#pragma once
// The open catalogue of TallyBrisk: its name, folder, store settings object and modified state, and the
// operations that create, open, save and close it, delete a product with its pictures and prepare a site
// build. The catalogue window calls these and shows their messages; the command line calls them without a
// window. The session's ui is also the tables module's reporter while the session lives, and every post of
// a product row marks the open catalogue modified.
#include "THistoryList.h"

#include <QObject>
#include <QString>
#include <memory>

class TTallyshop_2;
class TdmTables;
class TCatalogueUi;

class TCatalogueSession : public QObject {
  Q_OBJECT
public:
  TCatalogueSession(TdmTables &tables, TCatalogueUi &ui, QObject *parent = nullptr);
  ~TCatalogueSession() override;

  bool IsOpen() const { return m_store != nullptr; }
  QString CatalogueName() const { return m_catalogueName; }
  // The folder of the catalogue file, with a trailing separator.
  QString CatalogueFolder() const { return m_catalogueFolder; }
  // CatalogueFolder + CatalogueName + ".tally"
  QString CatalogueFile() const;
  TTallyshop_2 *Store() const { return m_store.get(); }
  TdmTables &Tables() const { return m_tables; }
  bool Modified() const { return m_modified; }
  THistoryList &History() { return m_history; }

  // "Kelvo Tallyshop Brisk", and while a catalogue is open " - " + folder + name (+ " [Modified]").
  QString Caption() const;

  // Proposes (and creates) the folder for a new catalogue: "www/Cat N" below the user's TallyBrisk data folder.
  QString ProposeNewCatalogueFolder() const;

  // Creates a catalogue after the new-catalogue dialog: a new store in `lcid` with the first theme copied in,
  // the tables from the template, the starter pages, then "Save All". On failure the catalogue is closed,
  // the message shown, and false returned. The window runs its add-category command afterwards.
  // A folder that already holds catalogue tables is refused, so no catalogue is ever overwritten. The table
  // folder carries a marker until the catalogue file is written: an interrupted creation is recognised, and
  // is made again over what it left (or finished by opening its catalogue file, when that was written).
  bool CreateCatalogue(const QString &folder, const QString &fileName, int lcid);
  // Whether `folder` already holds the tables of a catalogue (an unfinished creation does not count).
  static bool HoldsCatalogue(const QString &folder);
  // Whether the tables in `folder` are those of a creation that was interrupted before its catalogue file
  // was written.
  static bool IsUnfinishedCreation(const QString &folder);
  // Removes the table files an interrupted creation left in `folder` (nothing else); true when none is left.
  static bool DiscardUnfinishedCreation(const QString &folder);

  // Opens a catalogue file (closing the open one first, which may be cancelled). Shows the system's
  // messages on failure.
  bool OpenCatalogueFile(const QString &path);

  // Renumbers the categories from the tree, writes the catalogue file, puts it on the reopen list.
  bool SaveCatalogue();

  // Asks to save when modified; returns false when the merchant cancelled (nothing was closed).
  bool CloseCatalogue();

  // Puts the open catalogue on the reopen list and frees it without asking (program end after the question).
  void ReleaseCatalogue(bool save);

  void SetModified(bool modified);

  // Deletes the current product of the product view: each of its pictures after AskDeleteImage (Yes, No,
  // Yes to All; a picture file other image rows still name is kept), then the product row with its image,
  // custom-field and attachment rows; marks the catalogue modified and renumbers the products of the view
  // 0, 1, 2 ... A product being added is only cancelled. Returns whether a product row was deleted; a
  // failure shows its message.
  bool DeleteCurrentProduct();

  // The checks of the Build Web Site command and of "--generate", before anything is written: the store has
  // a theme ("Please click the Administration button and select a Theme first.") and a shopping cart ("A
  // shopping cart has not been selected. Please select one first from Administration"). Shows the warning
  // and returns false when one fails.
  bool CheckSiteBuildSettings();
  // Makes sure the site folder exists: when BuiltWebsitePath names no folder it becomes "Built Catalogue"
  // in the catalogue folder, created when missing (failure: the warning "Creating New Folder" and false).
  bool PrepareSiteFolder();

signals:
  void ModifiedChanged(bool modified);
  void CatalogueOpened();
  void CatalogueClosed();

private:
  void freeCatalogue();
  void rememberInHistory();

  TdmTables &m_tables;
  TCatalogueUi &m_ui;
  std::unique_ptr<TTallyshop_2> m_store;
  QString m_catalogueName;
  QString m_catalogueFolder;
  bool m_modified = false;
  THistoryList m_history;
};
