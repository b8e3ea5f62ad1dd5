/*
 * Holds one open page through its life in the editor. Load decodes the file; Protect hides
 * template tags from the engine and decides whether the WYSIWYG view is blocked.
 * SetLoadedSerialization records the engine's first text as the before side of the merge.
 * EditedSource and AcceptEdited merge later engine text back into the page's own text and restore
 * the tags. taken_ keeps up to 16 recent (engine text, source, protected text) states, so that
 * returning to an earlier engine text gives exactly its source; Save encodes and writes
 * atomically.
 */
#include "TPageDocument.h"

#include "FileHelpers.h"
#include "THtmlMerge.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace kelvo::pageeditor {
namespace {

// The engine takes its document through a data address, which it limits in size.
constexpr qsizetype kMaxWysiwygSize = 1500 * 1024;


} // namespace

bool TPageDocument::IsFrameset(const QString &text) { return text.contains(QStringLiteral("<frameset"), Qt::CaseInsensitive); }

bool TPageDocument::Load(const QString &path, QString *error, bool *frameset) {
  if (frameset) *frameset = false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = QCoreApplication::translate("TPageDocument", "Cannot open the file %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
  }
  const QByteArray bytes = file.readAll();
  TPageText page;
  if (!DecodePage(bytes, &page, error)) return false;
  // The frameset test runs on the decoded text. The flag lets the caller tell this failure apart
  // from read or decode errors.
  if (IsFrameset(page.text)) {
    if (frameset) *frameset = true;
    if (error) *error = QCoreApplication::translate("TPageDocument", "Framesets can not be opened");
    return false;
  }
  // The document changes only after every check has passed, so a failed Load leaves the previous
  // page as it was.
  path_ = QFileInfo(path).absoluteFilePath();
  charset_ = page.charset;
  bom_ = page.bom;
  source_ = page.text;
  Protect();
  return true;
}

void TPageDocument::New() {
  path_.clear();
  // A new page starts in the default set; its first Save uses that set unless the text declares
  // another.
  charset_ = DefaultPageCharset();
  bom_ = false;
  source_.clear();
  Protect();
}

void TPageDocument::SetSource(const QString &source) {
  source_ = source;
  Protect();
}

// Every new source passes through here. It drops before_ and the remembered states, so
// SetLoadedSerialization must be called again before EditedSource is used.
void TPageDocument::Protect() {
  before_.clear();
  taken_.clear();
  blockReason_ = TTemplateTags::MarkerClash(source_);
  rowTemplate_ = TTemplateTags::IsRowTemplate(source_);
  // With a marker clash, the text goes through unprotected with no tags, and the block reason
  // keeps the WYSIWYG view off.
  protected_ = blockReason_.isEmpty() ? TTemplateTags::Protect(source_, rowTemplate_) : TProtectedPage{source_, {}, {}};
  if (blockReason_.isEmpty() && protected_.text.size() > kMaxWysiwygSize)
    blockReason_ = QCoreApplication::translate("TPageDocument", "The page is too large for the WYSIWYG view.");
}

QString TPageDocument::WysiwygText() const {
  // A row template is given to the engine wrapped in <table> and </table>.
  if (!rowTemplate_) return protected_.text;
  return QStringLiteral("<table>") + protected_.text + QStringLiteral("</table>");
}

QString TPageDocument::BaseFolder() const {
  if (path_.isEmpty()) return {};
  return AddPathSeparator(QFileInfo(path_).absolutePath());
}

void TPageDocument::SetLoadedSerialization(const QString &before) {
  before_ = before;
  taken_.clear();
  // The loaded text is remembered like an accepted one, so undoing every edit gives back the
  // loaded source unchanged.
  Remember(before);
  if (!blockReason_.isEmpty()) return;
  // Only the first lost tag is named in the block reason.
  const QStringList lost = TTemplateTags::LostTags(before, protected_);
  if (!lost.isEmpty())
    blockReason_ = QCoreApplication::translate("TPageDocument", "The template tag %1 stands where the WYSIWYG view cannot keep it.").arg(lost.first());
}

