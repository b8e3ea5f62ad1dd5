// The generation run of the site producer: folders, buttons, theme and catalogue pages, product pages.
#include "TdmSiteProducer.h"

#include "FileHelpers.h"
#include "TButtonPictures.h"
#include "HtmlColor.h"
#include "SiteEscaping.h"
#include "TPageCodec.h"
#include "TTallyshop_2.h"
#include "TdmTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryFile>

#include <cstdio>
#include <cstring>

using kelvo::MessageKind;
using kelvo::Table;
using kelvo::TableRecord;

namespace {

// Restores a flag of the tables and of the producer when the run leaves, also on errors.
struct RunGuard {
  TdmTables &tables;
  bool oldFlag;
  bool &running;
  RunGuard(TdmTables &t, bool &run) : tables(t), oldFlag(t.SiteGenerationActive), running(run) {
    t.SiteGenerationActive = true;
    running = true;
  }
  ~RunGuard() {
    tables.SiteGenerationActive = oldFlag;
    running = false;
  }
};

// True when every line of the text ends with CR LF (the last one too): as many CRs as LFs, each LF after a CR.
bool EndsEveryLineWithCrLf(const QByteArray &text) {
  const char *const begin = text.constData();
  const char *const end = begin + text.size();
  if (text.size() < 2 || end[-1] != '\n') return false;
  qsizetype lineFeeds = 0, carriageReturns = 0;
  for (const char *p = begin; (p = static_cast<const char *>(memchr(p, '\n', size_t(end - p)))); ++p, ++lineFeeds)
    if (p == begin || p[-1] != '\r') return false;
  for (const char *p = begin; (p = static_cast<const char *>(memchr(p, '\r', size_t(end - p)))); ++p) ++carriageReturns;
  return lineFeeds == carriageReturns;
}

// The text with CR LF, LF and CR line ends all made CR LF, and a last line end added when it has none. Copied
// line by line (the search for line ends is the library's).
QByteArray WithCrLfLineEnds(const QByteArray &text) {
  QByteArray out(text.size() * 2 + 2, Qt::Uninitialized); // at most two bytes for each
  char *to = out.data();
  const auto put = [&to](const char *from, qsizetype n) {
    memcpy(to, from, size_t(n));
    to += n;
  };
  const char *p = text.constData();
  const char *const end = p + text.size();
  while (p < end) {
    const char *lf = static_cast<const char *>(memchr(p, '\n', size_t(end - p)));
    const char *lineEnd = lf ? lf : end;
    if (lf && lineEnd > p && lineEnd[-1] == '\r') --lineEnd; // CR LF
    // A CR alone ends a line too.
    for (const char *cr; (cr = static_cast<const char *>(memchr(p, '\r', size_t(lineEnd - p)))); p = cr + 1) {
      put(p, cr - p);
      put("\r\n", 2);
    }
    put(p, lineEnd - p);
    if (!lf) break;
    put("\r\n", 2);
    p = lf + 1;
  }
  if (to == out.data() || to[-1] != '\n') put("\r\n", 2);
  out.truncate(to - out.data());
  return out;
}

QString Relative(const QString &siteFolder, const QString &path) {
  return path.startsWith(siteFolder) ? path.mid(siteFolder.size()) : QFileInfo(path).fileName();
}
} // namespace

void TdmSiteProducer::Message(MessageKind kind, const QString &text) {
  if (m_progress) m_progress->ShowMessage(kind, text);
  else m_tables.ShowMessage(kind, text);
}

bool TdmSiteProducer::Step(const QString &label) {
  if (m_progress && m_progress->Cancelled()) return false;
  if (m_progress) m_progress->StepStarted(label);
  return true;
}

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

void TdmSiteProducer::LoadPreserved() {
  m_preserved.clear();
  Table *t = m_tables.tblFileManager;
  if (t && t->Active())
    for (const TableRecord &rec : t->ReadAll())
      if (FieldValue(rec, "Preserve").toBool())
        m_preserved.insert(FieldValue(rec, "FileName").toString().replace(u'\\', u'/'));
  m_additionalPageEnabled.clear();
  Table *pages = m_tables.tblAdditionalPages;
  if (pages && pages->Active())
    for (const TableRecord &rec : pages->ReadAll()) {
      const QString url = FieldValue(rec, "URL").toString();
      // The first row with a URL decides.
      if (!m_additionalPageEnabled.contains(url)) m_additionalPageEnabled.insert(url, FieldValue(rec, "PageEnable").toBool());
    }
}

