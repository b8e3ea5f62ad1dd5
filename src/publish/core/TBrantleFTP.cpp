/*
 * Turns three name lists into a tree of folder and file rows and walks it over one FTP connection,
 * sending or replacing each file, deleting files to remove and creating missing remote folders.
 * BuildTree (through AddList) fills m_rows, where each row knows its parent and children by index.
 * Execute builds the tree, connects through TFtpClient, walks from the top rows, then marks every
 * file row that got no result as skipped and counts the summary. Each file row gets its result
 * through Finish, which also feeds the sent and removed lists. Observer calls go through Log,
 * Status and SetStatus, so a null observer is allowed.
 */
#include "TBrantleFTP.h"

#include "TFtpClient.h"

#include "FileHelpers.h"

#include <QCoreApplication>
#include <QFileInfo>


// None, and any value the switch does not name, gives an empty string.
QString FtpProcessText(TFtpProcess process) {
  switch (process) {
  case TFtpProcess::UploadNew: return QCoreApplication::translate("TBrantleFTP", "Upload New");
  case TFtpProcess::UpdateOld: return QCoreApplication::translate("TBrantleFTP", "Update Old");
  case TFtpProcess::RemoveFile: return QCoreApplication::translate("TBrantleFTP", "Remove File");
  case TFtpProcess::None: break;
  }
  return QString();
}

QString FtpRowStatusText(TFtpRowStatus status) {
  switch (status) {
  case TFtpRowStatus::Pending: return QCoreApplication::translate("TBrantleFTP", "Pending");
  case TFtpRowStatus::Processing: return QCoreApplication::translate("TBrantleFTP", "Processing");
  case TFtpRowStatus::Completed: return QCoreApplication::translate("TBrantleFTP", "Completed");
  case TFtpRowStatus::Error: return QCoreApplication::translate("TBrantleFTP", "Error");
  case TFtpRowStatus::Created: return QCoreApplication::translate("TBrantleFTP", "Created");
  case TFtpRowStatus::None: break;
  }
  return QString();
}

// The cancel message takes precedence over the error, and an empty error adds no line; for example
// 3 sent and 1 failed gives "The upload did not complete.", a blank line, then "Sent: 3, removed:
// 0, failed: 1, skipped: 0."
QString TFtpSummary::Text() const {
  QString text = Complete() ? QCoreApplication::translate("TBrantleFTP", "Processes to the server have completed")
                            : QCoreApplication::translate("TBrantleFTP", "The upload did not complete.") +
                                  (cancelled ? QStringLiteral("\r\n") + QCoreApplication::translate("TBrantleFTP", "Upload has been aborted")
                                             : error.isEmpty() ? QString() : QStringLiteral("\r\n") + error);
  return text + QStringLiteral("\r\n\r\n") +
         QCoreApplication::translate("TBrantleFTP", "Sent: %1, removed: %2, failed: %3, skipped: %4.").arg(sent).arg(removed).arg(failed).arg(skipped);
}

TBrantleFTP::TBrantleFTP() = default;
TBrantleFTP::~TBrantleFTP() = default;

// The separator is appended here so AddList and Execute can join list names straight onto
// m_localPath.
void TBrantleFTP::SetLocalPath(const QString &path) { m_localPath = AddPathSeparator(path); }

// The same flag is handed to TFtpClient, which checks it before each transfer and from its
// progress callback.
void TBrantleFTP::Cancel() { m_cancelled.store(true); }

// One leading backslash is stripped before the check, so "\images\a.jpg" is checked as
// "images\a.jpg".
bool TBrantleFTP::IsAcceptedName(const QString &line) {
  return kelvo::IsPlainRelativePath(line.startsWith(u'\\') ? line.mid(1) : line);
}

// Indices come in row order, which is the order AddList created them.
QList<int> TBrantleFTP::TopRows() const {
  QList<int> top;
  for (int i = 0; i < m_rows.size(); ++i)
    if (m_rows[i].parent < 0) top << i;
  return top;
}

