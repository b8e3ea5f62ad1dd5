// The generation run of the site producer: folders, buttons, theme and catalogue pages, product pages.
#include "TdmSiteProducer.h"

#include "FileHelpers.h"
#include "TButtonPictures.h"
#include "HtmlColor.h"
#include "SiteEscaping.h"
#include "TObjectStream.h"
#include "TPageCodec.h"
#include "TdmSiteProducerRunShared.h"
#include "TTallyshop_2.h"
#include "TdmTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCryptographicHash>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

using kelvo::MessageKind;
using kelvo::Table;
using kelvo::TableRecord;

namespace {

// Restores a flag of the tables and of the producer when the run leaves, also on errors.
struct RunGuard {
  // Both flags are set for as long as the guard lives. GenerateSite keeps the guard on its stack,
  // so every early return and the catch path run the destructor and restore them.
  TdmTables &tables;
  // The tables flag's value before the run. It is put back on leave rather than cleared, so a
  // value set before the run is kept.
  bool oldFlag;
  bool &running;
  RunGuard(TdmTables &t, bool &run) : tables(t), oldFlag(t.SiteGenerationActive), running(run) {
    t.SiteGenerationActive = true;
    running = true;
  }
  // Puts back the tables flag's earlier value and always clears the producer's running flag, which
  // ends the caching of run-wide texts.
  ~RunGuard() {
    tables.SiteGenerationActive = oldFlag;
    running = false;
  }
};

// True when every line of the text ends with CR LF (the last one too): as many CRs as LFs, each LF after a CR.
bool EndsEveryLineWithCrLf(const QByteArray &text) {
  // For example, "a\r\nb\r\n" gives true. "a\r\nb" gives false because its last byte is not LF.
  // "a\rb\r\n" passes the LF test but has two CRs for one LF, so it gives false.
  const char *const begin = text.constData();
  const char *const end = begin + text.size();
  // Rejects an empty text and a lone "\n", neither of which can end with CR LF.
  if (text.size() < 2 || end[-1] != '\n') return false;
  qsizetype lineFeeds = 0, carriageReturns = 0;
  // Each LF found must have a CR right before it. An LF at the very start has no byte before it
  // and fails. The loop's increment counts the LFs.
  for (const char *p = begin; (p = static_cast<const char *>(memchr(p, '\n', size_t(end - p)))); ++p, ++lineFeeds)
    if (p == begin || p[-1] != '\r') return false;
  // Counting every CR shows whether any CR stands alone. An equal count, together with the check
  // above, means each CR belongs to a CR LF pair.
  for (const char *p = begin; (p = static_cast<const char *>(memchr(p, '\r', size_t(end - p)))); ++p) ++carriageReturns;
  return lineFeeds == carriageReturns;
}

// The text with CR LF, LF and CR line ends all made CR LF, and a last line end added when it has none. Copied
// line by line (the search for line ends is the library's).
QByteArray WithCrLfLineEnds(const QByteArray &text) {
  // The worst case doubles every byte (a text of lone CRs or LFs), plus two for an added final
  // line end. The unused tail is cut off before returning.
  QByteArray out(text.size() * 2 + 2, Qt::Uninitialized); // at most two bytes for each
  char *to = out.data();
  const auto put = [&to](const char *from, qsizetype n) {
    memcpy(to, from, size_t(n));
    to += n;
  };
  const char *p = text.constData();
  const char *const end = p + text.size();
  while (p < end) {
    // The line runs to the next LF or to the end. A CR right before the LF is dropped here so that
    // the pair is written once as CR LF.
    const char *lf = static_cast<const char *>(memchr(p, '\n', size_t(end - p)));
    const char *lineEnd = lf ? lf : end;
    if (lf && lineEnd > p && lineEnd[-1] == '\r') --lineEnd; // CR LF
    // A CR alone ends a line too.
    for (const char *cr; (cr = static_cast<const char *>(memchr(p, '\r', size_t(lineEnd - p)))); p = cr + 1) {
      put(p, cr - p);
      put("\r\n", 2);
    }
    put(p, lineEnd - p);
    // A last line with no LF is copied without a line end. The check after the loop then adds one.
    if (!lf) break;
    put("\r\n", 2);
    p = lf + 1;
  }
  // An empty input also gets this line end, so the result is "\r\n".
  if (to == out.data() || to[-1] != '\n') put("\r\n", 2);
  out.truncate(to - out.data());
  return out;
}

// With site folder "C:/site/", "C:/site/images/a.gif" gives "images/a.gif". A path outside the
// folder gives only its file name. The prefix test is case-sensitive.
QString Relative(const QString &siteFolder, const QString &path) {
  return path.startsWith(siteFolder) ? path.mid(siteFolder.size()) : QFileInfo(path).fileName();
}

// A page's path in the site folder: its file name in lower case.
QString LowerFileName(const QString &path) {
  // Only the last path part is lowered: "C:/Site/Index.HTM" gives "C:/Site/index.htm". With no
  // separator, slash is -1 and the whole text is lowered.
  const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
  return path.left(slash + 1) + path.mid(slash + 1).toLower();
}

// DetailName(3) gives "detailed3.htm". The numbers run across all categories of a run.
QString DetailName(int n) { return QStringLiteral("detailed") + QString::number(n) + QStringLiteral(".htm"); }

// The bytes a digest (TSiteSnapshot::Digest) is made of.
void AddNumber(QByteArray &bytes, qint64 n) { bytes.append(reinterpret_cast<const char *>(&n), sizeof n); }

// The length goes first so that ("ab","c") and ("a","bc") give different bytes. The characters
// follow as raw UTF-16 units in the machine's byte order.
void AddText(QByteArray &bytes, const QString &text) {
  AddNumber(bytes, text.size());
  bytes.append(reinterpret_cast<const char *>(text.constData()), text.size() * qsizetype(sizeof(QChar)));
}

// The number that the button scripts carry after "#" (a number of at least 10001 below 0xD4A50FFF). It is
// made from the button, so a page with the same buttons is the same page in every run.
quint32 ButtonNumber(const QString &baseName, const QString &caption, qsizetype position) {
  // The base name, the caption and the position all go into the hash. Two buttons with the same
  // caption at different positions therefore get different numbers.
  QByteArray bytes;
  AddText(bytes, baseName);
  AddText(bytes, caption);
  AddNumber(bytes, position);
  const QByteArray d = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
  quint32 v;
  memcpy(&v, d.constData(), sizeof v);
  // The first four hash bytes are folded into the range from 10001 up to the upper bound. Equal
  // inputs give the same number, so unchanged buttons give byte-identical pages that
  // WriteFileIfChanged leaves alone.
  return 10001u + v % (0xD4A50FFFu - 10001u);
}
} // namespace

