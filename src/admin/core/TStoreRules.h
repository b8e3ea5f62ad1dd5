#pragma once
// The small rules of the Administration window's controls, shared by the window and the command line.
#include <QSize>
#include <QString>
#include <QStringList>

class TPromotion;

namespace kelvo::admin {

// ---- leading page -------------------------------------------------------------------------------------
// Offered names of the site's first page.
QStringList LeadingPageNames();
// A legal first-page name: not empty, no blank, none of / \ : * ? " < > | @, and not "." or "..".
bool IsLegalLeadingPageName(const QString &name);
// Lower-cased; "index.htm" when not legal.
QString NormaliseLeadingPageName(const QString &name);

// ---- META keywords --------------------------------------------------------------------------------------
constexpr int kMaxMetaKeywordsLength = 9999;
// The keywords joined by one carriage return (no line feed, none before or after), cut to 9999 characters.
QString JoinMetaKeywords(const QStringList &keywords);
// Split at line breaks (carriage return, line feed or both); empty lines dropped.
QStringList SplitMetaKeywords(const QString &stored);

// ---- category tree title --------------------------------------------------------------------------------
// The characters the title of the first node cannot hold (they would break the tree script).
bool IsForbiddenTreeTitleChar(QChar c);
QString StripTreeTitle(const QString &title);

// ---- server language ------------------------------------------------------------------------------------
constexpr int kServerLanguageEnglish = 3081;
constexpr int kServerLanguageChinese = 1028;
// 3081 or 1028; any other value becomes 3081.
int NormaliseServerLanguage(int lcid);

// ---- pictures -------------------------------------------------------------------------------------------
constexpr int kThumbnailMinWidth = 50, kThumbnailMaxWidth = 200;
constexpr int kThumbnailMinHeight = 50, kThumbnailMaxHeight = 150;
constexpr int kJpegMinQuality = 10, kJpegMaxQuality = 100;
constexpr int kLargeImageMinSide = 1, kLargeImageMaxSide = 9999;
// A border wider than this would cover a thumbnail; the spins and the command line stay within it.
constexpr int kMaxBorderThickness = 20;

// "Resizing Image Bounds" of the large picture.
enum TLargeImageChoice { liSize360, liSize480, liSize640, liSize800, liOriginalSize, liCustomSize };
// The size a choice sets; "Custom Size" presets 480 x 360.
QSize LargeImageChoiceSize(TLargeImageChoice choice);
// The choice a stored size opens with: one of the first five when it matches exactly, else "Custom Size".
TLargeImageChoice LargeImageChoiceFor(int width, int height);

// ---- brief product layouts --------------------------------------------------------------------------------
// A layout's name as the list shows it (underscores as blanks) and as the store keeps it (blanks as
// underscores).
QString BriefLayoutShownName(const QString &stored);
QString BriefLayoutStoredName(const QString &shown);

// ---- promotions -------------------------------------------------------------------------------------------
constexpr int kPromotionTypeCount = 5;
// The values one promotion type's panel holds.
struct TPromotionValues {
  double percentage = 0; // percent off (types 1, 2, 4)
  double spendOver = 0;  // spend more than (types 2, 3)
  double amountOff = 0;  // fixed amount off (types 3, 5)
  int itemsOver = 0;     // purchase more than (types 4, 5)
};
// Writes the type and only the values that type uses; the other promotion values keep what is stored.
void StorePromotion(TPromotion &promotion, int type, const TPromotionValues &values);

} // namespace kelvo::admin
