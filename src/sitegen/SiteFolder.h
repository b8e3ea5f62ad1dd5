#pragma once
// The site folder: the checks before a run, emptying it, and the copy and delete steps that respect the
// files the merchant preserved.
#include <QString>
#include <QStringList>
#include <functional>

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
// Folders stay.
void EmptySiteFolder(const QString &siteFolder, const TIsPreserved &isPreserved, const TMessageSink &warn);

// Copies every file (not the sub-folders) of `source` into `destination`, replacing what is there, except
// files preserved in the site folder. `relativeDestination` is the destination's path relative to the site
// folder ("" or "images/"), used for the preserve lookup.
void CopyFolderFiles(const QString &source, const QString &destination, const QString &relativeDestination,
                     const TIsPreserved &isPreserved, const TMessageSink &warn);