bool TdmSiteProducer::IsPreserved(const QString &relativeName) const {
  return m_preserved.contains(QString(relativeName).replace(u'\\', u'/'));
}

bool TdmSiteProducer::IsDisabledAdditionalPage(const QString &fileName) const {
  auto it = m_additionalPageEnabled.constFind(fileName);
  return it != m_additionalPageEnabled.cend() && !*it;
}

QString TdmSiteProducer::PageFileName(const QString &categoryUrl, int page) {
  if (page <= 1) return categoryUrl;
  const qsizetype slash = std::max(categoryUrl.lastIndexOf(u'/'), categoryUrl.lastIndexOf(u'\\'));
  const qsizetype dot = categoryUrl.lastIndexOf(u'.');
  const bool hasExt = dot > slash;
  const QString base = hasExt ? categoryUrl.left(dot) : categoryUrl;
  const QString ext = hasExt ? categoryUrl.mid(dot) : QString();
  // Pages 2 to 26 take the letters b to z; later pages take "_" and their number, which stays a valid
  // file name on every system.
  if (page <= 26) return base + QChar(char16_t(96 + page)) + ext;
  return base + u'_' + QString::number(page) + ext;
}

void TdmSiteProducer::WritePage(const QString &destination, const QString &text, const QString &charset) {
  // Each line ended by CR LF, the last one too. A page of plain ASCII (nearly every page) is the same in
  // every character set the pages are written in, so it is turned into bytes at once, and its line ends are
  // only rewritten when they are not all CR LF already.
  QByteArray bytes;
  if (QtPrivate::isAscii(QStringView(text))) {
    bytes = text.toLatin1();
    if (!EndsEveryLineWithCrLf(bytes)) bytes = WithCrLfLineEnds(bytes);
  } else {
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (!normal.endsWith(u'\n')) normal += u'\n';
    normal.replace(u'\n', QStringLiteral("\r\n"));
    bytes = TPageCodec::Encode(normal, charset);
  }
  // Written to a temporary file beside the page and renamed over it, so a page is never half written. Pages
  // are made again by the next run, so they are not forced to the disk one by one (that would make a run of
  // ten thousand pages wait for ten thousand disk flushes).
  const QString temp = destination + QStringLiteral(".part~");
  QFile out(temp);
  bool ok = out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size();
  out.close();
  ok = ok && std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(destination).constData()) == 0;
  if (!ok) {
    QFile::remove(temp);
    Message(MessageKind::Error, QCoreApplication::translate("TdmSiteProducer", "The page \"%1\" could not be written: %2").arg(destination, out.errorString()));
  } else {
    ++m_pagesWritten;
  }
}

void TdmSiteProducer::ProducePage(const QString &templatePath, const QString &destination) {
  const QFileInfo dest(destination);
  const QString target = dest.path() + u'/' + dest.fileName().toLower();
  if (IsPreserved(Relative(m_siteFolder, target))) return;
  QString charset;
  const QString text = ProduceFile(templatePath, &charset);
  WritePage(target, text, charset);
}

void TdmSiteProducer::ProduceFolder(const QString &source, const QString &destination, bool checkPages, bool recurse) {
  QDir src(source);
  if (!src.exists()) return;
  const QString dst = AddPathSeparator(destination);
  QDir().mkpath(dst);
  for (const QFileInfo &fi : src.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
    const QString name = fi.fileName();
    if (fi.isDir()) {
      if (recurse && !name.startsWith(u'.')) ProduceFolder(fi.filePath(), dst + name, checkPages, recurse);
      continue;
    }
    const QString lower = name.toLower();
    if (name.endsWith(QLatin1String(".htm"))) {
      if (name == u"index.htm") {
        ProducePage(fi.filePath(), dst + m_store.LeadingPagename());
        continue;
      }
      if (checkPages && IsDisabledAdditionalPage(name)) continue;
      ProducePage(fi.filePath(), dst + lower);
      continue;
    }
    if (IsPreserved(Relative(m_siteFolder, dst + lower))) continue;
    if (lower.endsWith(QLatin1String(".tbl")) || lower.endsWith(QLatin1String(".tally")) || name == u"settings.ini" ||
        name == u"preview.bmp" || IsDisabledAdditionalPage(name))
      continue;
    const QString target = dst + lower;
    if (!DeleteFileWaiting(target, [this](const QString &w) { Message(MessageKind::Warning, w); })) continue;
    if (!QFile::copy(fi.filePath(), target))
      Message(MessageKind::Warning, QCoreApplication::translate("TdmSiteProducer", "Error copying file \"%1\".").arg(fi.filePath()));
  }
}

