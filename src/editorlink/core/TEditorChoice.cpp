/*
 * Builds and edits the editor list of the choice window: found editors come first, then those read
 * from the settings store, and selected_ indexes into that list or is -1. Adding and deleting keep
 * the store and the list in step, while DropFromList changes only the list, so a dropped editor is
 * back the next time the choice is built.
 */
#include "TEditorChoice.h"

#include "ProgramFolder.h"
#include "RegistryStore.h"

#include <QFileInfo>
#include <QStandardPaths>

TEditorChoice::TEditorChoice(const QString &registryPath, bool alwaysUse, const QString &selectedPath)
    : registryPath_(registryPath), alwaysUse_(alwaysUse) {
  entries_ = DetectedEditors();
  for (const TEditorEntry &e : AddedEditors(registryPath)) entries_.append(e);
  // Selection starts on the first entry; an empty selectedPath, or one no entry has, leaves it
  // there, and with duplicate paths the first match wins.
  selected_ = entries_.isEmpty() ? -1 : 0;
  for (int i = 0; i < entries_.size(); ++i)
    if (!selectedPath.isEmpty() && entries_[i].path == selectedPath) {
      selected_ = i;
      break;
    }
}

// Any index outside the list, such as -1 or entries_.size(), clears the selection rather than
// keeping the old one.
void TEditorChoice::SetSelected(int index) { selected_ = index >= 0 && index < entries_.size() ? index : -1; }

const TEditorEntry *TEditorChoice::SelectedEntry() const {
  return selected_ >= 0 && selected_ < entries_.size() ? &entries_[selected_] : nullptr;
}

bool TEditorChoice::AddEditor(const QString &name, const QString &path) {
  const QString n = name.trimmed(), p = path.trimmed();
  if (n.isEmpty() || p.isEmpty()) return false;
  // The store is written before the list changes, so a failed write leaves list and selection as
  // they were.
  if (!WriteRegistryValue(TRegistryRoot::CurrentUser, EditorsKey(registryPath_), n, TRegistryValueType::Text, p))
    return false;
  // The store holds one value per name: an editor added again under its name takes the new path.
  for (int i = 0; i < entries_.size(); ++i)
    if (entries_[i].added && entries_[i].name == n) {
      entries_[i].path = p;
      selected_ = i;
      return true;
    }
  entries_.append({n, p, true});
  selected_ = int(entries_.size()) - 1;
  return true;
}

void TEditorChoice::DeleteSelected() {
  if (!SelectedEntry()) return;
  const TEditorEntry entry = entries_.takeAt(selected_);
  // A found editor leaves only the list; it is detected again when the choice is next built.
  if (entry.added) DeleteRegistryValue(TRegistryRoot::CurrentUser, EditorsKey(registryPath_), entry.name);
  selected_ = entries_.isEmpty() ? -1 : 0;
}

bool TEditorChoice::DropFromList(int index) {
  if (index < 0 || index >= entries_.size() || !entries_[index].added) return false;
  entries_.removeAt(index);
  // Indices above the dropped one shift down, so the selection stays on the same editor.
  if (selected_ == index) selected_ = entries_.isEmpty() ? -1 : 0;
  else if (selected_ > index) --selected_;
  return true;
}

QString TEditorChoice::OwnEditorPath() {
  const QString path = kelvo::ProgramBinFolder() + QStringLiteral("KelvoHTML");
  return QFileInfo(path).isExecutable() ? path : QString();
}

bool TEditorChoice::IsOwnEditor(const QString &path) {
  // Case-insensitive prefix test on the file name alone, so "KelvoHTML" and "kelvohtml2" in any
  // folder both count.
  return QFileInfo(path).fileName().toLower().startsWith(QLatin1String("kelvohtml"));
}

QList<TEditorEntry> TEditorChoice::DetectedEditors() {
  QList<TEditorEntry> found;
  const QString own = OwnEditorPath();
  if (!own.isEmpty()) found.append({QStringLiteral("KelvoHTML"), own, false});
  // HTML and text editors of the desktop, listed when installed.
  static const struct {
    const char *name;
    const char *program;
  } known[] = {{"Bluefish", "bluefish"}, {"Kate", "kate"},           {"gedit", "gedit"},
               {"Mousepad", "mousepad"}, {"Text Editor", "gnome-text-editor"}};
  for (const auto &k : known) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(k.program));
    if (!path.isEmpty()) found.append({QString::fromLatin1(k.name), path, false});
  }
  return found;
}

QList<TEditorEntry> TEditorChoice::AddedEditors(const QString &registryPath) {
  QList<TEditorEntry> added;
  const QString key = EditorsKey(registryPath);
  for (const QString &name : RegistryValueNames(TRegistryRoot::CurrentUser, key)) {
    const QString path =
        ReadRegistryValue(TRegistryRoot::CurrentUser, key, name, TRegistryValueType::Text, QString()).toString();
    if (!path.isEmpty()) added.append({name, path, true});
  }
  return added;
}

QString TEditorChoice::EditorsKey(const QString &registryPath) {
  QString key = registryPath;
  while (key.endsWith(QLatin1Char('\\'))) key.chop(1);
  return key + QStringLiteral("\\Editors");
}