// A page thread's producer reports nothing here. Its failures reach the owner as TSiteWriteError
// through the shared failure text.
void TdmSiteProducer::Message(MessageKind kind, const QString &text) {
  if (m_worker) return; // page threads report through their run (write errors only)
  if (m_progress) m_progress->ShowMessage(kind, text);
  else m_tables.ShowMessage(kind, text);
}

// Cancellation is checked before the step is announced. A false result makes GenerateSite return
// false at once.
bool TdmSiteProducer::Step(const QString &label) {
  if (m_progress && m_progress->Cancelled()) return false;
  if (m_progress) m_progress->StepStarted(label);
  return true;
}

// Copies a theme button's caption font and placement into the renderer's look. Any alignment other
// than left or right justify becomes centred.
TButtonLook TdmSiteProducer::ButtonLook(const TThemeButton &button) {
  TButtonLook look;
  look.Filename = button.Filename();
  const TFont font = button.Font();
  look.FontName = font.Name;
  look.FontSize = font.Size();
  look.FontColor = quint32(kelvo::ColorToRGB(font.Color));
  look.Bold = font.Style.testFlag(TFontStyle::fsBold);
  look.Italic = font.Style.testFlag(TFontStyle::fsItalic);
  look.Underline = font.Style.testFlag(TFontStyle::fsUnderline);
  look.xCenter = button.xCenter();
  look.yCenter = button.yCenter();
  look.Angle = button.Angle();
  look.AntiAlias = button.AntiAlias();
  switch (button.Alignment()) {
  case TAlignment::taLeftJustify: look.Alignment = TButtonLook::taLeftJustify; break;
  case TAlignment::taRightJustify: look.Alignment = TButtonLook::taRightJustify; break;
  default: look.Alignment = TButtonLook::taCenter; break;
  }
  return look;
}

// File manager names are stored with forward slashes, so IsPreserved matches names written with
// either separator. A missing or inactive table leaves nothing preserved.
void TdmSiteProducer::LoadPreserved() {
  m_preserved.clear();
  Table *t = m_tables.tblFileManager;
  if (t && t->Active())
    for (const TableRecord &rec : t->ReadAll())
      if (FieldValue(rec, "Preserve").toBool())
        m_preserved.insert(FieldValue(rec, "FileName").toString().replace(u'\\', u'/'));
  // Maps additional page URLs to their PageEnable flag. ProduceFolder uses it to skip disabled
  // pages and their files.
  m_additionalPageEnabled.clear();
  Table *pages = m_tables.tblAdditionalPages;
  if (pages && pages->Active())
    for (const TableRecord &rec : pages->ReadAll()) {
      const QString url = FieldValue(rec, "URL").toString();
      // The first row with a URL decides.
      if (!m_additionalPageEnabled.contains(url)) m_additionalPageEnabled.insert(url, FieldValue(rec, "PageEnable").toBool());
    }
}

// An exact, case-sensitive match against the slash-normalised names that LoadPreserved read.
bool TdmSiteProducer::IsPreserved(const QString &relativeName) const {
  return m_preserved.contains(QString(relativeName).replace(u'\\', u'/'));
}

// Only a name listed with PageEnable false counts as disabled. A name absent from the table is
// never disabled.
bool TdmSiteProducer::IsDisabledAdditionalPage(const QString &fileName) const {
  auto it = m_additionalPageEnabled.constFind(fileName);
  return it != m_additionalPageEnabled.cend() && !*it;
}

// For "shoes.htm", page 1 gives "shoes.htm", page 3 gives "shoesc.htm" and page 27 gives
// "shoes_27.htm". A page of 1 or less returns the URL unchanged.
QString TdmSiteProducer::PageFileName(const QString &categoryUrl, int page) {
  if (page <= 1) return categoryUrl;
  const qsizetype slash = std::max(categoryUrl.lastIndexOf(u'/'), categoryUrl.lastIndexOf(u'\\'));
  const qsizetype dot = categoryUrl.lastIndexOf(u'.');
  // A dot counts only after the last separator, so "dir.v2/page" has no extension and the letter
  // is appended at the end.
  const bool hasExt = dot > slash;
  const QString base = hasExt ? categoryUrl.left(dot) : categoryUrl;
  const QString ext = hasExt ? categoryUrl.mid(dot) : QString();
  // Pages 2 to 26 take the letters b to z; later pages take "_" and their number, which stays a valid
  // file name on every system.
  if (page <= 26) return base + QChar(char16_t(96 + page)) + ext;
  return base + u'_' + QString::number(page) + ext;
}

// A page thread's producer points at its owner's counters, so the owner's PagesWritten and
// FilesChanged total all threads. The counters are atomic because threads add to them at once.
void TdmSiteProducer::CountFile(bool page, bool changed) {
  std::atomic<int> &pages = m_ownerPages ? *m_ownerPages : m_pagesWritten;
  std::atomic<int> &files = m_ownerChanged ? *m_ownerChanged : m_filesChanged;
  if (page) ++pages;
  if (changed) ++files;
}

