#pragma once
// The site file manager: one row of the catalogue's file table ("filemanager.db") per file of the site
// folder, with its size, time, kind, description, a preserve mark and its FTP status. Listing the folder
// derives each status from what changed since the last listing; the FTP upload takes its three lists of
// files to send, to send again and to remove, and its results settle the statuses.
//
// Listing never leaves the site folder: entries whose names start with "." are not listed, symbolic links
// that lead out of the folder (or back into a folder being listed) are not followed, and files are only
// ever deleted inside it. Names are stored relative to the folder with "\" between folders
// ("images\shirt.jpg"); a file whose own name holds a "\" cannot be told apart from a path and is not
// listed. File times are compared as the table keeps them (to the second, local time).
#include "MessageReporter.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace kelvo {
class Table;
}

// FTP status of a file (the "FileStatus" column).
enum TFileStatus : int {
  fsDoNothing = 0,    // left alone by the next upload
  fsRemove = 1,       // to be removed from the server
  fsSynchronized = 2, // the server has the current file
  fsUpload = 3,       // to be sent (new, or chosen by the merchant)
  fsUpdate = 4,       // changed since it was last listed; to be sent again
};

// The translated description of a status ("Do Nothing", "Remove", "Synchronized", "Upload", "Update").
QString FileStatusDescription(int status);

enum class TFileDeleteAnswer { Yes, No, NoToAll, YesToAll };

// What the file manager asks and tells whoever started a command: the build window answers with message
// boxes, the command line and tests without a window.
class TFileManagerUi : public kelvo::MessageReporter {
public:
  // Asks `question` with Yes and No (and No to All and Yes to All when `forAll`).
  virtual TFileDeleteAnswer AskDelete(const QString &question, bool forAll) = 0;
};

class TBrantleFileManager {
public:
  // The columns the manager works with, by their names in the table.
  enum class TField { FileStatus, FileType, FileName, Size, DateTimeStamp, LastUploaded, Preserve, Description };

  // `table` is the catalogue's file table (not owned); `ui` receives warnings and questions (may be null:
  // warnings are then logged and questions answered No).
  explicit TBrantleFileManager(kelvo::Table *table, TFileManagerUi *ui = nullptr);

  kelvo::Table *DataSet() const { return m_table; }
  void SetUi(TFileManagerUi *ui) { m_ui = ui; }

  QString FieldName(TField field) const;
  // Uses another column for `field`. While the table is open, a name it lacks gives the warning "The
  // required field %s is empty" with the name; the name is kept.
  void SetFieldName(TField field, const QString &name);

  // The site folder, with a trailing separator once set.
  QString DestinationFolder() const { return m_destination; }
  void SetDestinationFolder(const QString &folder);

  // Lists the site folder (when one is set): every file gets its row and status, then every row whose file
  // is gone gets "Remove", and the first row becomes current. One commit for the whole listing.
  void RefreshFileList();

  // Whether a row with exactly this name exists and is marked preserved.
  bool IsPreserved(const QString &fileName) const;

  // The names of all rows with `status`, in the table's order.
  QStringList FilesWithStatus(int status) const;

  // The upload's results: for each name that has a row, status 1 deletes the row; any other status is
  // given to the row, and status 2 also stamps the upload time.
  void ApplyTransferResults(int status, const QStringList &fileNames);

  // The pop-up menu of the file grid: the current row (1 asks before deleting the local file; 3 gives
  // "Remove" instead when the local file is gone) or every row (1 asks row by row with Yes, No, No to All
  // and Yes to All).
  void SetStatusCurrent(int status);
  void SetStatusAll(int status);

  // After the current row's file was edited outside the listing ("Modify Page in Editor"): when its time or
  // size differs from the row, the row takes them and status "Upload" (the preserve mark stays). Returns
  // whether the row changed.
  bool BringCurrentUpToDate();

  // The file of a row's name inside the site folder, or an empty text when the name is not a plain relative
  // path or a folder on its way leads out of the site folder.
  QString LocalPath(const QString &fileName) const;
  // A plain relative path: not empty, not absolute, no empty, "." or ".." parts, no control characters.
  static bool IsSafeRelativeName(const QString &fileName);
  // The number of folders a listing goes through before it warns that the folder looks wrong.
  static constexpr int kFolderWarningCount = 10000;

private:
  struct TRow;
  struct TScan;
  void Warn(const QString &text) const;
  void Scan(TScan &scan);
  void SetStatusOfCurrent(int status);
  bool DeleteLocalFile(const QString &path);
  bool LocalFileExists(const QString &fileName) const;
  QString Field(TField field) const { return m_fields[int(field)]; }

  kelvo::Table *m_table;
  TFileManagerUi *m_ui;
  QString m_destination;
  QString m_fields[8];
};