// For "images\shirts\a.jpg" on an empty tree this adds row 0 "images", row 1 "shirts" (child of 0)
// and row 2 "a.jpg" (child of 1); a later "images\b.jpg" reuses row 0 and adds row 3. Refused
// lines get no row, only an entry in m_refused.
void TBrantleFTP::AddList(const QStringList &lines, TFtpProcess process) {
  for (const QString &line : lines) {
    if (!IsAcceptedName(line)) {
      m_refused << TFtpFileResult{line, TFtpFileResult::Failed, QCoreApplication::translate("TBrantleFTP", "The file name is not allowed")};
      continue;
    }
    const QString relative = line.startsWith(u'\\') ? line.mid(1) : line;
    const QStringList parts = QString(relative).replace(u'/', u'\\').split(u'\\');
    int parent = -1;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
      int found = -1;
      // Only folder rows with the same name match, so a file row of that name does not stop a
      // folder of the same name being created beside it.
      const QList<int> siblings = parent < 0 ? TopRows() : m_rows[parent].children;
      for (int s : siblings)
        if (m_rows[s].folder && m_rows[s].name == parts[i]) found = s;
      if (found < 0) {
        TFtpRow folder;
        folder.parent = parent;
        folder.name = parts[i];
        folder.folder = true;
        m_rows << folder;
        found = int(m_rows.size()) - 1;
        if (parent >= 0) m_rows[parent].children << found;
      }
      parent = found;
    }
    TFtpRow file;
    file.parent = parent;
    file.name = parts.last();
    file.process = process;
    file.status = TFtpRowStatus::Pending;
    // The line is kept as given, leading backslash included, so results and the OK lists name the
    // file exactly as listed.
    file.relativePath = line;
    // Only a regular local file sets the size; otherwise it stays -1. Removal rows add nothing to
    // the total: sending 100 bytes and removing a 50-byte file gives m_totalBytes 100.
    const QFileInfo local(m_localPath + QString(relative).replace(u'\\', u'/'));
    if (local.isFile()) file.size = local.size();
    if (process != TFtpProcess::RemoveFile && file.size > 0) m_totalBytes += file.size;
    m_rows << file;
    if (parent >= 0) m_rows[parent].children << int(m_rows.size()) - 1;
  }
}

// Rows, refusals and the byte total are reset so repeated calls do not pile up; the order of the
// three lists fixes the row indices and the walk order.
const QList<TFtpRow> &TBrantleFTP::BuildTree() {
  m_rows.clear();
  m_refused.clear();
  m_totalBytes = 0;
  AddList(m_upload, TFtpProcess::UploadNew);
  AddList(m_update, TFtpProcess::UpdateOld);
  AddList(m_remove, TFtpProcess::RemoveFile);
  return m_rows;
}

void TBrantleFTP::Log(const QString &line) {
  if (m_observer) m_observer->Log(line);
}

void TBrantleFTP::Status(const QString &text) {
  if (m_observer) m_observer->Status(text);
}

// The row index passed to the observer is the index in Rows().
void TBrantleFTP::SetStatus(int row, TFtpRowStatus status) {
  m_rows[row].status = status;
  if (m_observer) m_observer->RowChanged(row, status);
}

// Folder rows produce no result; Sent and Removed also go into the lists behind Uploaded_OK and
// Removed_OK.
void TBrantleFTP::Finish(int row, TFtpFileResult::TKind kind, const QString &reason) {
  TFtpRow &r = m_rows[row];
  if (r.folder) return;
  m_results << TFtpFileResult{r.relativePath, kind, reason};
  if (kind == TFtpFileResult::Sent) m_uploadedOK << r.relativePath;
  if (kind == TFtpFileResult::Removed) m_removedOK << r.relativePath;
}

// A child folder is searched recursively; an upload or update file anywhere below gives true,
// while a folder holding only removals, or nothing, gives false.
bool TBrantleFTP::SubtreeHasUploads(int row) const {
  for (int c : m_rows[row].children)
    if (m_rows[c].folder ? SubtreeHasUploads(c) : m_rows[c].process != TFtpProcess::RemoveFile) return true;
  return false;
}