QByteArray TdmSiteProducer::PageBytes(const QString &text, const QString &charset) {
  // Each line ended by CR LF, the last one too. A page of plain ASCII (nearly every page) is the same in
  // every character set the pages are written in, so it is turned into bytes at once, and its line ends are
  // only rewritten when they are not all CR LF already.
  if (QtPrivate::isAscii(QStringView(text))) {
    // For ASCII text the Latin-1 bytes equal the bytes of any ASCII-compatible character set, so
    // the codec is skipped.
    QByteArray bytes = text.toLatin1();
    if (!EndsEveryLineWithCrLf(bytes)) bytes = WithCrLfLineEnds(bytes);
    return bytes;
  }
  // Non-ASCII text gets CR LF lines first and is then encoded in the page's character set.
  return TPageCodec::Encode(TPageCodec::CrLfLines(text), charset);
}

bool TdmSiteProducer::WritePage(const QString &destination, const QString &text, const QString &charset) {
  // Only a page whose bytes change is written (beside its place, then renamed over it); see WriteFileIfChanged.
  const bool changed = WriteFileIfChanged(destination, PageBytes(text, charset));
  CountFile(true, changed);
  return changed;
}

void TdmSiteProducer::CopySiteFile(const QString &from, const QString &to) {
  QString error;
  // A copied file counts as changed. An unchanged one counts as nothing. An unreadable source only
  // warns, and the run goes on.
  switch (CopyFileIfChanged(from, to, &error)) {
  case TCopyResult::Copied: CountFile(false, true); break;
  case TCopyResult::Unchanged: break;
  case TCopyResult::SourceUnreadable:
    Message(MessageKind::Warning, QCoreApplication::translate("TdmSiteProducer", "Error copying file \"%1\".").arg(from));
    break;
  }
}

// The destination's file name is lowered before the preservation check. A preserved entry
// therefore matches only in its lower-case form, relative to the site folder.
void TdmSiteProducer::ProducePage(const QString &templatePath, const QString &destination) {
  const QString target = LowerFileName(destination);
  if (IsPreserved(Relative(m_siteFolder, target))) return;
  QString charset;
  const QString text = ProduceFile(templatePath, &charset);
  WritePage(target, text, charset);
}

void TdmSiteProducer::ProduceFolder(const QString &source, const QString &destination, bool checkPages, bool recurse) {
  QDir src(source);
  if (!src.exists()) return;
  const QString dst = AddPathSeparator(destination);
  MakeSiteFolder(dst);
  // Sorted by name for a stable order. Hidden files are included, and the dot entries are left
  // out.
  for (const QFileInfo &fi : src.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
    const QString name = fi.fileName();
    if (fi.isDir()) {
      // Subfolders are entered only when recursing, and never those whose names start with a dot.
      if (recurse && !name.startsWith(u'.')) ProduceFolder(fi.filePath(), dst + name, checkPages, recurse);
      continue;
    }
    const QString lower = name.toLower();
    // The test is case-sensitive on the name as found: "PAGE.HTM" is not produced through the tags
    // but copied below as "page.htm".
    if (name.endsWith(QLatin1String(".htm"))) {
      // The template index.htm is written under the store's leading page name, and the
      // disabled-page check does not apply to it.
      if (name == u"index.htm") {
        ProducePage(fi.filePath(), dst + m_store.LeadingPagename());
        continue;
      }
      // Only the catalogue folder's pages are checked against the additional pages table; theme
      // pages always pass.
      if (checkPages && IsDisabledAdditionalPage(name)) continue;
      ProducePage(fi.filePath(), dst + lower);
      continue;
    }
    // Every other file is copied under its lower-case name. Preserved files, catalogue data (.tbl,
    // .tally), settings.ini, preview.bmp and names of disabled additional pages are left out.
    if (IsPreserved(Relative(m_siteFolder, dst + lower))) continue;
    if (lower.endsWith(QLatin1String(".tbl")) || lower.endsWith(QLatin1String(".tally")) || name == u"settings.ini" ||
        name == u"preview.bmp" || IsDisabledAdditionalPage(name))
      continue;
    CopySiteFile(fi.filePath(), dst + lower);
  }
}

// "pages/About.Us.htm" keeps "About.Us.htm", drops everything from the last dot to give
// "About.Us", and lowers it to "about.us". Removing the forbidden characters, the dot among them,
// leaves "aboutus".
QString TdmSiteProducer::ButtonBaseName(const QString &link, const QString &imageFolder) const {
  (void)imageFolder;
  QString name = link;
  const qsizetype slash = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
  name = name.mid(slash + 1);
  const qsizetype dot = name.lastIndexOf(u'.');
  if (dot >= 0) name = name.left(dot);
  name = name.toLower();
  static const QString forbidden = QStringLiteral("/\\:*?\"<>|@.");
  QString clean;
  for (QChar c : name)
    if (!forbidden.contains(c)) clean += c;
  // Nothing left (a link such as "http://example.com/"): "but", made unique with the button's file names.
  return clean.isEmpty() ? QStringLiteral("but") : clean;
}

