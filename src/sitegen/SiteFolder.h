#pragma once
// The site folder: the checks before a run, emptying it, and the copy and delete steps that respect the
// files the merchant preserved.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

// Answers whether a file of the site folder is preserved, given its path relative to the site folder
// ("index.htm", "images/logo.gif").
using TIsPreserved = std::function<bool(const QString &relativeName)>;
// Receives a message the window shows (warning or error); the run goes on unless it says otherwise.
using TMessageSink = std::function<void(const QString &text)>;

// The extensions of site files (".htm", ".html", ".jpg", ".jpeg", ".gif", ".bmp", ".js", ".asp").
bool IsSiteFileName(const QString &fileName);

// The message that refuses the site folder S (catalogue folder C, program folder P), or an empty text when
// S may be used. Paths are taken whole and cleaned (no "..") before they are compared.
QString SiteFolderRefusal(const QString &catalogueFolder, const QString &siteFolder, const QString &programFolder);
// True when S may be used; otherwise warns the refusal followed by "\r" and "Please select or create a new
// directory.".
bool CheckSiteFolder(const QString &catalogueFolder, const QString &siteFolder, const TMessageSink &warn);

// Makes a file writable, deletes it and waits up to about one second for it to disappear; warns and returns
// false when it is still there.
bool DeleteFileWaiting(const QString &path, const TMessageSink &warn);

// Deletes the site files: at the top level those that are not preserved, in every sub-folder all of them.
// Folders stay; links are never followed. Throws TSiteWriteError when a folder that holds site files cannot
// be written.
void EmptySiteFolder(const QString &siteFolder, const TIsPreserved &isPreserved, const TMessageSink &warn);

// A file of the site could not be written (a folder the merchant cannot write, a full disk): the run stops
// with this message, as every later file would fail the same way.
class TSiteWriteError : public std::runtime_error {
public:
  explicit TSiteWriteError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
  QString Message() const { return m_message; }

private:
  QString m_message;
};

// Writes `bytes` to `path` unless the file there holds exactly these bytes already, so an unchanged file keeps
// its bytes and its modification time (a site file manager marks exactly the changed files). A changed file is
// written beside its place ("NAME.part~") and renamed over it, so it never appears half written; it is not
// forced to the disk (the next run writes it again). Returns whether the file was written; throws
// TSiteWriteError when it cannot be.
bool WriteFileIfChanged(const QString &path, const QByteArray &bytes);

enum class TCopyResult { Unchanged, Copied, SourceUnreadable };
// Copies `source` to `destination` as WriteFileIfChanged writes. SourceUnreadable (with the reason in
// `sourceError`) when the source cannot be read; throws TSiteWriteError when the destination cannot be written.
TCopyResult CopyFileIfChanged(const QString &source, const QString &destination, QString *sourceError = nullptr);

// Creates a folder of the site (and the folders above it); throws TSiteWriteError when it cannot.
void MakeSiteFolder(const QString &folder);

// Copies every file (not the sub-folders) of `source` into `destination` where it differs from what is there,
// except files preserved in the site folder. `relativeDestination` is the destination's path relative to the
// site folder ("" or "images/"), used for the preserve lookup. A source that cannot be read is reported;
// a destination that cannot be written throws TSiteWriteError. Returns how many files were written.
int CopyFolderFiles(const QString &source, const QString &destination, const QString &relativeDestination,
                     const TIsPreserved &isPreserved, const TMessageSink &warn);