QString TdmSiteProducer::ButtonBaseName(const QString &link, const QString &imageFolder) const {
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
  if (!clean.isEmpty()) return clean;
  QTemporaryFile temp(AddPathSeparator(imageFolder) + QStringLiteral("butXXXXXX"));
  temp.setAutoRemove(false);
  if (temp.open()) return QFileInfo(temp.fileName()).fileName();
  return QStringLiteral("but");
}

void TdmSiteProducer::MakeButtonSet(const QStringList &captions, const QStringList &baseNames, const QStringList &links,
                                    const QStringList &targets, const QString &imageFolder) {
  const QString f = AddPathSeparator(imageFolder);
  QDir().mkpath(f);
  BodyLines.clear();
  ButtonSetLines.clear();
  RolloverLines.clear();
  ButtonSetLines << QStringLiteral("<table width=\"1\" border=\"0\">\r\n");
  const auto safeUnique = [&](const QString &fileName) {
    QString name = fileName.toLower();
    for (QChar &c : name)
      if (QStringLiteral(" /\\:*?\"<>|").contains(c)) c = u'_';
    const qsizetype dot = name.lastIndexOf(u'.');
    QString stem = dot >= 0 ? name.left(dot) : name;
    const QString ext = dot >= 0 ? name.mid(dot) : QString();
    while (QFileInfo::exists(f + stem + ext)) stem += u'&';
    return stem + ext;
  };
  const TTheme &theme = *m_store.Theme();
  const TButtonLook off = ButtonLook(*theme.OffThemeButton());
  const TButtonLook on = ButtonLook(*theme.OnThemeButton());
  ButtonSetLines << QStringLiteral("<tr>\r\n");
  for (qsizetype i = 0; i < captions.size(); ++i) {
    const QString base = baseNames.value(i);
    const QString offName = safeUnique(base + QStringLiteral("_off.gif"));
    RenderButton(f + offName, captions[i], off);
    const QString onName = safeUnique(base + QStringLiteral("_on.gif"));
    RenderButton(f + onName, captions[i], on);
    const quint32 random = QRandomGenerator::global()->bounded(10001u, 0xD4A50FFFu);
    QString image;
    const QString withoutBlanks = QString(base).remove(u' ');
    for (QChar c : withoutBlanks)
      image += (c.isLetterOrNumber() || c == u'_' || c == u'-') ? c : QChar(u'_');
    const QString fileOn = QStringLiteral("images/") + onName;
    const QString fileOff = QStringLiteral("images/") + offName;
    BodyLines << QStringLiteral("onLoad=\"MM_preloadImages('") + HtmlEscape(EscapeScriptText(fileOn)) + QStringLiteral("','#") +
                     QString::number(random) + QStringLiteral("')\" ");
    bool ok = false;
    const int target = targets.value(i).toInt(&ok);
    const QString link = QStringLiteral("<a href=\"") + AttributeEscape(links.value(i)) + QStringLiteral("\" Target=\"") +
                         TargetName(ok ? target : -1) +
                         QStringLiteral("\" onMouseOut=\"MM_swapImgRestore()\" onMouseOver=\"MM_swapImage('document.") + image +
                         QStringLiteral("','document.") + image + QStringLiteral("','") + HtmlEscape(EscapeScriptText(fileOn)) +
                         QStringLiteral("','#") + QString::number(random) + QStringLiteral("')\"><img name=\"") + image +
                         QStringLiteral("\" border=\"0\" src=\"") + AttributeEscape(fileOff) + QStringLiteral("\" alt=\"") +
                         HtmlEscape(captions[i]) + QStringLiteral("\"></a>");
    ButtonSetLines << QStringLiteral("<td>\r\n") << link + QStringLiteral("\r\n") << QStringLiteral("</td>\r\n");
  }
  ButtonSetLines << QStringLiteral("</tr>\r\n") << QStringLiteral("</table>\r\n");
  QFile rollover(m_programFolder + QStringLiteral("Themes/_Common/javascript/rollover.js"));
  RolloverLines << QStringLiteral("<script language=\"JavaScript\">\r\n<!--\r\n");
  if (rollover.open(QIODevice::ReadOnly)) RolloverLines << QString::fromUtf8(rollover.readAll());
  RolloverLines << QStringLiteral("//-->\r\n</script>\r\n");
}