// Rebuilds the three line lists that the button tags insert. The captions set the count; the other
// lists are read with value(), so a shorter list gives empty texts for the rest.
void TdmSiteProducer::MakeButtonSet(const QStringList &captions, const QStringList &baseNames, const QStringList &links,
                                    const QStringList &targets, const QString &imageFolder) {
  const QString f = AddPathSeparator(imageFolder);
  MakeSiteFolder(f);
  BodyLines.clear();
  ButtonSetLines.clear();
  RolloverLines.clear();
  ButtonSetLines << QStringLiteral("<table width=\"1\" border=\"0\">\r\n");
  // File names are unique among the buttons of this run (and never a preserved file's); a picture left by an
  // earlier run under the same name is replaced when it differs, so a run with the same buttons writes the
  // same pictures under the same names.
  QSet<QString> taken;
  const QString relativeFolder = Relative(m_siteFolder, f);
  // "About Us_off.gif" becomes "about_us_off.gif". When that name is taken in this run or
  // preserved, '&' is added to the stem until it is free, giving "about_us_off&.gif".
  const auto safeUnique = [&](const QString &fileName) {
    QString name = fileName.toLower();
    for (QChar &c : name)
      if (QStringLiteral(" /\\:*?\"<>|").contains(c)) c = u'_';
    const qsizetype dot = name.lastIndexOf(u'.');
    QString stem = dot >= 0 ? name.left(dot) : name;
    const QString ext = dot >= 0 ? name.mid(dot) : QString();
    while (taken.contains(stem + ext) || IsPreserved(relativeFolder + stem + ext)) stem += u'&';
    taken.insert(stem + ext);
    return stem + ext;
  };
  // Renders one picture and writes it only when its bytes differ. Empty bytes write nothing and
  // count nothing.
  const auto render = [&](const QString &file, const QString &caption, const TButtonLook &look) {
    const QByteArray bytes = RenderButtonBytes(caption, look);
    if (!bytes.isEmpty()) CountFile(false, WriteFileIfChanged(file, bytes));
  };
  const TTheme &theme = *m_store.Theme();
  const TButtonLook off = ButtonLook(*theme.OffThemeButton());
  const TButtonLook on = ButtonLook(*theme.OnThemeButton());
  ButtonSetLines << QStringLiteral("<tr>\r\n");
  for (qsizetype i = 0; i < captions.size(); ++i) {
    const QString base = baseNames.value(i);
    const QString offName = safeUnique(base + QStringLiteral("_off.gif"));
    render(f + offName, captions[i], off);
    const QString onName = safeUnique(base + QStringLiteral("_on.gif"));
    render(f + onName, captions[i], on);
    // The same button gives the same number in every run, so the generated script text stays
    // stable.
    const quint32 number = ButtonNumber(base, captions[i], i);
    QString image;
    // The image name drops blanks and turns every character other than letters, digits, '_' and
    // '-' into '_'. It serves as both the img name and the MM_swapImage argument.
    const QString withoutBlanks = QString(base).remove(u' ');
    for (QChar c : withoutBlanks)
      image += (c.isLetterOrNumber() || c == u'_' || c == u'-') ? c : QChar(u'_');
    const QString fileOn = QStringLiteral("images/") + onName;
    const QString fileOff = QStringLiteral("images/") + offName;
    BodyLines << QStringLiteral("onLoad=\"MM_preloadImages('") + HtmlEscape(EscapeScriptText(fileOn)) + QStringLiteral("','#") +
                     QString::number(number) + QStringLiteral("')\" ");
    bool ok = false;
    // A target that is not a number passes -1 to TargetName.
    const int target = targets.value(i).toInt(&ok);
    const QString link = QStringLiteral("<a href=\"") + AttributeEscape(links.value(i)) + QStringLiteral("\" Target=\"") +
                         TargetName(ok ? target : -1) +
                         QStringLiteral("\" onMouseOut=\"MM_swapImgRestore()\" onMouseOver=\"MM_swapImage('document.") + image +
                         QStringLiteral("','document.") + image + QStringLiteral("','") + HtmlEscape(EscapeScriptText(fileOn)) +
                         QStringLiteral("','#") + QString::number(number) + QStringLiteral("')\"><img name=\"") + image +
                         QStringLiteral("\" border=\"0\" src=\"") + AttributeEscape(fileOff) + QStringLiteral("\" alt=\"") +
                         HtmlEscape(captions[i]) + QStringLiteral("\"></a>");
    ButtonSetLines << QStringLiteral("<td>\r\n") << link + QStringLiteral("\r\n") << QStringLiteral("</td>\r\n");
  }
  ButtonSetLines << QStringLiteral("</tr>\r\n") << QStringLiteral("</table>\r\n");
  // The rollover script comes from the program folder. If it cannot be opened, the list holds only
  // the script element's opening and closing lines.
  QFile rollover(m_programFolder + QStringLiteral("Themes/_Common/javascript/rollover.js"));
  RolloverLines << QStringLiteral("<script language=\"JavaScript\">\r\n<!--\r\n");
  if (rollover.open(QIODevice::ReadOnly)) RolloverLines << QString::fromUtf8(rollover.readAll());
  RolloverLines << QStringLiteral("//-->\r\n</script>\r\n");
}

// Makes the attachments folder even when the table is missing or inactive, and then returns.
void TdmSiteProducer::CopyAttachments(const QString &folder) {
  const QString d = AddPathSeparator(folder);
  MakeSiteFolder(d);
  Table *t = m_tables.tblAttachments;
  if (!t || !t->Active()) return;
  // Every product's attachments, read without changing the table's view.
  const QList<TableRecord> rows = t->Query(kelvo::TableFilter(), t->Order());
  for (const TableRecord &rec : rows) {
    const QString file = FieldValue(rec, "Filename").toString();
    const QString type = FieldValue(rec, "FileType").toString();
    // Links to web addresses have no file to copy; they are linked as they are.
    if (type.compare(QLatin1String("URL"), Qt::CaseInsensitive) == 0 || file.contains(QLatin1String("://"))) continue;
    const QFileInfo fi(file);
    // A missing file is reported as an error for each row, and the run goes on with the next
    // attachment.
    if (file.isEmpty() || !fi.isFile()) {
      Message(MessageKind::Error,
              QCoreApplication::translate("TdmSiteProducer", "An Attached Product File '%1' can not be located.\r\nPlease ensure that the path is correct.").arg(file));
      continue;
    }
    // Each file is copied under its bare file name into the one attachments folder.
    const TCopyResult copied = CopyFileIfChanged(file, d + fi.fileName());
    if (copied == TCopyResult::SourceUnreadable)
      Message(MessageKind::Error, QCoreApplication::translate("TdmSiteProducer", "An error occurred while copying the Attached Product File '%1'").arg(file));
    else
      CountFile(false, copied == TCopyResult::Copied);
  }
}

// ---- product pages ------------------------------------------------------------------------------------------