// Removed marks each file Completed, any other kind marks it Error.
void TBrantleFTP::FinishSubtree(int row, TFtpFileResult::TKind kind, const QString &reason) {
  for (int c : m_rows[row].children) {
    if (m_rows[c].folder) {
      FinishSubtree(c, kind, reason);
      continue;
    }
    SetStatus(c, kind == TFtpFileResult::Removed ? TFtpRowStatus::Completed : TFtpRowStatus::Error);
    Finish(c, kind, reason);
  }
}

// canonicalFilePath resolves links and ".." and is empty for a missing file, which then fails the
// prefix test. The separator stops "/data/site2/a" from matching the folder "/data/site".
bool TBrantleFTP::InsideLocalPath(const QString &file) const {
  const QString canonical = QFileInfo(file).canonicalFilePath();
  return !m_canonicalLocal.isEmpty() && canonical.startsWith(AddPathSeparator(m_canonicalLocal));
}

// A failed listing gives false, so a folder that cannot be read does not count as proof that the
// name is gone.
bool TBrantleFTP::RemoteNameGone(const QStringList &folder, const QString &name) {
  QStringList names;
  return m_client->List(folder, &names) && !names.contains(name);
}

// BuildTree must run before m_results takes the refusals, and m_canonicalLocal is computed once
// here for every InsideLocalPath check of the run.
TFtpSummary TBrantleFTP::Execute(TFtpObserver *observer) {
  m_observer = observer;
  m_uploadedOK.clear();
  m_removedOK.clear();
  m_totalSent = 0;
  BuildTree();
  m_results = m_refused;
  m_canonicalLocal = QFileInfo(m_localPath).canonicalFilePath();
  TFtpSummary summary;
  for (const TFtpFileResult &r : m_refused) Log(r.reason + QStringLiteral(": ") + r.name);

  // With no rows, because the lists are empty or every line was refused, no connection is made and
  // connected stays false.
  if (!m_rows.isEmpty()) {
    m_client = std::make_unique<TFtpClient>(m_account, &m_cancelled);
    const QString host = m_account.HostName;
    Status(QCoreApplication::translate("TBrantleFTP", "Connecting to %1").arg(host));
    // No walk follows, so every file row is marked skipped below, with this connection error as
    // the reason.
    if (!m_client->Connect()) {
      summary.error = m_client->ErrorMessage();
      Log(summary.error);
      Status(QCoreApplication::translate("TBrantleFTP", "No connection"));
    } else {
      summary.connected = true;
      if (!m_client->Greeting().isEmpty()) Log(m_client->Greeting());
      Log(QCoreApplication::translate("TBrantleFTP", "Connected to %1").arg(host));
      Status(QCoreApplication::translate("TBrantleFTP", "Connected to %1").arg(host));
      // summary.error is set so the run is not complete, but the connection is still closed below.
      if (!m_client->EnterRoot()) {
        summary.error = m_client->ErrorMessage();
        Log(summary.error);
        if (!m_client->LastReply().isEmpty()) Log(m_client->LastReply());
      } else {
        // The walk starts at the web root (an empty remote folder list) and the local build
        // folder.
        Walk(TopRows(), {}, m_localPath, 0);
      }
      if (m_cancelled.load()) Log(QCoreApplication::translate("TBrantleFTP", "Upload has been aborted"));
      Status(QCoreApplication::translate("TBrantleFTP", "Disconnecting from %1").arg(host));
      m_client->Disconnect();
      Log(QCoreApplication::translate("TBrantleFTP", "Disconnected from %1").arg(host));
      Status(QCoreApplication::translate("TBrantleFTP", "No connection"));
    }
    // The client lives for one run only; the next Execute makes a new one.
    m_client.reset();
  }

  // Every file not dealt with is skipped, with the reason the run stopped.
  QSet<QString> done;
  // Results are keyed by the list line, so refused lines, already in m_results, are not added
  // again as skipped.
  for (const TFtpFileResult &r : m_results) done.insert(r.name);
  const QString reason = m_cancelled.load() ? QCoreApplication::translate("TBrantleFTP", "Upload has been aborted") : summary.error;
  for (const TFtpRow &row : m_rows)
    if (!row.folder && !done.contains(row.relativePath))
      m_results << TFtpFileResult{row.relativePath, TFtpFileResult::Skipped, reason};

  summary.cancelled = m_cancelled.load();
  // Refused names count as failed, so two refusals and three sent files give failed 2, sent 3, and
  // Complete() is false.
  for (const TFtpFileResult &r : m_results) {
    switch (r.kind) {
    case TFtpFileResult::Sent: ++summary.sent; break;
    case TFtpFileResult::Removed: ++summary.removed; break;
    case TFtpFileResult::Failed: ++summary.failed; break;
    case TFtpFileResult::Skipped: ++summary.skipped; break;
    }
  }
  // Cleared so that Log and Status calls after the run reach nobody.
  m_observer = nullptr;
  return summary;
}