void TdmSiteProducer::CopyAttachments(const QString &folder) {
  const QString d = AddPathSeparator(folder);
  QDir().mkpath(d);
  Table *t = m_tables.tblAttachments;
  if (!t || !t->Active()) return;
  const bool wasFiltered = t->Filtered();
  t->DisableControls();
  t->SetFiltered(false);
  const QList<TableRecord> rows = t->ReadAll();
  for (const TableRecord &rec : rows) {
    const QString file = FieldValue(rec, "Filename").toString();
    const QString type = FieldValue(rec, "FileType").toString();
    // Links to web addresses have no file to copy; they are linked as they are.
    if (type.compare(QLatin1String("URL"), Qt::CaseInsensitive) == 0 || file.contains(QLatin1String("://"))) continue;
    const QFileInfo fi(file);
    if (file.isEmpty() || !fi.isFile()) {
      Message(MessageKind::Error,
              QCoreApplication::translate("TdmSiteProducer", "An Attached Product File '%1' can not be located.\r\nPlease ensure that the path is correct.").arg(file));
      continue;
    }
    const QString target = d + fi.fileName();
    QFile::remove(target);
    if (!QFile::copy(file, target))
      Message(MessageKind::Error, QCoreApplication::translate("TdmSiteProducer", "An error occurred while copying the Attached Product File '%1'").arg(file));
  }
  t->SetFiltered(wasFiltered);
  t->EnableControls();
}

void TdmSiteProducer::GenerateProductPages() {
  const QString t = m_programFolder + QStringLiteral("Themes/_Common/");
  const QString s = m_siteFolder;
  ProductRowLines.clear();
  const QString logo = QStringLiteral("tallybut%1.gif").arg(m_store.Language() == 1028 ? QStringLiteral("_cht") : QString());
  QDir().mkpath(s + QStringLiteral("images"));
  const auto copy = [&](const QString &from, const QString &to) {
    if (!QFileInfo::exists(from) || IsPreserved(Relative(s, to))) return;
    QFile::remove(to);
    QFile::copy(from, to);
  };
  copy(t + QStringLiteral("tallybuttons/") + logo, s + QStringLiteral("images/") + logo);
  const QString buy = m_store.Theme()->BuyButton()->FileName();
  // The merchant's own buy-button pictures (the user's button folder) come before the shipped ones.
  if (!buy.isEmpty()) copy(kelvo::FindButtonPicture(TButtonKind::BuyButton, buy), s + QStringLiteral("images/") + buy);
  int detailCounter = 0;

  const TProductBriefLayout &brief = *m_store.Theme()->ProductBriefLayout();
  const bool detailPages = m_store.Theme()->ProductDetailedLayout()->ShowDetailedPages();
  // Fewer than one product per page would never finish a page.
  const int perPage = std::max(1, int(brief.ProductsPerPageCount()));
  const QString briefTemplate = t + QStringLiteral("Products/brief.htm");
  const QString detailTemplate = t + QStringLiteral("Products/detailed.htm");
  QString rowTemplate = t + QStringLiteral("Products/") + brief.Layout() + QStringLiteral(".tbl");
  if (!QFileInfo::exists(rowTemplate)) rowTemplate = t + QStringLiteral("Products/") + brief.Layout().toLower() + QStringLiteral(".tbl");

  Table &categories = *m_tables.tblCategories;
  Table &products = *m_tables.tblProducts;
  const qint64 remembered = categories.RowId();
  categories.DisableControls();
  products.DisableControls();
  struct Resume {
    Table &c, &p;
    qint64 row;
    ~Resume() {
      if (row) c.GotoRowId(row);
      c.EnableControls();
      p.EnableControls();
    }
  } resume{categories, products, remembered};

  categories.First();
  while (!categories.Eof()) {
    if (FieldValue(categories, "NodeType").toInt() == 0) {
      const QString url = FieldValue(categories, "URL").toString();
      int page = 0;
      int processed = 0;
      QString current;
      PriorPageUrl.clear();
      NextPageUrl.clear();
      ProductRowLines.clear();
      products.First();
      const int count = products.RecordCount();
      if (count == 0) ProducePage(briefTemplate, s + url);
      while (!products.IsEmpty() && !products.Eof()) {
        NextPageUrl.clear();
        ProductRowLines.clear();
        for (int k = 0; k < perPage; ++k) {
          if (detailPages) {
            ++detailCounter;
            const QString name = QStringLiteral("detailed") + QString::number(detailCounter) + QStringLiteral(".htm");
            ProducePage(detailTemplate, s + name);
            DetailPageUrl = name;
          }
          ProductRowLines << ProduceFile(rowTemplate);
          ++processed;
          products.Next();
          if (products.Eof()) break;
        }
        ++page;
        if (perPage >= count) {
          ProducePage(briefTemplate, s + url);
        } else {
          PriorPageUrl = current;
          current = PageFileName(url, page);
          if (processed < count) NextPageUrl = PageFileName(url, page + 1);
          ProducePage(briefTemplate, s + current);
        }
      }
    }
    categories.Next();
  }
  ProductRowLines.clear();
  const bool asp = m_store.ShoppingCart()->SelectedCart() == 1;
  if (m_cart) m_cart->WriteCartFiles(*this, s);
  ProducePage(t + QStringLiteral("Products/viewcart.htm"), s + QStringLiteral("viewcart") + (asp ? QStringLiteral(".asp") : QStringLiteral(".htm")));
}

