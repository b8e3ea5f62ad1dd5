/*
 * Keeps a site's file table in step with the site folder and with file transfers. RefreshFileList
 * walks the folder breadth-first through Scan and compares each file's size and timestamp, to the
 * second, with the first row of that name. New files are marked for upload, changed ones for
 * update and missing ones for removal. ApplyTransferResults records what a transfer did, and the
 * SetStatus methods let the merchant change statuses, deleting local files after asking through
 * TFileManagerUi. Every local path and every followed link must resolve inside the canonical site
 * folder, and bulk edits run with the grids paused inside one transaction.
 */
#include "TBrantleFileManager.h"

#include "SiteFileFacts.h"

#include "FileHelpers.h"
#include "Table.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtDebug>

using kelvo::Table;
using kelvo::TableFilter;
using kelvo::TableRecord;

namespace {

// Times are kept to the second in local time, as the table stores them.
const QString kStampFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// An invalid time becomes an empty string, so two missing times compare as equal.
QString StampText(const QDateTime &time) { return time.isValid() ? time.toString(kStampFormat) : QString(); }

// Suspends the grids' updates while many rows change; one reset afterwards.
class TControlsPause {
public:
  // Disabling in the constructor and enabling in the destructor keeps the pair balanced even when
  // a table error is thrown.
  explicit TControlsPause(Table &t) : m_t(t) { m_t.DisableControls(); }
  ~TControlsPause() { m_t.EnableControls(); }

private:
  Table &m_t;
};

// One commit for many posts; rolled back when an error leaves the block.
class TBatch {
public:
  // A batch starts a transaction only when none is running. Inside a caller's transaction it
  // neither commits nor rolls back, and leaves both to the caller.
  explicit TBatch(Table &t) : m_t(t), m_own(!t.InTransaction()) {
    if (m_own) m_t.StartTransaction();
  }
  ~TBatch() {
    // If the transaction is still open when the scope ends, as when an exception skipped Commit,
    // every post since the start is rolled back.
    if (m_own && m_t.InTransaction()) m_t.Rollback();
  }
  void Commit() {
    if (m_own) m_t.Commit();
  }

private:
  Table &m_t;
  bool m_own;
};

bool IsInside(const QString &canonicalRoot, const QString &canonicalPath) {
  // Both paths must already be canonical; equality lets the root itself count as inside.
  return canonicalPath == canonicalRoot || canonicalPath.startsWith(AddPathSeparator(canonicalRoot));
}

} // namespace

QString FileStatusDescription(int status) {
  switch (status) {
  case fsDoNothing: return QCoreApplication::translate("TBrantleFileManager", "Do Nothing");
  case fsRemove: return QCoreApplication::translate("TBrantleFileManager", "Remove");
  case fsSynchronized: return QCoreApplication::translate("TBrantleFileManager", "Synchronized");
  case fsUpload: return QCoreApplication::translate("TBrantleFileManager", "Upload");
  case fsUpdate: return QCoreApplication::translate("TBrantleFileManager", "Update");
  }
  // A value outside the five known statuses is shown as its number.
  return QString::number(status);
}

// A row as the listing compares it.
struct TBrantleFileManager::TRow {
  qint64 rowId = 0;
  qint64 size = 0;
  // The timestamp is kept as text from StampText, so rows and files are compared to the second.
  QString stamp;
  int status = 0;
};

// The state of one listing.
struct TBrantleFileManager::TScan {
  struct TFolder {
    QString path;          // as reached (through links)
    QString prefix;        // relative name with a trailing "\\"
    QStringList ancestors; // canonical paths of the folder and every folder above it
  };
  QString root;             // canonical site folder
  // After the scan, any row whose name is missing from this set is marked for removal.
  QSet<QString> seen;       // relative names of the files found
  QList<TFolder> folders;   // folders still to list
  QList<QPair<QString, QFileInfo>> files;  // files found: (relative name, file)
  // Counts the folders queued, so the warning appears only once, on the first folder past
  // kFolderWarningCount.
  int folderCount = 0;
  bool warned = false;
};

