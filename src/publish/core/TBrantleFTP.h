#pragma once
// The site upload: takes the file manager's three lists (files new since the last upload, files changed,
// files to remove from the server), sends and removes them on the merchant's web space folder by folder,
// creating missing folders, and reports which files were sent and which were removed.
//
// Execute runs the whole upload on the calling thread and tells an observer what happens (the progress
// window runs it on a worker thread and shows the observer's calls; the command line prints them).
// Cancel() may be called from any thread.
//
// A run that could not connect, could not enter the web root, or was cancelled is never reported as
// complete: the summary says what was sent, removed, failed and skipped. Names with an empty, "." or ".."
// part, a leading "/" or control characters are refused; files are read only inside the local folder.
#include "TFtpAccount.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>

class TFtpClient;

enum class TFtpProcess { None, UploadNew, UpdateOld, RemoveFile };
enum class TFtpRowStatus { None, Pending, Processing, Completed, Error, Created };

// A row of the upload's tree: a folder, or a file with what to do with it.
struct TFtpRow {
  int parent = -1;
  QList<int> children;
  QString name;
  bool folder = false;
  TFtpProcess process = TFtpProcess::None;
  TFtpRowStatus status = TFtpRowStatus::None;
  QString relativePath; // files: the line of the list ("images\shirt.jpg")
  qint64 size = -1;     // files: the local file's size, -1 when there is none
};

QString FtpProcessText(TFtpProcess process);   // "Upload New", "Update Old", "Remove File"
QString FtpRowStatusText(TFtpRowStatus status); // "Pending", "Processing", "Completed", "Error", "Created"

// What the run tells whoever shows it; called on the thread that runs Execute.
class TFtpObserver {
public:
  virtual ~TFtpObserver() = default;
  virtual void Log(const QString &line) { (void)line; }
  virtual void Status(const QString &text) { (void)text; }
  virtual void RowChanged(int row, TFtpRowStatus status) { (void)row, (void)status; }
  // The bytes of the current file sent so far, and of all files sent so far.
  virtual void Progress(qint64 fileSent, qint64 fileSize, qint64 totalSent, qint64 total) {
    (void)fileSent, (void)fileSize, (void)totalSent, (void)total;
  }
};

// What happened to one file of the lists.
struct TFtpFileResult {
  enum TKind { Sent, Removed, Failed, Skipped };
  QString name; // the line of the list
  TKind kind = Skipped;
  QString reason; // failed or skipped: why
};

struct TFtpSummary {
  bool connected = false;
  bool cancelled = false;
  QString error; // why the run did not complete (connection, web root)
  int sent = 0, removed = 0, failed = 0, skipped = 0;
  // The run went through: connected, into the web root, not cancelled, and no file failed. (Files are only
  // skipped then when their local file was deleted after the listing: there is nothing to send.)
  bool Complete() const { return connected && !cancelled && error.isEmpty() && failed == 0; }
  // "Processes to the server have completed" when complete, otherwise why not; then the counts.
  QString Text() const;
};

class TBrantleFTP {
public:
  TBrantleFTP();
  ~TBrantleFTP();

  void SetUploadList(const QStringList &files) { m_upload = files; }
  void SetUpdateList(const QStringList &files) { m_update = files; }
  void SetRemoveList(const QStringList &files) { m_remove = files; }
  QStringList UploadList() const { return m_upload; }
  QStringList UpdateList() const { return m_update; }
  QStringList RemoveList() const { return m_remove; }
  // The local build folder the names are relative to.
  void SetLocalPath(const QString &path);
  QString LocalPath() const { return m_localPath; }
  void SetAccount(const TFtpAccount &account) { m_account = account; }
  const TFtpAccount &Account() const { return m_account; }

  // True when the three lists together hold at least one name.
  bool HasWork() const { return !m_upload.isEmpty() || !m_update.isEmpty() || !m_remove.isEmpty(); }

  // The tree of folders and files the lists make (upload list first, then update, then remove); Execute
  // builds it too. Names that are refused are not in it.
  const QList<TFtpRow> &BuildTree();
  const QList<TFtpRow> &Rows() const { return m_rows; }
  QList<int> TopRows() const;
  // The sum of the sizes of the local files to send.
  qint64 TotalBytes() const { return m_totalBytes; }

  // Connects, walks the tree and disconnects. Returns the summary; the per-file results follow.
  TFtpSummary Execute(TFtpObserver *observer = nullptr);
  // Stops the run: the transfer under way ends, the rest stays pending. Safe from any thread.
  void Cancel();
  bool CancelRequested() const { return m_cancelled.load(); }

  QStringList Uploaded_OK() const { return m_uploadedOK; }
  QStringList Removed_OK() const { return m_removedOK; }
  QList<TFtpFileResult> Results() const { return m_results; }

  // A list line is a plain relative path (see above); a leading "\" is ignored.
  static bool IsAcceptedName(const QString &line);

private:
  void AddList(const QStringList &lines, TFtpProcess process);
  void Walk(const QList<int> &rows, const QStringList &remoteFolder, const QString &localFolder, int depth);
  void EnterFolder(int row, const QStringList &remoteFolder, const QString &localFolder, int depth);
  void SendFile(int row, const QStringList &remoteFolder, const QString &localFolder);
  void RemoveFile(int row, const QStringList &remoteFolder);
  void SetStatus(int row, TFtpRowStatus status);
  void Finish(int row, TFtpFileResult::TKind kind, const QString &reason = QString());
  void FinishSubtree(int row, TFtpFileResult::TKind kind, const QString &reason);
  bool SubtreeHasUploads(int row) const;
  bool RemoteNameGone(const QStringList &folder, const QString &name);
  bool InsideLocalPath(const QString &file) const;
  void Log(const QString &line);
  void Status(const QString &text);

  QStringList m_upload, m_update, m_remove;
  QString m_localPath;
  TFtpAccount m_account;
  QList<TFtpRow> m_rows;
  QList<TFtpFileResult> m_refused;
  qint64 m_totalBytes = 0;
  qint64 m_totalSent = 0;
  std::atomic<bool> m_cancelled{false};
  std::unique_ptr<TFtpClient> m_client;
  TFtpObserver *m_observer = nullptr;
  QStringList m_uploadedOK, m_removedOK;
  QList<TFtpFileResult> m_results;
  QString m_canonicalLocal;
};