bool TdmSiteProducer::GenerateSite(bool cleanFirst, TGenerationProgress *progress) {
  m_progress = progress;
  m_pagesWritten = 0;
  m_templates.clear();
  m_colourTexts.clear();
  m_moneyTexts.clear();
  m_fieldPositions.clear();
  m_customFieldControls.clear();
  m_scriptNumbers.clear();
  m_memoProduct = 0;
  RunGuard guard(m_tables, m_running);
  const auto warn = [this](const QString &w) { Message(MessageKind::Warning, w); };
  m_siteFolder = AddPathSeparator(m_store.BuiltWebsitePath());
  const QString p = m_programFolder;
  const QString c = m_catalogueFolder;
  const QString s = m_siteFolder;
  LoadPreserved();

  if (!Step(QCoreApplication::translate("TdmSiteProducer", "Clean Up Directory"))) return false;
  if (s.isEmpty() || !CheckSiteFolder(c, s, warn)) return false;
  QDir().mkpath(s);
  const TIsPreserved preserved = [this](const QString &name) { return IsPreserved(name); };
  if (cleanFirst) EmptySiteFolder(s, preserved, warn);

  GiveTreesTheirLook();
  const TTheme &theme = *m_store.Theme();
  CopyFolderFiles(p + QStringLiteral("Themes/_Common/treeicons/") + theme.TreeLayout()->TreeIcons(), s + QStringLiteral("images/"),
                  QStringLiteral("images/"), preserved, warn);

  if (!Step(QCoreApplication::translate("TdmSiteProducer", "Generating Navigation Buttons"))) return false;
  {
    QStringList captions, bases, links, targets;
    const bool asp = m_store.ShoppingCart()->SelectedCart() == 1;
    for (const TableRecord &rec : m_tables.tblAdditionalPages->ReadAll()) {
      if (!FieldValue(rec, "PageEnable").toBool() || !FieldValue(rec, "ButtonItem").toBool()) continue;
      QString link = FieldValue(rec, "URL").toString();
      const QFileInfo fi(link);
      if (fi.completeBaseName().toLower() == u"viewcart" || fi.baseName().toLower() == u"viewcart")
        link = asp ? QStringLiteral("viewcart.asp") : QStringLiteral("viewcart.htm");
      captions << FieldValue(rec, "PageName").toString();
      bases << ButtonBaseName(link, s + QStringLiteral("images"));
      links << link;
      targets << QString::number(FieldValue(rec, "URLTarget").toInt());
    }
    MakeButtonSet(captions, bases, links, targets, s + QStringLiteral("images/"));
  }

  if (!Step(QCoreApplication::translate("TdmSiteProducer", "Copying and Generating Theme Files"))) return false;
  QString themeDir = theme.Directory();
  if (!QFileInfo(themeDir).isDir()) {
    // A catalogue made on another machine: the theme of the same name in this program folder.
    themeDir = p + QStringLiteral("Themes/") + QDir(themeDir).dirName();
  }
  ProduceFolder(themeDir, s, false, true);

  if (!Step(QCoreApplication::translate("TdmSiteProducer", "Copying required HTML pages"))) return false;
  ProduceFolder(c, s, true, false);

  if (!Step(QCoreApplication::translate("TdmSiteProducer", "Copying required Images"))) return false;
  ProduceFolder(c + QStringLiteral("images"), s + QStringLiteral("images"), false, false);
  if (progress && progress->Cancelled()) return false;
  CopyAttachments(s + QStringLiteral("files/"));
  if (!Step(QCoreApplication::translate("TdmSiteProducer", "Generating Product Pages"))) return false;
  GenerateProductPages();
  m_progress = nullptr;
  return true;
}