bool TdmSiteProducer::IsLastWrite(const QString &page, int sequence) const {
  // lastWrite holds, for each page name, the sequence of its final write in serial order. A name
  // written by several units is therefore made only by the unit holding that sequence. A name not
  // in the map gives -1, which no sequence matches.
  return m_shared->lastWrite.value(page, -1) == sequence;
}

// Without a build cache no page is current. A current page is counted as written but not changed.
bool TdmSiteProducer::PageIsCurrent(const QString &page, const QByteArray &digest) {
  if (!m_shared->cache || !m_shared->cache->IsCurrent(page, m_siteFolder + page, digest)) return false;
  CountFile(true, false);
  return true;
}

void TdmSiteProducer::WriteProductPage(const QString &templatePath, const QString &page, const QByteArray &digest) {
  QString charset;
  const QString text = ProduceFile(templatePath, &charset);
  WritePage(m_siteFolder + page, text, charset);
  // The digest is recorded only after the write, so a failed write leaves the page uncurrent for
  // the next run.
  if (m_shared->cache) m_shared->cache->Record(page, m_siteFolder + page, digest);
}

// For k = 0 the previous detail link is the one left by the earlier unit. For later k it is this
// unit's own previous detail page, the same link the page was produced with.
QByteArray TdmSiteProducer::DetailDigest(const TPageUnit &unit, int k) const {
  const TSiteSnapshot &snap = *m_shared->snapshot;
  const TSiteSnapshot::TCategory &category = snap.Categories()[unit.category];
  QByteArray bytes = m_shared->runDigest;
  bytes += "detail";
  AddNumber(bytes, unit.firstDetail + k);
  AddText(bytes, unit.priorWhileDetails);
  AddText(bytes, k == 0 ? unit.detailBefore : DetailName(unit.firstDetail + k - 1));
  bytes += category.digest;
  bytes += snap.Products()[category.products[unit.firstProduct + k]].digest;
  return TSiteSnapshot::Digest(bytes);
}

// The first detail number enters the digest only when detail pages are made. The product left
// current after the last row is hashed too, because the list page is produced with it current.
QByteArray TdmSiteProducer::ListDigest(const TPageUnit &unit) const {
  const TSiteSnapshot &snap = *m_shared->snapshot;
  const TSiteSnapshot::TCategory &category = snap.Categories()[unit.category];
  QByteArray bytes = m_shared->runDigest;
  bytes += "list";
  for (const QString *text : {&unit.file, &unit.prior, &unit.next, &unit.priorWhileDetails, &unit.detailBefore}) AddText(bytes, *text);
  AddNumber(bytes, m_shared->detailPages ? unit.firstDetail : 0);
  AddNumber(bytes, unit.productCount);
  bytes += category.digest;
  for (int k = 0; k < unit.productCount; ++k) bytes += snap.Products()[category.products[unit.firstProduct + k]].digest;
  if (unit.currentAfter >= 0) bytes += snap.Products()[unit.currentAfter].digest;
  return TSiteSnapshot::Digest(bytes);
}

// Makes one unit: the detail pages of its products, then the list page holding their rows. The
// snapshot's category and products stand in for the tables while m_inUnit is set.
void TdmSiteProducer::ProduceUnit(const TPageUnit &unit) {
  const TRunShared &sh = *m_shared;
  const TSiteSnapshot::TCategory &category = sh.snapshot->Categories()[unit.category];
  m_inUnit = true;
  m_categoryIndex = unit.category;
  m_productIndex = -1;
  // Every page starts from the same state, whichever thread makes it.
  CustomFieldIndex = 0;
  CustomFieldNameText.clear();
  CustomFieldControlText.clear();
  m_memoProduct = 0;
  for (auto &part : m_memo) part.reset();
  PriorPageUrl = unit.priorWhileDetails;
  NextPageUrl.clear();
  DetailPageUrl = unit.detailBefore;
  ProductRowLines.clear();

  // The list page is made only when it is the last write of its name and its file is not current.
  const int listSequence = unit.sequence + (sh.detailPages ? unit.productCount : 0);
  const QString listPage = LowerFileName(unit.file);
  QByteArray listDigest;
  bool makeList = IsLastWrite(listPage, listSequence) && !IsPreserved(listPage);
  if (makeList) {
    listDigest = ListDigest(unit);
    // A current list page needs no rows, so the row templates are skipped in the loop below.
    makeList = !PageIsCurrent(listPage, listDigest);
  }
  // Each product: its detail page, then its row of the list page.
  for (int k = 0; k < unit.productCount; ++k) {
    // Another thread has failed, so this unit is left unfinished.
    if (sh.stop) return;
    m_productIndex = category.products[unit.firstProduct + k];
    if (sh.detailPages) {
      const QString page = DetailName(unit.firstDetail + k);
      if (IsLastWrite(page, unit.sequence + k) && !IsPreserved(page)) {
        const QByteArray digest = DetailDigest(unit, k);
        if (!PageIsCurrent(page, digest)) WriteProductPage(sh.detailTemplate, page, digest);
      }
      // The link moves on even when the detail page was skipped or current. The next detail and
      // the row then see the same link a serial run gives.
      DetailPageUrl = page;
    }
    // Each row is produced with its product current and DetailPageUrl pointing at that product's
    // detail page.
    if (makeList) ProductRowLines << ProduceFile(sh.rowTemplate);
  }
  if (!makeList) return;
  // Moving on from the last row leaves the next page's first product current (or the last one).
  m_productIndex = unit.currentAfter;
  // Only the list page sees its real neighbours; its detail pages were produced with the state
  // left by the earlier list page.
  PriorPageUrl = unit.prior;
  NextPageUrl = unit.next;
  WriteProductPage(sh.briefTemplate, listPage, listDigest);
}

