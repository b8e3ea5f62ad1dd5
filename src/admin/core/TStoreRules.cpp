/*
 * Small rules shared by the Administration window and the command line. These include checking and
 * normalising the first-page name, joining and splitting META keywords, stripping tree titles, and
 * normalising the server language. They also map between large-picture sizes and their choices,
 * convert layout names between shown and stored forms, and write a promotion's values by type.
 * Every function stands alone and keeps no state.
 */
#include "TStoreRules.h"

#include "TPromotion.h"


namespace kelvo::admin {

QStringList LeadingPageNames() {
  return {QStringLiteral("index.htm"), QStringLiteral("index.html"), QStringLiteral("default.htm"),
          QStringLiteral("default.html")};
}

bool IsLegalLeadingPageName(const QString &name) {
  const QString t = name.trimmed();
  // Trimming only decides whether the name is blank or a dot name. The loop below checks the
  // untrimmed name, so " index.htm" still fails on its leading blank.
  if (t.isEmpty() || t == QLatin1String(".") || t == QLatin1String("..")) return false;
  for (const QChar c : name)
    if (c.isSpace() || QStringLiteral("/\\:*?\"<>|@").contains(c) || c.unicode() < 32) return false;
  return true;
}

QString NormaliseLeadingPageName(const QString &name) {
  // For example, "Index.HTM" becomes "index.htm", while "my page.htm" has a blank and becomes
  // "index.htm".
  return IsLegalLeadingPageName(name) ? name.toLower() : QStringLiteral("index.htm");
}

QString JoinMetaKeywords(const QStringList &keywords) {
  QStringList kept;
  for (const QString &k : keywords)
    if (!k.isEmpty()) kept << k;
  // The cut comes after joining, so the last kept keyword can end partway through. An empty list,
  // or one holding only empty entries, gives "".
  return kept.join(QChar('\r')).left(kMaxMetaKeywordsLength);
}

QStringList SplitMetaKeywords(const QString &stored) {
  QString t = stored;
  // Turning "\r\n" into "\n" first makes each CR-LF pair count as one break before lone carriage
  // returns are turned into line feeds.
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace('\r', '\n');
  return t.split('\n', Qt::SkipEmptyParts);
}

bool IsForbiddenTreeTitleChar(QChar c) { return c == '"' || c == '\'' || c == '/' || c == '\\'; }

QString StripTreeTitle(const QString &title) {
  QString out;
  for (const QChar c : title)
    if (!IsForbiddenTreeTitleChar(c)) out += c;
  return out;
}

int NormaliseServerLanguage(int lcid) {
  // For example, 1033 becomes 3081 and 1028 stays 1028.
  return lcid == kServerLanguageChinese ? kServerLanguageChinese : kServerLanguageEnglish;
}

QSize LargeImageChoiceSize(TLargeImageChoice choice) {
  switch (choice) {
  case liSize360: return {360, 240};
  case liSize480: return {480, 360};
  case liSize640: return {640, 480};
  case liSize800: return {800, 600};
  case liOriginalSize: return {kLargeImageMaxSide, kLargeImageMaxSide};
  case liCustomSize: return {480, 360};
  }
  return {480, 360};
}

TLargeImageChoice LargeImageChoiceFor(int width, int height) {
  // "Custom Size" is left out of the search because its preset, 480 x 360, equals the 480 choice.
  // A stored 480 x 360 therefore opens as liSize480, and 9999 x 9999 opens as liOriginalSize.
  for (TLargeImageChoice c : {liSize360, liSize480, liSize640, liSize800, liOriginalSize})
    if (LargeImageChoiceSize(c) == QSize(width, height)) return c;
  return liCustomSize;
}

QString BriefLayoutShownName(const QString &stored) { return QString(stored).replace('_', ' '); }

QString BriefLayoutStoredName(const QString &shown) { return QString(shown).replace(' ', '_'); }

// The type is written first. A type outside 1 to 5 writes only the type. Type 3, for example,
// writes the spend-over and amount-off values and leaves the stored percentage and items count
// untouched.
void StorePromotion(TPromotion &p, int type, const TPromotionValues &v) {
  p.SetPromotionType(type);
  switch (type) {
  case 1: p.SetPercentage(v.percentage); break;
  case 2:
    p.SetSpendMoreThanAmount(v.spendOver);
    p.SetPercentage(v.percentage);
    break;
  case 3:
    p.SetSpendMoreThanAmount(v.spendOver);
    p.SetAmount(v.amountOff);
    break;
  case 4:
    p.SetPurchaseMoreThanItems(v.itemsOver);
    p.SetPercentage(v.percentage);
    break;
  case 5:
    p.SetAmount(v.amountOff);
    p.SetPurchaseMoreThanItems(v.itemsOver);
    break;
  default: break;
  }
}

} // namespace kelvo::admin