QString TPageDocument::RelativizeLocalLinks(const QString &text, const QString &baseFolder) {
  if (baseFolder.isEmpty()) return text;
  QString out = text;
  const QStringList prefixes{QStringLiteral("file://") + baseFolder.toLower(),
                             QUrl::fromLocalFile(baseFolder).toString(QUrl::FullyEncoded).toLower()};
  for (const QString &prefix : prefixes) {
    qsizetype at;
    while ((at = out.indexOf(prefix, 0, Qt::CaseInsensitive)) >= 0) {
      out.remove(at, prefix.size());
      // Backslashes become slashes only up to the next double quote, that is, within the attribute
      // value that held the address.
      for (qsizetype p = at; p < out.size() && out.at(p) != u'"'; ++p)
        if (out.at(p) == u'\\') out[p] = u'/';
    }
  }
  return out;
}

QString TPageDocument::EditedSource(const QString &after, QString *protectedText) const {
  // A page with CRLF line ends, or an empty page, gets CRLF in replaced fragments. Turning CRLF
  // into LF first keeps existing CRLF from becoming CR CR LF.
  const bool crlf = source_.isEmpty() || source_.contains(QStringLiteral("\r\n"));
  const QString base = BaseFolder();
  const auto filter = [&](const QString &fragment) {
    QString f = RelativizeLocalLinks(TTemplateTags::UnescapeTypedTags(fragment), base);
    if (crlf) {
      f.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      f.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    }
    return f;
  };
  // A page that had no text of its own (a new page) is written as the engine writes it.
  // The document back as it was when loaded or saved (the user undid the edits since): that text again.
  for (const TTakenState &state : taken_) {
    // An engine text seen before returns its stored source exactly, without merging.
    if (state.after != after) continue;
    if (protectedText) *protectedText = state.protectedText;
    return state.source;
  }
  // If the engine text is unchanged, the merge path is taken, and it returns the blank text as it
  // is.
  const QString merged = protected_.text.trimmed().isEmpty() && before_ != after
                             ? filter(after)
                             : THtmlMerge::Merge(protected_.text, before_, after, filter);
  if (protectedText) *protectedText = merged;
  // The merge works on protected text; Restore puts the template tags back to give the file's
  // text.
  return TTemplateTags::Restore(merged, protected_.tags);
}

void TPageDocument::AcceptEdited(const QString &after) {
  QString merged;
  // The merged protected text becomes the new base and after becomes the new before_, so the next
  // edit is compared with what was just accepted, without running Protect again.
  source_ = EditedSource(after, &merged);
  protected_.text = merged;
  before_ = after;
  Remember(after);
}

void TPageDocument::Remember(const QString &after) {
  constexpr int kMaxTaken = 16; // bounded: older states fall back to merging
  // An equal engine text is removed first, so each one appears once and the newest state is last.
  for (qsizetype i = 0; i < taken_.size(); ++i)
    if (taken_[i].after == after) taken_.removeAt(i--);
  taken_.append({after, source_, protected_.text});
  if (taken_.size() > kMaxTaken) taken_.removeFirst();
}

bool TPageDocument::Save(const QString &path, const QString &text, QString *error) {
  QByteArray bytes;
  QByteArray used;
  // The text's own declaration comes first, with the set the page was read in as the fallback.
  if (!EncodePage(text, charset_, bom_, &bytes, &used, error)) return false;
  QString writeError;
  if (!kelvo::WriteFileAtomically(path, bytes, &writeError)) {
    if (error) *error = QCoreApplication::translate("TPageDocument", "Cannot write the file %1: %2").arg(QDir::toNativeSeparators(path), writeError);
    return false;
  }
  path_ = QFileInfo(path).absoluteFilePath();
  charset_ = used;
  // Only a changed text is protected again; that clears the merge base, so the engine's text must
  // be reported again through SetLoadedSerialization.
  if (text != source_) SetSource(text);
  return true;
}

} // namespace kelvo::pageeditor