// Cancel is checked before each row; rows left then get no result here and are marked skipped by
// Execute.
void TBrantleFTP::Walk(const QList<int> &rows, const QStringList &remoteFolder, const QString &localFolder,
                       int depth) {
  for (int row : rows) {
    if (m_cancelled.load()) return;
    const TFtpRow &r = m_rows[row];
    if (r.folder) EnterFolder(row, remoteFolder, localFolder, depth);
    else if (r.process == TFtpProcess::RemoveFile) RemoveFile(row, remoteFolder);
    else SendFile(row, remoteFolder, localFolder);
  }
}

// A missing folder with uploads below is created and probed again; a missing folder with only
// removals below is checked in its parent's listing; then the children are walked with both paths
// extended.
void TBrantleFTP::EnterFolder(int row, const QStringList &remoteFolder, const QString &localFolder, int depth) {
  const QString name = m_rows[row].name;
  Log(QCoreApplication::translate("TBrantleFTP", "Change Directory %1").arg(name));
  Status(QCoreApplication::translate("TBrantleFTP", "Change Directory %1").arg(name));
  const QStringList folder = remoteFolder + QStringList{name};
  if (!m_client->FolderExists(folder)) {
    // Returning without results leaves the subtree to be marked skipped with the abort reason.
    if (m_cancelled.load()) return;
    if (!SubtreeHasUploads(row)) {
      // Only files to remove, in a folder the server does not have: they are gone already.
      if (RemoteNameGone(remoteFolder, name)) {
        FinishSubtree(row, TFtpFileResult::Removed, QString());
        return;
      }
      const QString reason = QCoreApplication::translate("TBrantleFTP", "Error deleting %1").arg(m_client->RemotePath(folder));
      Log(reason);
      FinishSubtree(row, TFtpFileResult::Failed, reason);
      return;
    }
    // The second probe checks that the new folder can actually be entered before anything is sent
    // into it.
    if (!m_client->MakeFolder(remoteFolder, name) || !m_client->FolderExists(folder)) {
      if (m_cancelled.load()) return;
      const QString reason = QCoreApplication::translate("TBrantleFTP", "Error creating directory %1").arg(m_client->RemotePath(folder));
      Log(reason);
      Log(m_client->LastReply().isEmpty() ? QCoreApplication::translate("TBrantleFTP", "No error description available") : m_client->LastReply());
      FinishSubtree(row, TFtpFileResult::Failed, reason);
      return;
    }
    // Only folders made during this run are shown as Created.
    SetStatus(row, TFtpRowStatus::Created);
  }
  // The local path is always joined with '/', whatever separator the list line used.
  Walk(m_rows[row].children, folder, localFolder + name + u'/', depth + 1);
  Log(QCoreApplication::translate("TBrantleFTP", "Up Directory to") + QStringLiteral(" \"") +
      m_client->RemotePath(remoteFolder) + u'"');
}