// The field names default to the table's standard columns, indexed by TField; SetFieldName can
// replace any of them.
TBrantleFileManager::TBrantleFileManager(Table *table, TFileManagerUi *ui)
    : m_table(table), m_ui(ui),
      m_fields{QStringLiteral("FileStatus"),        QStringLiteral("FileType"), QStringLiteral("FileName"),
               QStringLiteral("FileSize"),          QStringLiteral("FileDateTimeStamp"),
               QStringLiteral("UploadDate"),        QStringLiteral("Preserve"), QStringLiteral("Desc")} {}

QString TBrantleFileManager::FieldName(TField field) const { return Field(field); }

void TBrantleFileManager::SetFieldName(TField field, const QString &name) {
  // The new name is stored even when the open table lacks it; the warning is shown only in that
  // case.
  m_fields[int(field)] = name;
  if (m_table && m_table->Active() && m_table->Schema().FieldIndex(name) < 0)
    Warn(QCoreApplication::translate("TBrantleFileManager", "The required field %1 is empty").arg(name));
}

void TBrantleFileManager::SetDestinationFolder(const QString &folder) {
  // A folder equal to the stored one is ignored; a new one is stored with a separator added, so
  // LocalPath can append relative names to it directly.
  if (folder != m_destination) m_destination = AddPathSeparator(folder);
}

void TBrantleFileManager::Warn(const QString &text) const {
  // Without a UI, the warning goes to Qt's warning log.
  if (m_ui) m_ui->ShowMessage(kelvo::MessageKind::Warning, text);
  else qWarning().noquote() << text;
}

bool TBrantleFileManager::IsSafeRelativeName(const QString &fileName) { return kelvo::IsPlainRelativePath(fileName); }

QString TBrantleFileManager::LocalPath(const QString &fileName) const {
  // An empty result means the name must not be used: there is no site folder, the name fails
  // IsPlainRelativePath, the site folder cannot be resolved, or the name's folder resolves outside
  // the site.
  if (m_destination.isEmpty() || !IsSafeRelativeName(fileName)) return QString();
  const QString root = QFileInfo(m_destination).canonicalFilePath();
  if (root.isEmpty()) return QString();
  // Table names use backslashes, which are turned into forward slashes for QFileInfo: "img\\a.gif"
  // becomes "img/a.gif".
  const QString path = m_destination + QString(fileName).replace(u'\\', u'/');
  // Every folder on the way must stay inside the site folder (a link among them could lead out).
  const QString folder = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
  if (folder.isEmpty() || !IsInside(root, folder)) return QString();
  return path;
}

bool TBrantleFileManager::LocalFileExists(const QString &fileName) const {
  const QString path = LocalPath(fileName);
  if (path.isEmpty()) return false;
  const QFileInfo fi(path);
  // isSymLink makes a link whose target is missing count as present.
  return fi.exists() || fi.isSymLink();
}

// ---- listing --------------------------------------------------------------------------------------------

void TBrantleFileManager::Scan(TScan &scan) {
  // Folders are taken from the front and added at the back, so the walk is breadth-first. Within
  // each folder, entries come in name order with subfolders last.
  while (!scan.folders.isEmpty()) {
    const TScan::TFolder folder = scan.folders.takeFirst();
    const QFileInfoList entries =
        QDir(folder.path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                   QDir::Name | QDir::DirsLast);
    for (const QFileInfo &fi : entries) {
      const QString name = fi.fileName();
      // Names beginning with a dot are skipped, and so are names containing a backslash, which the
      // stored relative names use as their separator.
      if (name.startsWith(u'.') || name.contains(u'\\')) continue;
      const QString relative = folder.prefix + name;
      if (fi.isSymLink()) {
        // Followed only when it stays inside the site folder.
        const QString target = fi.canonicalFilePath();
        // A link whose target cannot be resolved is skipped as well.
        if (target.isEmpty() || !IsInside(scan.root, target)) continue;
      }
      if (fi.isDir()) {
        const QString canonical = fi.canonicalFilePath();
        // A link back to this folder or one above it would never end.
        if (canonical.isEmpty() || folder.ancestors.contains(canonical)) continue;
        // The warning only informs: the walk goes on listing every folder.
        if (++scan.folderCount > kFolderWarningCount && !scan.warned) {
          scan.warned = true;
          Warn(QCoreApplication::translate("TBrantleFileManager",
                                           "An excessive amount of files have been detected. Please ensure that "
                                           "\r\nyou have selected a directory which is valid"));
        }
        // A child folder takes its parent's ancestor list plus its own canonical path. For
        // example, the folder "img" under the root gets the prefix "img\\", and its files are
        // named like "img\\a.gif".
        scan.folders.append({fi.filePath(), relative + u'\\', folder.ancestors + QStringList{canonical}});
      } else if (fi.isFile()) {
        scan.seen.insert(relative);
        scan.files.append({relative, fi});
      }
    }
  }
}

