#pragma once
// The list of HTML editors the merchant chooses from ("Select Editor"): the editors found on this machine
// (the suite's own page editor first) and the ones the merchant added, which are kept in the settings store
// under the key's "Editors" sub-key (value name = the editor's name, value = its program path).
#include <QList>
#include <QString>

struct TEditorEntry {
  QString name;
  QString path;
  bool added = false; // added by the merchant (kept in the settings store), not found on the machine
};

class TEditorChoice {
public:
  // The choice as the window opens: the list built from the machine and the store, the entry whose path is
  // `selectedPath` selected (else the first), and the "Always use this editor" box.
  TEditorChoice(const QString &registryPath, bool alwaysUse, const QString &selectedPath);

  const QList<TEditorEntry> &Entries() const { return entries_; }
  int Selected() const { return selected_; }
  void SetSelected(int index);
  const TEditorEntry *SelectedEntry() const;
  bool AlwaysUse() const { return alwaysUse_; }
  void SetAlwaysUse(bool on) { alwaysUse_ = on; }

  // "&Add a new editor...": stores the editor and appends it to the list (selected). False when the store
  // cannot be written.
  bool AddEditor(const QString &name, const QString &path);
  // "&Delete editor": removes the selected entry from the list and, for an added editor, from the store;
  // the first entry is selected afterwards (none when the list is empty).
  void DeleteSelected();
  // The Delete key: an added editor leaves the list for this showing only; found editors stay.
  bool DropFromList(int index);

  // The editors found on this machine: the suite's page editor beside the program, then the HTML and text
  // editors of the desktop that are installed.
  static QList<TEditorEntry> DetectedEditors();
  // The editors the merchant added, in the order of the store.
  static QList<TEditorEntry> AddedEditors(const QString &registryPath);
  // The suite's own page editor (program folder + "KelvoHTML"), or an empty text when it is not there.
  static QString OwnEditorPath();
  // Whether a program is the suite's own page editor.
  static bool IsOwnEditor(const QString &path);
  // The settings-store key of the added editors.
  static QString EditorsKey(const QString &registryPath);

private:
  QString registryPath_;
  QList<TEditorEntry> entries_;
  int selected_ = -1;
  bool alwaysUse_ = false;
};