// The order is existence, then location, then upload. A local file deleted after the listing is
// skipped, not failed, so it does not stop Complete(), and its row stays Pending.
void TBrantleFTP::SendFile(int row, const QStringList &remoteFolder, const QString &localFolder) {
  const TFtpRow r = m_rows[row];
  const QString local = localFolder + r.name;
  const QString remote = m_client->RemotePath(remoteFolder, r.name);
  if (!QFileInfo(local).isFile()) {
    // The file was deleted since the listing: nothing to send; the next listing marks it for removal.
    Log(QCoreApplication::translate("TBrantleFTP", "Error putting %1 to %2: local file not found").arg(local, remote));
    Finish(row, TFtpFileResult::Skipped, QCoreApplication::translate("TBrantleFTP", "local file not found"));
    return;
  }
  if (!InsideLocalPath(local)) {
    const QString reason = QCoreApplication::translate("TBrantleFTP", "The file lies outside the site folder");
    Log(reason + QStringLiteral(": ") + local);
    SetStatus(row, TFtpRowStatus::Error);
    Finish(row, TFtpFileResult::Failed, reason);
    return;
  }
  SetStatus(row, TFtpRowStatus::Processing);
  Status(QCoreApplication::translate("TBrantleFTP", "Uploading %1").arg(r.name));
  Log(QCoreApplication::translate("TBrantleFTP", "Uploading %1").arg(r.name));
  // A size of -1 counts as 0 in the progress figures.
  const qint64 size = qMax<qint64>(r.size, 0);
  // The total reported is the bytes of files already sent plus this file's progress: 400 bytes
  // done, 50 of 200 sent now, 1000 in all gives Progress(50, 200, 450, 1000).
  const auto progress = [this, size](qint64 sent) {
    if (m_observer) m_observer->Progress(sent, size, m_totalSent + sent, m_totalBytes);
  };
  if (m_client->Upload(local, remoteFolder, r.name, progress)) {
    // Advanced only on success, so a failed file's partial bytes do not count in later totals.
    m_totalSent += size;
    SetStatus(row, TFtpRowStatus::Completed);
    Finish(row, TFtpFileResult::Sent);
    return;
  }
  const QString reason = QCoreApplication::translate("TBrantleFTP", "Error putting %1 to %2").arg(local, remote);
  Log(reason);
  Log(m_client->ErrorMessage());
  Log(m_client->LastReply().isEmpty() ? QCoreApplication::translate("TBrantleFTP", "No error description available") : m_client->LastReply());
  SetStatus(row, TFtpRowStatus::Error);
  // The reason prefers the abort message, then the server's last reply, then the client's own
  // error.
  Finish(row, TFtpFileResult::Failed,
         m_cancelled.load() ? QCoreApplication::translate("TBrantleFTP", "Upload has been aborted") : m_client->LastReply().isEmpty() ? m_client->ErrorMessage() : m_client->LastReply());
}

void TBrantleFTP::RemoveFile(int row, const QStringList &remoteFolder) {
  const QString name = m_rows[row].name;
  SetStatus(row, TFtpRowStatus::Processing);
  Status(QCoreApplication::translate("TBrantleFTP", "Removing %1").arg(name));
  bool removed = m_client->Delete(remoteFolder, name);
  // The reply is kept now because RemoteNameGone runs a listing that replaces the last reply.
  const QString reply = m_client->LastReply();
  // "550" may mean the file is not there, or that it may not be deleted: it counts as removed only when the
  // folder's listing no longer holds it.
  if (!removed && !m_cancelled.load() && m_client->LastReplyIs(550)) removed = RemoteNameGone(remoteFolder, name);
  if (removed) {
    SetStatus(row, TFtpRowStatus::Completed);
    Finish(row, TFtpFileResult::Removed);
    return;
  }
  const QString reason = QCoreApplication::translate("TBrantleFTP", "Error deleting %1").arg(m_client->RemotePath(remoteFolder, name));
  Log(reason);
  Log(reply.isEmpty() ? QCoreApplication::translate("TBrantleFTP", "No error description available") : reply);
  SetStatus(row, TFtpRowStatus::Error);
  Finish(row, TFtpFileResult::Failed,
         m_cancelled.load() ? QCoreApplication::translate("TBrantleFTP", "Upload has been aborted") : reply);
}