void TBrantleFileManager::RefreshFileList() {
  // Without a destination or a table, nothing is listed or changed.
  if (m_destination.isEmpty() || !m_table) return;
  Table &t = *m_table;
  t.CheckBrowseMode();
  TControlsPause pause(t);

  // The rows as they stand (the first row of a name counts, as a search by name finds it).
  QHash<QString, TRow> rows;
  const QList<TableRecord> records = t.Query(TableFilter());
  for (const TableRecord &rec : records) {
    const QString name = rec.Value(Field(TField::FileName)).toString();
    if (rows.contains(name)) continue;
    TRow row;
    row.rowId = rec.RowId();
    row.size = rec.Value(Field(TField::Size)).toLongLong();
    row.stamp = StampText(rec.Value(Field(TField::DateTimeStamp)).toDateTime());
    row.status = rec.Value(Field(TField::FileStatus)).toInt();
    rows.insert(name, row);
  }

  TScan scan;
  // If the site folder cannot be resolved, the scan is skipped; every row not already marked for
  // removal is then marked below.
  scan.root = QFileInfo(m_destination).canonicalFilePath();
  if (!scan.root.isEmpty()) {
    scan.folders.append({scan.root, QString(), {scan.root}});
    Scan(scan);
  }

  TBatch batch(t);
  for (const auto &[name, fi] : scan.files) {
    // An unreadable file is recorded with size 0.
    const qint64 size = fi.isReadable() ? fi.size() : 0;
    const QString stamp = StampText(fi.lastModified());
    const auto it = rows.constFind(name);
    const bool exists = it != rows.cend();
    if (exists && it->size == size && it->stamp == stamp) {
      // Unchanged: a file that came back is to be sent again.
      if (it->status == fsRemove && t.GotoRowId(it->rowId)) {
        t.Edit();
        t.SetValue(Field(TField::FileStatus), int(fsUpload));
        t.Post();
      }
      continue;
    }
    if (exists) {
      // A row that can no longer be reached is skipped, not appended again.
      if (!t.GotoRowId(it->rowId)) continue;
      t.Edit();
    } else {
      t.Append();
    }
    t.SetValue(Field(TField::FileName), name);
    t.SetValue(Field(TField::Size), size);
    t.SetValue(Field(TField::DateTimeStamp), stamp);
    // For example, a new "a.htm" gets Upload, and an existing "a.htm" whose size went from 100 to
    // 120 gets Update; either way, Preserve is cleared and the kind is recomputed.
    t.SetValue(Field(TField::FileStatus), int(exists ? fsUpdate : fsUpload));
    t.SetValue(Field(TField::Preserve), false);
    t.SetValue(Field(TField::FileType), kelvo::site::SiteFileType(name));
    bool known = false;
    const QString description = kelvo::site::FileDescription(fi.filePath(), &known);
    // The description is written only for kinds that FileDescription knows, so other files keep
    // their existing description.
    if (known) t.SetValue(Field(TField::Description), description);
    t.Post();
  }

  // Files that are gone.
  for (const TableRecord &rec : records) {
    if (scan.seen.contains(rec.Value(Field(TField::FileName)).toString())) continue;
    // Rows already marked Remove, and rows that can no longer be reached, are not posted again.
    if (rec.Value(Field(TField::FileStatus)).toInt() == fsRemove || !t.GotoRowId(rec.RowId())) continue;
    t.Edit();
    t.SetValue(Field(TField::FileStatus), int(fsRemove));
    t.Post();
  }
  // All changes of the refresh are committed at once; an exception before this point rolls them
  // back through the batch when it owns the transaction.
  batch.Commit();
  // The cursor is left on the first row.
  t.First();
}