std::shared_ptr<TdmSiteProducer::TRunShared> TdmSiteProducer::PrepareProductPages(const QString &rowTemplate,
                                                                                  const QString &briefTemplate,
                                                                                  const QString &detailTemplate) {
  auto sh = std::make_shared<TRunShared>();
  sh->snapshot = std::make_unique<TSiteSnapshot>(m_tables);
  sh->cache = std::make_unique<TSiteBuildCache>(m_siteFolder);
  sh->detailPages = m_store.Theme()->ProductDetailedLayout()->ShowDetailedPages();
  sh->rowTemplate = rowTemplate;
  sh->briefTemplate = briefTemplate;
  sh->detailTemplate = detailTemplate;
  QString used;
  // The three templates go into the shared table for the threads. Their lower-cased texts are
  // joined so the checks below can see which tags they use.
  for (const QString &path : {rowTemplate, briefTemplate, detailTemplate}) {
    QString charset;
    const QString text = CachedTemplate(path, &charset);
    sh->templates.insert(path, {text, charset});
    used += text.toLower();
  }
  // What the page threads would otherwise take from the tables, the settings store or the registry.
  sh->categoriesPresent = m_tables.tblCategories && m_tables.tblCategories->Active() && !m_tables.tblCategories->IsEmpty();
  // Matches "<#" and the tag name in the lower-cased templates, so the names passed must be lower
  // case.
  const auto uses = [&](const char *tag) { return used.contains(QLatin1String("<#") + QLatin1String(tag)); };
  // Trees and cart scripts are made once here, and only when a template asks for them. The page
  // threads then read them from the shared data instead of the tables.
  if (uses("treeview") && sh->categoriesPresent && TreeKind != 0) sh->treePage = VBTree.GenerateTreePage();
  if (uses("treejavascript") && sh->categoriesPresent && TreeKind == 0) sh->treeScript = JavaTree.GenerateTreeScript();
  if (uses("cartscript") && m_cart) sh->cartScript = m_cart->CartScript(*this);
  if (uses("productheaderscript") && m_cart) sh->productHeaderScript = m_cart->ProductHeaderScript(*this);
  // The logo URL goes through the tag handler once; the result is kept for the threads and for the
  // digest.
  ProducerHTMLTag(QStringLiteral("KelvoLogoURL"), {}, sh->logoUrl);
  // Called before the country texts are hashed below; its result is not used.
  CountryName(0);
  // The colours of every colour tag, made here once (system colours are read from the desktop's palette).
  const QString colours = ProduceText(QStringLiteral("<#links><#FrameColor1><#FrameColor2><#FrameColor3><#CellColor1><#CellColor2>"
                                                     "<#CellColor3><#CellColor4><#TextColor><#DetailedColor1><#DetailedColor2>"
                                                     "<#DetailedColor3><#DetailedColor4><#DetailedTextColor>"));

  // Everything a product page depends on besides its category, its products and its place in the run.
  QByteArray run;
  // Starts the run digest with a fixed label. Any change to the input below makes every cached
  // product page uncurrent.
  run += "site pages 1";
  // The program file's path, size and modification time are hashed only when an application object
  // exists.
  if (QCoreApplication::instance()) {
    // A new build of the program may make other pages from the same catalogue.
    const QFileInfo program(QCoreApplication::applicationFilePath());
    AddText(run, program.filePath());
    AddNumber(run, program.size());
    AddNumber(run, program.lastModified().toMSecsSinceEpoch());
  }
  // The whole store settings object is serialised into the digest.
  run += TObjectStream::Write(m_store);
  AddText(run, m_charset);
  AddNumber(run, TreeKind);
  for (const QString &path : {rowTemplate, briefTemplate, detailTemplate}) {
    AddText(run, path);
    AddText(run, sh->templates.value(path).first);
    AddText(run, sh->templates.value(path).second);
  }
  for (const QString *text : std::initializer_list<const QString *>{&sh->treePage, &sh->treeScript, &sh->cartScript, &sh->productHeaderScript, &sh->logoUrl, &colours,
                              &CustomFieldProducer.HTMLDoc, &AdditionalFileProducer.HTMLDoc})
    AddText(run, *text);
  QList<qint64> countryIds = m_countries.keys();
  std::sort(countryIds.begin(), countryIds.end());
  for (qint64 id : countryIds) {
    AddNumber(run, id);
    AddText(run, m_countries.value(id));
  }
  // Two sample amounts capture the money format's output, so a format change changes the digest.
  AddText(run, MoneyText(-1234567.891) + u'|' + MoneyText(0.5));
  // The translations of the words the product templates show are hashed, so a language change
  // remakes the pages.
  for (const char *text : {"Back", "Next", "More Info", "Price", "inc", "within", "International Orders", "#ID", "QTY",
                           "Yes", "No", "Generated by", "Kelvo Tallyshop Brisk"})
    AddText(run, QCoreApplication::translate("TdmSiteProducer", text));
  for (const QStringList *lines : {&BodyLines, &ButtonSetLines, &RolloverLines}) AddText(run, lines->join(u'\n'));
  run += sh->snapshot->SharedDigest();
  sh->runDigest = TSiteSnapshot::Digest(run);

  // The pages in the order a run one after the other writes them: for every product category, its list pages,
  // each after the detail pages of its products.
  const int perPage = std::max(1, int(m_store.Theme()->ProductBriefLayout()->ProductsPerPageCount()));
  int detailCounter = 0;
  int sequence = 0;
  QString lastDetail = DetailPageUrl;
  const QList<TSiteSnapshot::TCategory> &categories = sh->snapshot->Categories();
  for (int c = 0; c < categories.size(); ++c) {
    // Only categories with NodeType 0 get product pages.
    if (FieldValue(categories[c].record, "NodeType").toInt() != 0) continue;
    const QString url = FieldValue(categories[c].record, "URL").toString();
    const QList<int> &products = categories[c].products;
    const int count = int(products.size());
    // When every product fits on one page, the category's own URL is used and there are no
    // neighbours.
    const bool single = perPage >= count;
    // An empty category still gets one list page. With 7 products and 3 per page there are 3
    // pages, holding products 0–2, 3–5 and 6.
    const int pages = count == 0 ? 1 : (count + perPage - 1) / perPage;
    for (int page = 1; page <= pages; ++page) {
      TPageUnit u;
      u.category = c;
      u.firstProduct = (page - 1) * perPage;
      u.productCount = std::min(perPage, count - u.firstProduct);
      // Detail numbering runs on across categories; a unit with no products or no detail pages has
      // 0.
      u.firstDetail = sh->detailPages && u.productCount > 0 ? detailCounter + 1 : 0;
      u.sequence = sequence;
      u.file = single ? url : PageFileName(url, page);
      // For page 3 of "shoes.htm": file "shoesc.htm", prior "shoesb.htm", next "shoesd.htm" if
      // products remain, and while its details are made the prior link is still "shoes.htm", left
      // by page 2's list.
      u.prior = single || page < 2 ? QString() : PageFileName(url, page - 1);
      u.next = !single && u.firstProduct + u.productCount < count ? PageFileName(url, page + 1) : QString();
      u.priorWhileDetails = single || page < 3 ? QString() : PageFileName(url, page - 2);
      u.detailBefore = lastDetail;
      // The product after this page's last, or the category's last product when none follows.
      if (count > 0) u.currentAfter = products[std::min(u.firstProduct + u.productCount, count - 1)];
      if (sh->detailPages)
        for (int k = 0; k < u.productCount; ++k) {
          ++detailCounter;
          // Each detail page takes the next sequence, and the list page takes the one after them.
          // A later unit naming the same page replaces the entry, so only the last one writes it.
          sh->lastWrite.insert(DetailName(detailCounter), sequence++);
          lastDetail = DetailName(detailCounter);
        }
      sh->lastWrite.insert(LowerFileName(u.file), sequence++);
      sh->units << u;
    }
  }
  // The state a run one after the other ends with.
  DetailPageUrl = lastDetail;
  if (!sh->units.isEmpty()) {
    PriorPageUrl = sh->units.last().prior;
    NextPageUrl = sh->units.last().next;
  }
  return sh;
}

