#pragma once
// A generated site served beside the checkout (TallyHost --site FOLDER), so that a local preview runs on
// the same origin as the checkout and the cookie cart works. Only regular files inside the folder are
// served: an address is decoded, any ".." or NUL is refused, and the path is resolved with every symbolic
// link followed before it is checked to lie inside the folder, so a link that leads out is never followed.
// A folder's address serves its "index.htm" (or "index.html").
#include <QByteArray>
#include <QString>
#include <optional>

namespace kelvo::hosting {

struct TSiteFile {
  QString path; // resolved, inside the folder
  qint64 size = 0;
  QByteArray contentType;
};

class TSiteFolder {
public:
  // Throws THostError when `folder` is not a readable folder.
  explicit TSiteFolder(const QString &folder);

  const QString &Root() const { return root_; }
  // The file that the address path `path` (percent-encoded, without its query) names; nothing when it names
  // nothing servable.
  std::optional<TSiteFile> Resolve(const QByteArray &path) const;

  // The content type of a file by its extension.
  static QByteArray ContentType(const QString &fileName);

private:
  std::optional<TSiteFile> file(const QString &path) const;
  QString root_; // canonical, without a trailing "/"
};

} // namespace kelvo::hosting