bool TBrantleFileManager::IsPreserved(const QString &fileName) const {
  if (!m_table || !m_table->Active()) return false;
  // The result is true when any row with this name has Preserve set, not only the first such row.
  return !m_table
              ->Query(TableFilter::Equals(Field(TField::FileName), fileName) &&
                      TableFilter::Equals(Field(TField::Preserve), true))
              .isEmpty();
}

QStringList TBrantleFileManager::FilesWithStatus(int status) const {
  QStringList names;
  if (!m_table || !m_table->Active()) return names;
  for (const TableRecord &rec : m_table->Query(TableFilter::Equals(Field(TField::FileStatus), status)))
    names << rec.Value(Field(TField::FileName)).toString();
  return names;
}

void TBrantleFileManager::ApplyTransferResults(int status, const QStringList &fileNames) {
  // An empty list returns at once, without a transaction.
  if (!m_table || !m_table->Active() || fileNames.isEmpty()) return;
  Table &t = *m_table;
  t.CheckBrowseMode();
  TControlsPause pause(t);
  TBatch batch(t);
  const QDateTime now = QDateTime::currentDateTime();
  for (const QString &name : fileNames) {
    // Every row with the name is handled, repeated names included. Remove deletes the rows instead
    // of marking them, and only Synchronized records the upload time.
    const QList<TableRecord> found = t.Query(TableFilter::Equals(Field(TField::FileName), name));
    for (const TableRecord &rec : found) {
      if (!t.GotoRowId(rec.RowId())) continue;
      if (status == fsRemove) {
        t.Delete();
        continue;
      }
      t.Edit();
      t.SetValue(Field(TField::FileStatus), status);
      if (status == fsSynchronized) t.SetValue(Field(TField::LastUploaded), now);
      t.Post();
    }
  }
  batch.Commit();
}

// ---- statuses the merchant sets -------------------------------------------------------------------------

void TBrantleFileManager::SetStatusOfCurrent(int status) {
  Table &t = *m_table;
  // The edit is skipped only when the status already matches and the table is in browse mode; a
  // pending edit is still posted.
  if (t.Value(Field(TField::FileStatus)).toInt() == status && t.State() == kelvo::DataSetState::Browse) return;
  t.Edit();
  t.SetValue(Field(TField::FileStatus), status);
  t.Post();
}

bool TBrantleFileManager::DeleteLocalFile(const QString &path) {
  QFile file(path);
  // Owner write permission is added first, so a read-only file can still be removed; the warning
  // appears only when the removal still fails.
  file.setPermissions(file.permissions() | QFileDevice::WriteOwner);
  if (file.remove()) return true;
  Warn(QCoreApplication::translate("TBrantleFileManager",
                                   "An error occurred when deleting this file. Please ensure that the file is not "
                                   "\r\nset to Read Only and try again."));
  return false;
}

