#pragma once
// Carries the user's edits back into the page's own text. The browser engine writes a page back in its own
// normal form (quoted attributes, lower-case names, implied elements, ...); writing that form would change
// every line of a page the user touched in one place. Instead the engine's text right after loading
// (`before`) and at saving (`after`) are compared, and only the regions that differ are replaced in the
// page's own text (`source`), at the places that the alignment of `source` and `before` gives.
#include <QString>
#include <functional>

namespace kelvo::pageeditor {

class THtmlMerge {
public:
  using TFragmentFilter = std::function<QString(const QString &)>;

  // `source` with the changes from `before` to `after`; each replacement text passes through `filter`.
  static QString Merge(const QString &source, const QString &before, const QString &after,
                       const TFragmentFilter &filter = {});
};

} // namespace kelvo::pageeditor
