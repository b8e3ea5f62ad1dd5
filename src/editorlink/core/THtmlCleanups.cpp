/*
 * Parses tag attributes with exact offsets into the tag text and rewrites single values in place,
 * then uses this for the clean-ups on THtmlPage pieces. Run applies them in a fixed order:
 * pictures are copied and re-pointed, tags may then be stripped, escaped tags turned back, and
 * last the body is extracted, which replaces the page text whole. The piece-level clean-ups set
 * piece.changed only when a piece's text really differs, so THtmlPage can write untouched pieces
 * back byte for byte.
 */
#include "THtmlCleanups.h"

#include "FileHelpers.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {

bool IsSpace(QChar c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

bool NeedsQuotes(const QString &value) {
  for (QChar c : value)
    if (IsSpace(c) || c == '"' || c == '\'' || c == '=' || c == '<' || c == '>' || c == '`') return true;
  // An empty value also needs quotes, since nothing would be left after the "=".
  return value.isEmpty();
}

// An address with a scheme of two or more letters ("http:", "mailto:", "data:"); "C:" is a drive.
QString SchemeOf(const QString &value) {
  // The first character plus at least one more before ":" makes two letters the minimum, so
  // "C:\pic.gif" gives no scheme while "mailto:x" gives "mailto".
  static const QRegularExpression re(QStringLiteral("^([A-Za-z][A-Za-z0-9+.\\-]+):"));
  const auto m = re.match(value);
  return m.hasMatch() ? m.captured(1).toLower() : QString();
}

QString Trimmed(const QString &text) {
  qsizetype b = 0, e = text.size();
  while (b < e && IsSpace(text.at(b))) ++b;
  while (e > b && IsSpace(text.at(e - 1))) --e;
  return text.mid(b, e - b);
}

bool SameContent(const QString &a, const QString &b) {
  QFile fa(a), fb(b);
  // Files of different sizes differ without being read; a file that cannot be opened counts as
  // different.
  if (fa.size() != fb.size() || !fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly)) return false;
  while (!fa.atEnd()) {
    // Equal sizes mean the 1 MiB chunks of both files line up until the end.
    const QByteArray x = fa.read(1 << 20), y = fb.read(1 << 20);
    if (x != y) return false;
  }
  return true;
}

// The local file a "src" / "background" value names, or an empty text when it names none.
QString LocalFileOf(const QString &value, const QString &pageFolder) {
  QString v = value;
  // The value is taken as written in the tag, so "&amp;" is turned back into "&" before the path
  // is read; other entities stay.
  v.replace(QLatin1String("&amp;"), QLatin1String("&"));
  QString path;
  if (SchemeOf(v) == QLatin1String("file")) {
    path = QUrl(v).toLocalFile();
    if (path.isEmpty()) return {};
  } else {
    // For a plain path "?" and "#" start a query or fragment and are cut off: "pic.gif?v=2"
    // becomes "pic.gif".
    const qsizetype cut = v.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    if (cut >= 0) v.truncate(cut);
    path = QUrl::fromPercentEncoding(v.toUtf8());
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  }
  if (path.isEmpty()) return {};
  // A relative path such as "../img/a.png" is resolved against the page's folder, and cleanPath
  // then folds the "..".
  if (QDir::isRelativePath(path)) path = QDir(pageFolder).absoluteFilePath(path);
  return QDir::cleanPath(path);
}

QString tr(const char *text) { return QCoreApplication::translate("THtmlCleanups", text); }

} // namespace

QList<THtmlAttribute> THtmlCleanups::Attributes(const QString &tag) {
  QList<THtmlAttribute> result;
  const qsizetype n = tag.size();
  if (n < 2 || tag.at(0) != '<' || !tag.at(1).isLetter()) return result; // closing tags, comments, <#tags>
  qsizetype i = 1;
  while (i < n && !IsSpace(tag.at(i)) && tag.at(i) != '/' && tag.at(i) != '>') ++i;
  for (;;) {
    while (i < n && (IsSpace(tag.at(i)) || tag.at(i) == '/')) ++i;
    if (i >= n || tag.at(i) == '>') break;
    THtmlAttribute a;
    const qsizetype nameStart = i;
    ++i; // a name may begin with "="
    while (i < n && !IsSpace(tag.at(i)) && tag.at(i) != '/' && tag.at(i) != '>' && tag.at(i) != '=') ++i;
    a.name = tag.mid(nameStart, i - nameStart);
    qsizetype j = i;
    while (j < n && IsSpace(tag.at(j))) ++j;
    // Blanks around "=" are allowed; a name with no "=" after it is kept with valueStart -1 and an
    // empty value.
    if (j < n && tag.at(j) == '=') {
      ++j;
      while (j < n && IsSpace(tag.at(j))) ++j;
      if (j < n && (tag.at(j) == '"' || tag.at(j) == '\'')) {
        a.quote = tag.at(j);
        a.valueStart = j + 1;
        qsizetype close = tag.indexOf(a.quote, a.valueStart);
        // An unclosed quote runs to the tag's final ">" when there is one, else to the end: in
        // "<img src='a.gif>" the value is "a.gif".
        if (close < 0) close = tag.endsWith('>') ? n - 1 : n;
        a.valueLength = close - a.valueStart;
        i = close < n ? close + 1 : n;
      } else {
        a.valueStart = j;
        qsizetype e = j;
        while (e < n && !IsSpace(tag.at(e)) && tag.at(e) != '>') ++e;
        a.valueLength = e - j;
        i = e;
      }
      a.value = tag.mid(a.valueStart, a.valueLength);
    }
    result.append(a);
  }
  return result;
}