void TBrantleFileManager::SetStatusCurrent(int status) {
  // Needs an open, non-empty table, and acts on the current row.
  if (!m_table || !m_table->Active() || m_table->IsEmpty()) return;
  Table &t = *m_table;
  t.CheckBrowseMode();
  const QString name = t.Value(Field(TField::FileName)).toString();
  switch (status) {
  case fsRemove: {
    // A file that is not present, or whose name fails the path checks, is neither asked about nor
    // marked.
    if (!LocalFileExists(name)) return;
    const QString question =
        QCoreApplication::translate("TBrantleFileManager", "Are you sure you want to delete '%1' from your local drive?")
            .arg(name);
    // Without a UI no file is deleted, and only a Yes answer goes on.
    if (!m_ui || m_ui->AskDelete(question, false) != TFileDeleteAnswer::Yes) return;
    DeleteLocalFile(LocalPath(name));
    // The row is marked for removal only when the file is really gone.
    if (!LocalFileExists(name)) SetStatusOfCurrent(fsRemove);
    return;
  }
  // Asking to upload a file that is no longer on disk marks it for removal instead.
  case fsUpload: SetStatusOfCurrent(LocalFileExists(name) ? fsUpload : fsRemove); return;
  default: SetStatusOfCurrent(status); return;
  }
}

void TBrantleFileManager::SetStatusAll(int status) {
  if (!m_table || !m_table->Active() || m_table->IsEmpty()) return;
  Table &t = *m_table;
  t.CheckBrowseMode();
  // The row ids are collected before any edit, and the row that was current is returned to
  // afterwards.
  const QVector<qint64> ids = t.ViewRowIds();
  const qint64 current = t.RowId();
  bool yesToAll = false;
  {
    TControlsPause pause(t);
    TBatch batch(t);
    for (const qint64 id : ids) {
      if (!t.GotoRowId(id)) continue;
      const QString name = t.Value(Field(TField::FileName)).toString();
      if (status == fsUpload) {
        SetStatusOfCurrent(LocalFileExists(name) ? fsUpload : fsRemove);
      } else if (status == fsRemove) {
        // Rows already marked Remove and files that are not present skip the question; the check
        // below still marks any missing file Remove.
        if (t.Value(Field(TField::FileStatus)).toInt() != fsRemove && LocalFileExists(name)) {
          bool remove = yesToAll;
          if (!yesToAll) {
            const QString question = QCoreApplication::translate(
                                         "TBrantleFileManager",
                                         "Are you sure you want to delete '%1' from your local drive?")
                                         .arg(name);
            // Without a UI the answer is NoToAll. Leaving the loop still lets the batch commit the
            // changes made to earlier rows.
            const TFileDeleteAnswer answer = m_ui ? m_ui->AskDelete(question, true) : TFileDeleteAnswer::NoToAll;
            if (answer == TFileDeleteAnswer::NoToAll) break;
            yesToAll = answer == TFileDeleteAnswer::YesToAll;
            // YesToAll deletes this file too and answers every later question without asking.
            remove = answer == TFileDeleteAnswer::Yes || yesToAll;
          }
          if (remove) DeleteLocalFile(LocalPath(name));
        }
        if (!LocalFileExists(name)) SetStatusOfCurrent(fsRemove);
      } else {
        SetStatusOfCurrent(status);
      }
    }
    batch.Commit();
  }
  // A current row id of 0 means there is no row to return to.
  if (current) t.GotoRowId(current);
}

bool TBrantleFileManager::BringCurrentUpToDate() {
  if (!m_table || !m_table->Active() || m_table->IsEmpty()) return false;
  Table &t = *m_table;
  t.CheckBrowseMode();
  const QString path = LocalPath(t.Value(Field(TField::FileName)).toString());
  const QFileInfo fi(path);
  // Returns false for a name that fails the path checks, a missing or non-regular file, or a file
  // whose size and time, to the second, still match the row.
  if (path.isEmpty() || !fi.isFile()) return false;
  const qint64 size = fi.isReadable() ? fi.size() : 0;
  const QString stamp = StampText(fi.lastModified());
  if (StampText(t.Value(Field(TField::DateTimeStamp)).toDateTime()) == stamp &&
      t.Value(Field(TField::Size)).toLongLong() == size)
    return false;
  t.Edit();
  t.SetValue(Field(TField::DateTimeStamp), stamp);
  t.SetValue(Field(TField::Size), size);
  // Any change in size or time marks the row for upload, whatever its status was before.
  t.SetValue(Field(TField::FileStatus), int(fsUpload));
  t.Post();
  return true;
}
