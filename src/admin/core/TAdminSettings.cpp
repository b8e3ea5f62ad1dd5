/*
 * Implements TAdminSettings, which edits a private copy of the store. Set and SetSecret find a
 * setting by path, parse the text, check and normalise the value in CheckValue, and write it in
 * Assign. Assign turns on the server page marker only when the stored value really changed. Apply
 * normalises the copy, writes the markers into its server flags and copies it into the store.
 * Theme lookups go through a themes manager that is built on first use from the program folder.
 */
#include "TAdminSettings.h"

#include "EmailCheck.h"
#include "TButtonPictures.h"
#include "TLanguages.h"
#include "TLayoutLists.h"
#include "TLookupLists.h"
#include "TPaymentMethods.h"
#include "TStoreRules.h"
#include "TTallyEncrypt.h"
#include "TTallyshop_2.h"
#include "TThemesManager.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>
#include <optional>

namespace kelvo::admin {
namespace {

// Translations use the "TAdminSettings" context, unlike the "TfrmAdmin" captions of the pages.
QString tr(const char *text) { return QCoreApplication::translate("TAdminSettings", text); }

// The range of a control, for numbers; reals are rounded to `decimals` first when it is not negative.
struct TRange {
  const char *path;
  double min, max;
  // A negative value means the entered number is range-checked without rounding.
  int decimals = -1;
};

constexpr double kMaxMoney = 1e9;

// Paths are matched exactly against canonical setting paths, so a path spelled differently here
// gets no range check at all. A path found here skips every special check further down in
// CheckValue.
const TRange kRanges[] = {
    {"ThumbnailImage.Width", kThumbnailMinWidth, kThumbnailMaxWidth},
    {"ThumbnailImage.Height", kThumbnailMinHeight, kThumbnailMaxHeight},
    {"ThumbnailImage.JPGFileCompression", kJpegMinQuality, kJpegMaxQuality},
    {"ThumbnailImage.ThicknessBorder", 0, kMaxBorderThickness},
    {"LargeImage.Width", kLargeImageMinSide, kLargeImageMaxSide},
    {"LargeImage.Height", kLargeImageMinSide, kLargeImageMaxSide},
    {"LargeImage.JPGFileCompression", kJpegMinQuality, kJpegMaxQuality},
    {"LargeImage.ThicknessBorder", 0, kMaxBorderThickness},
    {"Theme.Frame1.Border", 0, 9999},
    {"Theme.Frame1.Height", 0, 9999},
    {"Theme.Frame1.Width", 0, 9999},
    {"Theme.Frame2.Border", 0, 9999},
    {"Theme.Frame2.Height", 0, 9999},
    {"Theme.Frame2.Width", 0, 9999},
    {"Theme.Frame3.Border", 0, 9999},
    {"Theme.Frame3.Height", 0, 9999},
    {"Theme.Frame3.Width", 0, 9999},
    {"Theme.TreeLayout.FontSize", 1, 3},
    {"Theme.OffThemeButton.Angle", 0, 359},
    {"Theme.OnThemeButton.Angle", 0, 359},
    {"Theme.OffThemeButton.Font.Size", 1, 200},
    {"Theme.OnThemeButton.Font.Size", 1, 200},
    {"Theme.ProductBriefLayout.ProductsPerPageCount", 1, 99999},
    {"Theme.ProductBriefLayout.Width", 0, 9999},
    {"Theme.ProductDetailedLayout.Layout", 0, 2},
    {"Freight.FreightMode", 1, 5},
    {"Freight.Local", 0, kMaxMoney},
    {"Freight.Domestic", 0, kMaxMoney},
    {"Freight.International", 0, kMaxMoney},
    {"Taxation.DomesticFreightTax", 0, 100, 2},
    {"Taxation.InternationalFreightTax", 0, 100, 2},
    {"Promotion.PromotionType", 1, kPromotionTypeCount},
    {"Promotion.Percentage", 0, 100, 3},
    {"Promotion.SpendMoreThanAmount", 0, kMaxMoney},
    {"Promotion.Amount", 0, kMaxMoney},
    {"Promotion.PurchaseMoreThanItems", 0, std::numeric_limits<qint32>::max()},
    {"ShoppingCart.SelectedCart", 0, 1},
    {"CompanyInfo.WeightMeasurement", 0, 2},
};

// Returns a pointer into the static table, which stays valid for the whole run; null means the
// path has no numeric range.
const TRange *rangeOf(const QString &path) {
  for (const TRange &r : kRanges)
    if (path == QLatin1String(r.path)) return &r;
  return nullptr;
}

// These settings are never shown in Lines or Line and can only be changed through SetSecret.
const char *const kSecrets[] = {"ISP.Password", "ShoppingCart.Silkera_Password"};

// Both theme button pictures share one kind and the buy button has its own; any other path is not
// a picture setting.
std::optional<TButtonKind> buttonKindOf(const QString &path) {
  if (path == QLatin1String("Theme.OffThemeButton.Filename") || path == QLatin1String("Theme.OnThemeButton.Filename"))
    return TButtonKind::ThemeButton;
  if (path == QLatin1String("Theme.BuyButton.FileName")) return TButtonKind::BuyButton;
  return std::nullopt;
}

// Twelve significant digits print the range limits without an exponent: 1e9 appears as
// "1000000000".
QString formatNumber(double v) { return QString::number(v, 'g', 12); }

} // namespace

// The edited copy starts as a full copy of the store. Each marker i mirrors the flag of page
// kFirstServerPage + i, so the markers start where the store left them.
TAdminSettings::TAdminSettings(TTallyshop_2 &store, TContext context)
    : m_store(store), m_context(std::move(context)), m_edited(std::make_unique<TTallyshop_2>()) {
  m_edited->CopyFrom(store);
  for (int i = 0; i < kServerPageCount; ++i) m_markers[i] = ServerFlag(store, kFirstServerPage + i);
}

TAdminSettings::~TAdminSettings() = default;

// Any page outside the server range reads as unmarked.
bool TAdminSettings::Marker(int page) const { return IsServerPage(page) && m_markers[page - kFirstServerPage]; }

void TAdminSettings::SetMarker(int page, bool on) {
  // Ignoring pages outside the server range lets Assign pass ServerPageOf's -1 straight through.
  if (IsServerPage(page)) m_markers[page - kFirstServerPage] = on;
}

// The two ShoppingCart display settings belong to no server page, so changing them marks nothing.
int TAdminSettings::ServerPageOf(const QString &path) {
  if (path == QLatin1String("ServerLanguage") || path.startsWith(QLatin1String("CompanyInfo.")))
    return pgMerchantRegistration;
  if (path.startsWith(QLatin1String("ShoppingCart.")))
    return path == QLatin1String("ShoppingCart.DisplayIntPrice") || path == QLatin1String("ShoppingCart.DisplayQtyBox")
               ? -1
               : pgShoppingCart;
  if (path.startsWith(QLatin1String("Taxation."))) return pgTaxation;
  if (path.startsWith(QLatin1String("Freight."))) return pgFreight;
  if (path.startsWith(QLatin1String("Promotion."))) return pgPromotions;
  if (path.startsWith(QLatin1String("CheckoutProcess."))) return pgCheckoutProcess;
  return -1;
}

void TAdminSettings::ChooseTheme(const TTheme &theme) { m_edited->Theme()->CopyFrom(theme); }

// Each line rewrites one setting through the same helper CheckValue uses, so values that came from
// the controls end up in the same form as values given by path. The border thickness of both
// images is clamped to 0 through kMaxBorderThickness.
void TAdminSettings::Normalise(TTallyshop_2 &s) {
  s.SetLeadingPagename(NormaliseLeadingPageName(s.LeadingPagename()));
  s.MetaTags()->SetMetaKeyWords(JoinMetaKeywords(SplitMetaKeywords(s.MetaTags()->MetaKeyWords())));
  s.SetServerLanguage(NormaliseServerLanguage(s.ServerLanguage()));
  s.Theme()->TreeLayout()->SetTitle(StripTreeTitle(s.Theme()->TreeLayout()->Title()));
  s.ShoppingCart()->SetListAcceptedCC(CardCodes(s.ShoppingCart()->ListAcceptedCC()));
  for (TProductImage *image : {s.ThumbnailImage(), s.LargeImage()})
    image->SetThicknessBorder(std::clamp(image->ThicknessBorder(), 0, kMaxBorderThickness));
}

// The edited copy is normalised in place, so it stays identical to the store afterwards. The flags
// are written into the copy before CopyFrom so that they reach the store together with the
// settings.
void TAdminSettings::Apply() {
  Normalise(*m_edited);
  for (int i = 0; i < kServerPageCount; ++i) SetServerFlag(*m_edited, kFirstServerPage + i, m_markers[i]);
  m_store.CopyFrom(*m_edited);
}

// Writing both objects keeps a later Apply from replacing the store's ID with the copy's older
// one.
void TAdminSettings::TakeRegistrationID(const QString &id) {
  m_store.CompanyInfo()->SetRegistrationID(id);
  m_edited->CompanyInfo()->SetRegistrationID(id);
}

bool TAdminSettings::IsSecret(const QString &path) {
  for (const char *s : kSecrets)
    if (path == QLatin1String(s)) return true;
  return false;
}

// A secret shows "(set)" when it holds anything and stays empty otherwise, so the listing reveals
// only whether it is set.
QStringList TAdminSettings::Lines() {
  QStringList out;
  for (const TSettingRef &ref : AllSettings(*m_edited)) {
    const QString value = FormatSetting(ref);
    out << ref.path + '=' + (IsSecret(ref.path) ? (value.isEmpty() ? QString() : QStringLiteral("(set)")) : value);
  }
  return out;
}

QString TAdminSettings::Line(const QString &path) {
  const TSettingRef ref = FindSetting(*m_edited, path);
  if (!ref.IsValid()) return {};
  const QString value = FormatSetting(ref);
  return ref.path + '=' + (IsSecret(ref.path) ? (value.isEmpty() ? QString() : QStringLiteral("(set)")) : value);
}

// The manager is built only on first use, because reading the installed themes is needed only for
// theme names.
TThemesManager &TAdminSettings::Themes() {
  if (!m_themes) m_themes = std::make_unique<TThemesManager>(m_context.programFolder);
  return *m_themes;
}

// The name is trimmed and compared without letter case; the first installed theme that matches is
// returned.
const TTheme *TAdminSettings::InstalledTheme(const QString &name) {
  for (int i = 0; i < Themes().Count(); ++i)
    if (Themes().Theme(i)->Name().compare(name.trimmed(), Qt::CaseInsensitive) == 0) return Themes().Theme(i);
  return nullptr;
}

// The steps run in a fixed order: find the path, refuse secrets, handle the theme name on its own,
// parse, then check and normalise, and only then assign. Every refusal returns before Assign, so a
// refused value leaves the edited copy untouched.
TSetResult TAdminSettings::Set(const QString &path, const QString &text, QString *error) {
  const TSettingRef ref = FindSetting(*m_edited, path);
  if (!ref.IsValid()) {
    if (error) *error = tr("Unknown setting %1.").arg(path);
    return TSetResult::UnknownPath;
  }
  if (IsSecret(ref.path)) {
    if (error) *error = tr("%1 is a secret: give it with set-secret, which reads it from standard input.").arg(ref.path);
    return TSetResult::Secret;
  }
  // The theme name does not go through Parse, CheckValue or Assign: the whole theme is copied in,
  // and no marker changes.
  if (ref.path == QLatin1String("Theme.Name")) {
    const TTheme *theme = InstalledTheme(UnescapeText(text));
    if (!theme) {
      QStringList names;
      for (int i = 0; i < Themes().Count(); ++i) names << Themes().Theme(i)->Name();
      if (error) *error = tr("There is no installed theme named '%1' (installed: %2).").arg(text, names.join(", "));
      return TSetResult::OutOfRange;
    }
    ChooseTheme(*theme);
    return TSetResult::Ok;
  }
  QVariant value;
  QString why;
  // A parse failure reports WrongType, with ParseSetting's own reason after the path.
  if (!ParseSetting(ref, text, &value, &why)) {
    if (error) *error = ref.path + ": " + why;
    return TSetResult::WrongType;
  }
  // CheckValue may rewrite `value`, for example by rounding, normalising or importing a picture,
  // so Assign stores the rewritten value.
  const TSetResult checked = CheckValue(ref, value, &why);
  if (checked != TSetResult::Ok) {
    if (error) *error = ref.path + ": " + why;
    return checked;
  }
  return Assign(ref, value);
}

TSetResult TAdminSettings::SetSecret(const QString &path, const QString &secret, QString *error) {
  const TSettingRef ref = FindSetting(*m_edited, path);
  if (!ref.IsValid()) {
    if (error) *error = tr("Unknown setting %1.").arg(path);
    return TSetResult::UnknownPath;
  }
  if (!IsSecret(ref.path)) {
    if (error) *error = tr("%1 is not a secret: give it with set.").arg(ref.path);
    return TSetResult::NotSecret;
  }
  QString value = secret;
  // Only the FTP password is scrambled; any other secret is stored exactly as given.
  if (ref.path == QLatin1String("ISP.Password")) value = TTallyEncrypt().ScrambleText(secret);
  return Assign(ref, value);
}

// The value is read before and after the write, so giving a setting the value it already has
// leaves the marker as it was.
TSetResult TAdminSettings::Assign(const TSettingRef &ref, const QVariant &value) {
  const QVariant before = SettingValue(ref);
  AssignSetting(ref, value);
  if (SettingValue(ref) != before) SetMarker(ServerPageOf(ref.path), true);
  return TSetResult::Ok;
}

TSetResult TAdminSettings::CheckValue(const TSettingRef &ref, QVariant &value, QString *error) {
  auto refuse = [&](const QString &why) {
    if (error) *error = why;
    return TSetResult::OutOfRange;
  };
  const QString &path = ref.path;

  // Reals with a decimals count are rounded before the range test. For example, a freight tax of
  // 12.3456 with 2 decimals becomes round(1234.56)/100 = 12.35, and 100.004 becomes 100, which
  // passes.
  if (const TRange *r = rangeOf(path)) {
    double v = value.toDouble();
    if (r->decimals >= 0) {
      const double scale = std::pow(10.0, r->decimals);
      v = std::round(v * scale) / scale;
      value = v;
    }
    if (v < r->min || v > r->max)
      return refuse(tr("%1 is outside %2 to %3.").arg(FormatValue(ref, value), formatNumber(r->min), formatNumber(r->max)));
    return TSetResult::Ok;
  }

  if (path == QLatin1String("LeadingPagename")) {
    value = NormaliseLeadingPageName(value.toString());
  } else if (path == QLatin1String("MetaTags.MetaKeyWords")) {
    value = JoinMetaKeywords(SplitMetaKeywords(value.toString()));
  } else if (path == QLatin1String("Theme.TreeLayout.Title")) {
    value = StripTreeTitle(value.toString());
  } else if (path == QLatin1String("ServerLanguage")) {
    // Only the two language codes are accepted.
    const int v = value.toInt();
    if (v != kServerLanguageEnglish && v != kServerLanguageChinese)
      return refuse(tr("the server language is %1 (English) or %2 (Chinese Traditional).")
                        .arg(kServerLanguageEnglish)
                        .arg(kServerLanguageChinese));
  } else if (path == QLatin1String("Language")) {
    // An lcid of 0 from LanguageByLcid means the language is unknown.
    if (kelvo::LanguageByLcid(value.toInt()).lcid == 0) return refuse(tr("%1 is not a known language.").arg(value.toInt()));
  } else if (path == QLatin1String("CompanyInfo.RegistrationID")) {
    for (const QChar c : value.toString())
      if (c < '0' || c > '9') return refuse(tr("the merchant ID holds digits only."));
  } else if (path == QLatin1String("CompanyInfo.Email")) {
    QString warning;
    if (!value.toString().isEmpty() && !IsValidEmail(value.toString(), &warning)) return refuse(warning);
  } else if (path == QLatin1String("CompanyInfo.Country")) {
    const int v = value.toInt();
    // -1 stands for no country. The country is checked against the edited copy's catalogue
    // language, and all lookup checks are skipped when no lookups were given.
    if (v != -1 && m_context.lookups && !m_context.lookups->HasCountry(m_edited->Language(), v))
      return refuse(tr("there is no country %1 in the catalogue's language.").arg(v));
  } else if (path == QLatin1String("CompanyInfo.State")) {
    const int v = value.toInt();
    // The state is checked against the country already in the edited copy, so a new country must
    // be set before its state.
    const int country = m_edited->CompanyInfo()->Country();
    if (v != 0 && m_context.lookups && !m_context.lookups->HasState(m_edited->Language(), country, v))
      return refuse(tr("there is no state %1 in country %2.").arg(v).arg(country));
  } else if (path == QLatin1String("CompanyInfo.CurrencyUnit")) {
    const int v = value.toInt();
    if (v != -1 && m_context.lookups && !m_context.lookups->HasCurrency(v))
      return refuse(tr("there is no currency %1.").arg(v));
  } else if (path == QLatin1String("ShoppingCart.ListAcceptedCC")) {
    QStringList names;
    for (const TCardType &c : CardTypes()) names << QLatin1String(c.code);
    // Every entry must name a known card before any of them is converted, so one bad entry refuses
    // the whole list.
    for (const QString &card : value.toStringList())
      if (CardCode(card).isEmpty())
        return refuse(tr("'%1' is not one of the cards %2.").arg(card, names.join(", ")));
    value = CardCodes(value.toStringList());
  } else if (path == QLatin1String("Theme.ProductBriefLayout.Layout")) {
    const QString stored = BriefLayoutStoredName(value.toString());
    const QStringList layouts = BriefLayouts(m_context.programFolder);
    // An empty stored name is accepted. Otherwise its shown name must be one of the layouts in the
    // program folder, and the stored form is what gets saved.
    if (!stored.isEmpty() && !layouts.contains(BriefLayoutShownName(stored)))
      return refuse(tr("'%1' is not one of the layouts %2.").arg(value.toString(), layouts.join(", ")));
    value = stored;
  } else if (path == QLatin1String("Theme.TreeLayout.TreeIcons")) {
    const QStringList sets = TreeIconSets(m_context.programFolder);
    // The icon set must match a name in the program folder exactly, including letter case.
    if (!sets.contains(value.toString()))
      return refuse(tr("'%1' is not one of the icon sets %2.").arg(value.toString(), sets.join(", ")));
  } else if (const auto kind = buttonKindOf(path)) {
    const QString name = value.toString();
    // A name with a folder separator is a file to import, and the name it gets in the button
    // folder is stored. A bare name must already exist as a button picture, and an empty name is
    // allowed.
    if (name.contains('/') || name.contains('\\')) {
      QString why;
      const QString taken = ImportButtonPicture(*kind, name, &why);
      if (taken.isEmpty()) return refuse(tr("the picture '%1' could not be taken.").arg(name));
      value = taken;
    } else if (!name.isEmpty() && FindButtonPicture(*kind, name).isEmpty()) {
      return refuse(tr("there is no button picture '%1'; give the picture file with its folder to add it.").arg(name));
    }
  }
  return TSetResult::Ok;
}

} // namespace kelvo::admin