QString THtmlCleanups::ReplaceValue(const QString &tag, const THtmlAttribute &attribute, const QString &value) {
  // An attribute without a value has no place to write into, so the tag comes back unchanged.
  if (attribute.valueStart < 0) return tag;
  QString text = tag;
  // A quoted value keeps its quote: the new value goes between the existing quote characters.
  if (attribute.quote.isNull() && NeedsQuotes(value))
    text.replace(attribute.valueStart, attribute.valueLength, QLatin1Char('"') + value + QLatin1Char('"'));
  else
    text.replace(attribute.valueStart, attribute.valueLength, value);
  return text;
}

bool THtmlCleanups::IsPictureFile(const QString &fileName) {
  static const QStringList pictures = {"jpg", "jpeg", "jpe", "gif", "png", "bmp", "webp",
                                       "svg", "ico", "tif", "tiff", "avif"};
  return pictures.contains(QFileInfo(fileName).suffix().toLower());
}

QString THtmlCleanups::CopyIntoFolder(const QString &source, const QString &folder, const QString &fileName) {
  const QFileInfo name(fileName);
  const QString base = name.completeBaseName();
  const QString extension = name.suffix().isEmpty() ? QString() : QLatin1Char('.') + name.suffix();
  QFile in(source);
  QByteArray data;
  bool read = false;
  // Names tried are "a.png", "a_2.png" up to "a_1000.png"; completeBaseName keeps inner dots, so
  // "a.b.png" tries "a.b_2.png".
  for (int n = 1; n <= 1000; ++n) {
    const QString candidate = n == 1 ? fileName : base + QLatin1Char('_') + QString::number(n) + extension;
    const QString target = AddPathSeparator(folder) + candidate;
    const QFileInfo info(target);
    if (info.exists()) {
      // A name already holding this very file, or a file of equal content, is reused without
      // copying, so repeated runs do not pile up copies.
      if (info.canonicalFilePath() == QFileInfo(source).canonicalFilePath() || SameContent(source, target))
        return candidate;
      continue;
    }
    // The source is read once, when a free name is first found, and the bytes reused for later
    // attempts.
    if (!read) {
      if (!in.open(QIODevice::ReadOnly)) return {};
      data = in.readAll();
      read = true;
    }
    bool taken = false;
    if (kelvo::CreateFileAtomically(target, data, nullptr, &taken)) return candidate;
    // When the create reports the name taken, the next name is tried; any other failure ends with
    // an empty text.
    if (!taken) return {};
  }
  return {};
}

void THtmlCleanups::LocalisePictures(THtmlPage &page, const QString &projectFolder, const QString &pageFolder,
                                     QStringList *errors) {
  const QString images = AddPathSeparator(projectFolder) + QStringLiteral("images");
  for (THtmlPage::TPiece &piece : page.Pieces()) {
    if (!piece.tag) continue;
    const QList<THtmlAttribute> attributes = Attributes(piece.text);
    QString tag = piece.text;
    // From the last attribute back, so the positions of the earlier ones stay valid.
    for (qsizetype k = attributes.size() - 1; k >= 0; --k) {
      const THtmlAttribute &a = attributes[k];
      if (a.valueStart < 0) continue;
      const QString name = a.name.toLower();
      if (name != QLatin1String("src") && name != QLatin1String("background")) continue;
      const QString value = Trimmed(a.value);
      // Values already in "images/" and protocol-relative "//host/..." addresses name no local
      // file to copy.
      if (value.isEmpty() || value.startsWith(QLatin1String("images/")) || value.startsWith(QLatin1String("//")))
        continue;
      const QString scheme = SchemeOf(value);
      if (!scheme.isEmpty() && scheme != QLatin1String("file")) continue;
      const QString source = LocalFileOf(value, pageFolder);
      const QString fileName = QFileInfo(source).fileName();
      if (source.isEmpty() || fileName.isEmpty() || !IsPictureFile(fileName)) continue;
      QString copied;
      // The folder is created only when the source is a regular file, so a page with no copyable
      // pictures leaves no empty "images" folder.
      if (QFileInfo(source).isFile() && QDir().mkpath(images)) copied = CopyIntoFolder(source, images, fileName);
      if (copied.isEmpty()) {
        if (errors)
          errors->append(tr("Image was not copied") + QStringLiteral("\r\n") + tr("From: ") +
                         QDir::toNativeSeparators(source) + QStringLiteral("\r\n") + tr("To: ") +
                         QDir::toNativeSeparators(images + QLatin1Char('/') + fileName));
        continue; // the reference stays as it was: nothing points at a picture that is not there
      }
      const QString reference = QStringLiteral("images/") + copied;
      // Comparing with the value as written means a value with blanks around it, such as " pic.gif
      // ", is rewritten without them.
      if (reference != a.value) tag = ReplaceValue(tag, a, reference);
    }
    // A tag whose pictures all failed keeps its text and stays unchanged.
    if (tag != piece.text) {
      piece.text = tag;
      piece.changed = true;
    }
  }
}