void TdmSiteProducer::GenerateProductPages() {
  const QString t = m_programFolder + QStringLiteral("Themes/_Common/");
  const QString s = m_siteFolder;
  ProductRowLines.clear();
  // The logo file name depends on the store's language setting.
  const QString logo = QStringLiteral("tallybut%1.gif").arg(m_store.Language() == 1028 ? QStringLiteral("_cht") : QString());
  MakeSiteFolder(s + QStringLiteral("images"));
  const auto copy = [&](const QString &from, const QString &to) {
    // A missing source or a preserved target is skipped without a message.
    if (!QFileInfo::exists(from) || IsPreserved(Relative(s, to))) return;
    CopySiteFile(from, to);
  };
  copy(t + QStringLiteral("tallybuttons/") + logo, s + QStringLiteral("images/") + logo);
  const QString buy = m_store.Theme()->BuyButton()->FileName();
  // The merchant's own buy-button pictures (the user's button folder) come before the shipped ones.
  if (!buy.isEmpty()) copy(kelvo::FindButtonPicture(TButtonKind::BuyButton, buy), s + QStringLiteral("images/") + buy);

  const TProductBriefLayout &brief = *m_store.Theme()->ProductBriefLayout();
  QString rowTemplate = t + QStringLiteral("Products/") + brief.Layout() + QStringLiteral(".tbl");
  // Tries the layout name as written, then in lower case, for file systems that tell case apart.
  if (!QFileInfo::exists(rowTemplate)) rowTemplate = t + QStringLiteral("Products/") + brief.Layout().toLower() + QStringLiteral(".tbl");
  const std::shared_ptr<TRunShared> shared =
      PrepareProductPages(rowTemplate, t + QStringLiteral("Products/brief.htm"), t + QStringLiteral("Products/detailed.htm"));

  // The pages are made by one producer per processor, each taking the next unit of work; this thread is one.
  int threads = m_pageThreads > 0 ? m_pageThreads : QThread::idealThreadCount();
  // At most one thread per unit and at least one, so a run with no units still uses one thread.
  threads = std::max(1, std::min(threads, int(shared->units.size())));
  std::vector<std::unique_ptr<TdmSiteProducer>> producers;
  // Each producer copies the owner's run state and shares the same TRunShared.
  for (int i = 0; i < threads; ++i) producers.push_back(std::unique_ptr<TdmSiteProducer>(new TdmSiteProducer(*this, shared)));
  const auto work = [&shared](TdmSiteProducer *producer) {
    // The first failure's message is kept. Setting stop makes the other threads leave at their
    // next unit or product.
    const auto fail = [&shared](const QString &message) {
      QMutexLocker lock(&shared->failureMutex);
      if (shared->failure.isEmpty()) shared->failure = message;
      shared->stop = true;
    };
    try {
      for (;;) {
        if (shared->stop) break;
        // Takes the next unit index. The loop ends when the indices run past the list or another
        // thread has stopped the run.
        const int i = shared->nextUnit++;
        if (i >= shared->units.size()) break;
        producer->ProduceUnit(shared->units[i]);
      }
    } catch (const TSiteWriteError &e) {
      fail(e.Message());
    } catch (const std::exception &e) {
      fail(QString::fromLocal8Bit(e.what()));
    }
  };
  {
    std::vector<std::thread> pool;
    // Producer 0 runs on this thread; the others each get a thread, and all are joined before
    // going on.
    for (int i = 1; i < threads; ++i) pool.emplace_back(work, producers[i].get());
    work(producers[0].get());
    for (std::thread &th : pool) th.join();
  }
  // The producers are freed before the cache is saved. The cache is saved even after a failure, so
  // pages already written stay recorded as current.
  producers.clear();
  shared->cache->Save();
  // A thread's failure is thrown again here, so GenerateSite shows one error and ends the run.
  if (!shared->failure.isEmpty()) throw TSiteWriteError(shared->failure);

  ProductRowLines.clear();
  // The cart selection decides whether the cart page is written as .asp or .htm.
  const bool asp = m_store.ShoppingCart()->SelectedCart() == 1;
  if (m_cart) m_cart->WriteCartFiles(*this, s);
  ProducePage(t + QStringLiteral("Products/viewcart.htm"), s + QStringLiteral("viewcart") + (asp ? QStringLiteral(".asp") : QStringLiteral(".htm")));
}

