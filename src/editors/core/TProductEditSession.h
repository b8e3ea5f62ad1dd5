#pragma once
// The product window's unit of work. Everything the merchant does in the window (the product row, its
// pictures, custom fields and links, attached files) is one change of the five tables: OK keeps all of it,
// Cancel takes all of it back. The tables run in one transaction each from Begin to Commit or Rollback;
// picture files follow the rows: files written in the window are deleted again on Rollback, renamed files
// get their old names back, and files of removed pictures are deleted only on Commit, and only when no
// image row (of any product) names them any more.
#include <QList>
#include <QString>
#include <QStringList>

class TdmTables;
namespace kelvo {
class Table;
}

class TProductEditSession {
public:
  // `imagesFolder` ends with a separator.
  TProductEditSession(TdmTables &tables, const QString &imagesFolder);
  // Rolls back when neither Commit nor Rollback ran.
  ~TProductEditSession();
  TProductEditSession(const TProductEditSession &) = delete;
  TProductEditSession &operator=(const TProductEditSession &) = delete;

  // Starts the transaction of every open table that is not in one already (those already in one are left
  // to whoever started theirs).
  void Begin();
  // Posts pending rows and commits; then deletes the files of removed pictures that no row names. Files that
  // could not be deleted are listed in `problems`. Throws kelvo::TableError when a commit fails (the tables
  // not committed yet stay in their transaction; Rollback takes them back).
  void Commit(QStringList *problems = nullptr);
  // Cancels pending rows, rolls every table back and undoes the file changes.
  void Rollback();
  bool IsOpen() const { return open_; }

  // The file journal (full paths in the images folder).
  void FileCreated(const QString &path);
  void FileRenamed(const QString &from, const QString &to);
  void FileRemoved(const QString &path);

  QList<kelvo::Table *> Tables() const;

private:
  // Whether an image row (of any product, in any letter case) names the file.
  bool NamedByARow(const QString &path) const;
  struct TFileChange {
    enum Kind { Created, Renamed, Removed } kind;
    QString path, to;
  };
  TdmTables &tables_;
  QString imagesFolder_;
  QList<kelvo::Table *> own_; // the tables whose transaction this session started
  QList<TFileChange> journal_;
  bool open_ = false;
};