void THtmlCleanups::StripTags(THtmlPage &page) {
  for (THtmlPage::TPiece &piece : page.Pieces()) {
    // Empty tag texts are skipped so a second strip does not mark pieces as changed again.
    if (!piece.tag || piece.text.isEmpty()) continue;
    piece.text.clear();
    piece.changed = true;
  }
}

void THtmlCleanups::TurnBackEntities(THtmlPage &page) {
  static const QLatin1String lt("&lt;"), gt("&gt;");
  for (THtmlPage::TPiece &piece : page.Pieces()) {
    if (piece.tag) continue;
    QString &t = piece.text;
    qsizetype from = 0;
    bool changed = false;
    for (;;) {
      const qsizetype open = t.indexOf(lt, from);
      // The "&lt;" needs a character after it to test, so one at the very end ends the search.
      if (open < 0 || open + 4 >= t.size()) break;
      const QChar first = t.at(open + 4);
      const bool startsTag = first.isLetter() || first == '/' || first == '!' || first == '?' || first == '#';
      const qsizetype close = t.indexOf(gt, open + 4);
      const qsizetype nextOpen = t.indexOf(lt, open + 4);
      // Turned back only when a "&gt;" follows with no other "&lt;" before it: in "&lt;b
      // &lt;i&gt;" only "&lt;i&gt;" becomes a tag.
      if (!startsTag || close < 0 || (nextOpen >= 0 && nextOpen < close)) {
        from = open + 4;
        continue;
      }
      // The "&gt;" is replaced first because it lies after the "&lt;"; the other order would shift
      // close by three.
      t.replace(close, 4, QLatin1Char('>'));
      t.replace(open, 4, QLatin1Char('<'));
      changed = true;
      // After both replacements the ">" sits at close - 3, so the search resumes just past it: for
      // "&lt;b&gt;x", close is 5, the text becomes "<b>x" and from is 3.
      from = close - 3 + 1;
    }
    if (changed) piece.changed = true;
  }
}

QString THtmlCleanups::BodyOf(const QString &text) {
  QString result = text;
  // The lookahead needs a blank, "/" or ">" after "body", so "<bodyx>" is not taken for the body
  // tag.
  static const QRegularExpression bodyTag(QStringLiteral("<body(?=[\\s/>])"),
                                          QRegularExpression::CaseInsensitiveOption);
  const auto m = bodyTag.match(text);
  if (m.hasMatch()) {
    const qsizetype gt = text.indexOf(QLatin1Char('>'), m.capturedStart());
    if (gt >= 0) {
      const QString rest = text.mid(gt + 1);
      const qsizetype close = rest.indexOf(QLatin1String("</body"), 0, Qt::CaseInsensitive);
      // With no "</body" the rest after the opening tag is kept untrimmed; with one, the part
      // before it is trimmed.
      result = close >= 0 ? Trimmed(rest.left(close)) : rest;
    }
  }
  // Pictures the editor left as "file://" addresses point into the catalogue's picture folder.
  QList<THtmlPage::TPiece> pieces = THtmlPage::Split(result);
  bool changed = false;
  for (THtmlPage::TPiece &piece : pieces) {
    if (!piece.tag) continue;
    const QList<THtmlAttribute> attributes = Attributes(piece.text);
    for (qsizetype k = attributes.size() - 1; k >= 0; --k) {
      const THtmlAttribute &a = attributes[k];
      if (a.valueStart < 0 || a.name.compare(QLatin1String("src"), Qt::CaseInsensitive) != 0 ||
          !a.value.startsWith(QLatin1String("file://"), Qt::CaseInsensitive))
        continue;
      QString path = QUrl::fromPercentEncoding(a.value.toUtf8());
      path = path.mid(qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1);
      piece.text = ReplaceValue(piece.text, a, QStringLiteral("images/") + path);
      changed = true;
    }
  }
  // Pieces are joined again only when a value changed; otherwise the extracted text is returned as
  // it is.
  if (!changed) return result;
  QString joined;
  for (const THtmlPage::TPiece &p : pieces) joined += p.text;
  return joined;
}

void THtmlCleanups::ExtractBody(THtmlPage &page) { page.ReplaceText(BodyOf(page.Text())); }

void THtmlCleanups::Run(THtmlPage &page, const TCleanups &cleanups, const QString &projectFolder,
                        const QString &pageFolder, QStringList *errors) {
  // The body clean-up runs last because ReplaceText replaces every piece and drops the bytes the
  // earlier clean-ups kept.
  if (cleanups.images) LocalisePictures(page, projectFolder, pageFolder, errors);
  if (cleanups.stripTags) StripTags(page);
  if (cleanups.entities) TurnBackEntities(page);
  if (cleanups.body) ExtractBody(page);
}
