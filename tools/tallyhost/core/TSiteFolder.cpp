/*
 * Maps an address path onto a regular file inside one folder. The constructor resolves the folder
 * with realpath and keeps it as root_. Resolve percent-decodes the path, refuses a NUL byte or any
 * ".." segment, drops "." and empty segments, and asks file(). file() resolves the joined path
 * again with every link followed and accepts it only when the result starts with root_ plus "/"
 * and is a regular file. A path that names no such file falls back to the folder's index.htm, then
 * index.html.
 */
#include "TSiteFolder.h"

#include "THostTypes.h"

#include <QFile>
#include <QHash>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace kelvo::hosting {
namespace {

// The path with every symbolic link, "." and ".." resolved; nothing when it does not exist.
std::optional<QString> canonical(const QString &path) {
  // realpath needs room for PATH_MAX bytes; nothing is returned when it fails, for instance when a
  // part of the path does not exist.
  char resolved[PATH_MAX];
  if (!::realpath(QFile::encodeName(path).constData(), resolved)) return std::nullopt;
  return QFile::decodeName(resolved);
}

std::optional<QByteArray> percentDecode(const QByteArray &in) {
  QByteArray out;
  out.reserve(in.size());
  for (qsizetype i = 0; i < in.size(); ++i) {
    const char c = in.at(i);
    if (c != '%') {
      out.append(c);
      continue;
    }
    // A '%' needs two more bytes, so "%4" at the end or a lone trailing '%' refuses the whole
    // path.
    if (i + 2 >= in.size()) return std::nullopt;
    bool ok = false;
    // The two bytes after '%' are read as hexadecimal, and decoding happens before splitting, so
    // "%2F" becomes '/' and a "%2E%2E" segment is caught as "..".
    const int v = in.mid(i + 1, 2).toInt(&ok, 16);
    if (!ok) return std::nullopt;
    out.append(char(v));
    i += 2;
  }
  return out;
}

} // namespace

TSiteFolder::TSiteFolder(const QString &folder) {
  const auto root = canonical(folder);
  struct stat st {};
  if (!root || ::stat(QFile::encodeName(*root).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
    throw THostError(QString("The site folder \"%1\" is not a folder.").arg(folder));
  // The filesystem root is kept as empty text, so that root_ + '/' is "/" rather than "//" and
  // every resolved path still passes the prefix test in file().
  root_ = *root == "/" ? QString() : *root;
}

std::optional<TSiteFile> TSiteFolder::Resolve(const QByteArray &path) const {
  const auto decoded = percentDecode(path);
  if (!decoded || !decoded->startsWith('/') || decoded->contains('\0')) return std::nullopt;
  const QString text = QString::fromUtf8(*decoded);
  QStringList parts;
  for (const QString &part : text.split('/', Qt::SkipEmptyParts)) {
    if (part == "..") return std::nullopt;
    if (part != ".") parts.append(part);
  }
  // For the address "/" this is root_ + "/", which already ends with '/', so the index names below
  // are appended without a second slash.
  const QString wanted = root_ + '/' + parts.join('/');
  if (auto f = file(wanted)) return f;
  for (const char *index : {"index.htm", "index.html"})
    if (auto f = file(wanted + (wanted.endsWith('/') ? "" : "/") + index)) return f;
  return std::nullopt;
}

std::optional<TSiteFile> TSiteFolder::file(const QString &path) const {
  const auto real = canonical(path);
  // The test runs on the resolved path, so a link inside the folder that points outside it is
  // refused; the trailing '/' stops a sibling such as "/site2" from passing for root "/site".
  if (!real || !real->startsWith(root_ + '/')) return std::nullopt;
  struct stat st {};
  if (::stat(QFile::encodeName(*real).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return TSiteFile{*real, qint64(st.st_size), ContentType(*real)};
}

QByteArray TSiteFolder::ContentType(const QString &fileName) {
  static const QHash<QString, QByteArray> types = {
      {"htm", "text/html"},         {"html", "text/html"},         {"asp", "text/html"},
      {"css", "text/css"},          {"js", "text/javascript"},     {"txt", "text/plain"},
      {"xml", "application/xml"},   {"json", "application/json"},  {"gif", "image/gif"},
      {"jpg", "image/jpeg"},        {"jpeg", "image/jpeg"},        {"png", "image/png"},
      {"svg", "image/svg+xml"},     {"ico", "image/x-icon"},       {"webp", "image/webp"},
      {"bmp", "image/bmp"},         {"pdf", "application/pdf"},    {"zip", "application/zip"},
      {"swf", "application/x-shockwave-flash"},                    {"mp3", "audio/mpeg"},
      {"mp4", "video/mp4"},         {"woff", "font/woff"},         {"woff2", "font/woff2"},
  };
  const qsizetype dot = fileName.lastIndexOf('.');
  const qsizetype slash = fileName.lastIndexOf('/');
  // A dot before the last slash belongs to a folder name, so "a.b/c" has no extension and gets
  // application/octet-stream.
  if (dot <= slash) return "application/octet-stream";
  // Extensions match in any case: "PHOTO.JPG" gives image/jpeg.
  return types.value(fileName.mid(dot + 1).toLower(), "application/octet-stream");
}

} // namespace kelvo::hosting