// Clears every cache kept from an earlier run, so texts depending on settings or templates changed
// since then are made again.
void TdmSiteProducer::StartRunState() {
  m_pagesWritten = 0;
  m_filesChanged = 0;
  m_templates.clear();
  m_colourTexts.clear();
  m_moneyTexts.clear();
  m_fieldPositions.clear();
  m_customFieldControls.clear();
  m_scriptNumbers.clear();
  m_countries.clear();
  m_countriesRead = false;
  m_memoProduct = 0;
  for (auto &part : m_memo) part.reset();
  m_inUnit = false;
  // The character set is fixed once per run and given to the tree view as well.
  m_charset = PageCharset();
  VBTree.Charset = m_charset;
  // Every run starts from the same page state.
  CustomFieldIndex = 0;
  CustomFieldNameText.clear();
  CustomFieldControlText.clear();
  PriorPageUrl.clear();
  NextPageUrl.clear();
  DetailPageUrl.clear();
  ProductRowLines.clear();
}

bool TdmSiteProducer::GenerateSite(bool cleanFirst, TGenerationProgress *progress) {
  m_progress = progress;
  // m_progress is cleared on every exit, so messages after the run go to the tables' reporter.
  struct ProgressReset {
    TGenerationProgress *&progress;
    ~ProgressReset() { progress = nullptr; }
  } progressReset{m_progress};
  // Run state is reset before the guard sets the running flag.
  StartRunState();
  RunGuard guard(m_tables, m_running);
  const auto warn = [this](const QString &w) { Message(MessageKind::Warning, w); };
  m_siteFolder = AddPathSeparator(m_store.BuiltWebsitePath());
  const QString p = m_programFolder;
  const QString c = m_catalogueFolder;
  const QString s = m_siteFolder;
  LoadPreserved();

  if (!Step(QCoreApplication::translate("TdmSiteProducer", "Clean Up Directory"))) return false;
  // An empty site path or a folder that CheckSiteFolder refuses ends the run before anything is
  // written.
  if (s.isEmpty() || !CheckSiteFolder(c, s, warn)) return false;
  try {
    MakeSiteFolder(s);
    const TIsPreserved preserved = [this](const QString &name) { return IsPreserved(name); };
    // Cleaning keeps the preserved files.
    if (cleanFirst) EmptySiteFolder(s, preserved, warn);

    GiveTreesTheirLook();
    const TTheme &theme = *m_store.Theme();
    // CopyFolderFiles returns the number of files it changed, and that count is added to the run's
    // total.
    m_filesChanged += CopyFolderFiles(p + QStringLiteral("Themes/_Common/treeicons/") + theme.TreeLayout()->TreeIcons(),
                                      s + QStringLiteral("images/"), QStringLiteral("images/"), preserved, warn);

    if (!Step(QCoreApplication::translate("TdmSiteProducer", "Generating Navigation Buttons"))) return false;
    {
      QStringList captions, bases, links, targets;
      const bool asp = m_store.ShoppingCart()->SelectedCart() == 1;
      for (const TableRecord &rec : m_tables.tblAdditionalPages->ReadAll()) {
        if (!FieldValue(rec, "PageEnable").toBool() || !FieldValue(rec, "ButtonItem").toBool()) continue;
        QString link = FieldValue(rec, "URL").toString();
        const QFileInfo fi(link);
        // A button linking to the cart page is pointed at the cart's current page, .asp or .htm.
        if (fi.completeBaseName().toLower() == u"viewcart" || fi.baseName().toLower() == u"viewcart")
          link = asp ? QStringLiteral("viewcart.asp") : QStringLiteral("viewcart.htm");
        captions << FieldValue(rec, "PageName").toString();
        bases << ButtonBaseName(link, s + QStringLiteral("images"));
        links << link;
        // Targets travel as number texts; MakeButtonSet parses them back.
        targets << QString::number(FieldValue(rec, "URLTarget").toInt());
      }
      MakeButtonSet(captions, bases, links, targets, s + QStringLiteral("images/"));
    }

    if (!Step(QCoreApplication::translate("TdmSiteProducer", "Copying and Generating Theme Files"))) return false;
    QString themeDir = theme.Directory();
    // When the theme folder does not exist here, the folder of the same name under the program's
    // Themes is used.
    if (!QFileInfo(themeDir).isDir()) {
      // A catalogue made on another machine: the theme of the same name in this program folder.
      themeDir = p + QStringLiteral("Themes/") + QDir(themeDir).dirName();
    }
    // Theme files are produced recursively with no check of disabled additional pages.
    ProduceFolder(themeDir, s, false, true);

    if (!Step(QCoreApplication::translate("TdmSiteProducer", "Copying required HTML pages"))) return false;
    // Only the catalogue folder's top level is produced, and its disabled additional pages are
    // skipped.
    ProduceFolder(c, s, true, false);

    if (!Step(QCoreApplication::translate("TdmSiteProducer", "Copying required Images"))) return false;
    ProduceFolder(c + QStringLiteral("images"), s + QStringLiteral("images"), false, false);
    // Checks for cancellation before the attachments without announcing a step.
    if (progress && progress->Cancelled()) return false;
    CopyAttachments(s + QStringLiteral("files/"));
    if (!Step(QCoreApplication::translate("TdmSiteProducer", "Generating Product Pages"))) return false;
    GenerateProductPages();
  } catch (const TSiteWriteError &e) {
    // Every later file would fail the same way: one message, and the run ends.
    Message(MessageKind::Error, e.Message());
    return false;
  }
  return true;
}
