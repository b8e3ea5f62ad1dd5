/*
 * Builds the root of the store's settings with a fresh instance of each of its twelve settings
 * objects. It describes the plain and object properties for streaming and loads or saves the whole
 * tree through TObjectStream. The Object entries give the stream only a getter, so each sub-object
 * is reached through the pointer it returns. The constructor makes every one of those pointers
 * non-null, and the replace setters keep them that way, so callers and the stream can dereference
 * them without checks.
 */
#include "TTallyshop_2.h"

#include "TLanguages.h"

#include "FileHelpers.h"
#include "SystemLocale.h"
#include "TObjectStream.h"

// Language keeps the full system LCID, while ServerLanguage keeps only its low 16 bits. For
// example, an LCID of 0x00020409 gives ServerLanguage 0x0409. Every settings object is created
// here, which is the precondition for all the getters below.
TTallyshop_2::TTallyshop_2()
    : FLanguage(kelvo::SystemDefaultLcid()), FServerLanguage(kelvo::SystemDefaultLcid() & 0xFFFF),
      m_companyInfo(std::make_unique<TCompanyInfo>()), m_theme(std::make_unique<TTheme>()),
      m_thumbnailImage(std::make_unique<TProductImage>(120, 80)),
      m_largeImage(std::make_unique<TProductImage>(640, 480)), m_isp(std::make_unique<TISP>()),
      m_taxation(std::make_unique<TTaxation>()), m_freight(std::make_unique<TFreight>()),
      m_promotion(std::make_unique<TPromotion>()), m_currencyInfo(std::make_unique<TCurrencyInfo>()),
      m_checkoutProcess(std::make_unique<TCheckoutProcess>()), m_shoppingCart(std::make_unique<TShoppingCart>()),
      m_metaTags(std::make_unique<TMetaTags>()) {}

// Defined out of line; the unique_ptr members free every settings object when the root is
// destroyed.
TTallyshop_2::~TTallyshop_2() = default;

const TClassInfo &TTallyshop_2::StaticClassInfo() {
  using C = TTallyshop_2;
  // Built once, on the first call, and shared after that. Plain entries pair a name with a getter
  // and a setter. Object entries pass only a getter, so sub-objects are never assigned as wholes
  // through this table.
  static const TClassInfo info("TTallyshop_2", {
      TPropInfo::Text("BuiltWebsitePath", &C::BuiltWebsitePath, &C::SetBuiltWebsitePath),
      TPropInfo::Boolean("SrvRegistrationDirty", &C::SrvRegistrationDirty, &C::SetSrvRegistrationDirty),
      TPropInfo::Boolean("SrvShoppingCartDirty", &C::SrvShoppingCartDirty, &C::SetSrvShoppingCartDirty),
      TPropInfo::Boolean("SrvTaxationDirty", &C::SrvTaxationDirty, &C::SetSrvTaxationDirty),
      TPropInfo::Boolean("SrvFreightDirty", &C::SrvFreightDirty, &C::SetSrvFreightDirty),
      TPropInfo::Boolean("SrvPromotionDirty", &C::SrvPromotionDirty, &C::SetSrvPromotionDirty),
      TPropInfo::Boolean("SrvWorkflowDirty", &C::SrvWorkflowDirty, &C::SetSrvWorkflowDirty),
      TPropInfo::Boolean("SrvCheckoutProcessDirty", &C::SrvCheckoutProcessDirty, &C::SetSrvCheckoutProcessDirty),
      TPropInfo::Text("OrderFile", &C::OrderFile, &C::SetOrderFile),
      TPropInfo::Integer("Language", &C::Language, &C::SetLanguage),
      TPropInfo::Integer("ServerLanguage", &C::ServerLanguage, &C::SetServerLanguage),
      TPropInfo::Boolean("NavAsImage", &C::NavAsImage, &C::SetNavAsImage),
      TPropInfo::Text("WWWTitle", &C::WWWTitle, &C::SetWWWTitle),
      TPropInfo::Text("LeadingPagename", &C::LeadingPagename, &C::SetLeadingPagename),
      TPropInfo::Object("CompanyInfo", &C::CompanyInfo),
      TPropInfo::Object("Theme", &C::Theme),
      TPropInfo::Object("ThumbnailImage", &C::ThumbnailImage),
      TPropInfo::Object("LargeImage", &C::LargeImage),
      TPropInfo::Object("ISP", &C::ISP),
      TPropInfo::Object("Taxation", &C::Taxation),
      TPropInfo::Object("Freight", &C::Freight),
      TPropInfo::Object("Promotion", &C::Promotion),
      TPropInfo::Object("CurrencyInfo", &C::CurrencyInfo),
      TPropInfo::Object("CheckoutProcess", &C::CheckoutProcess),
      TPropInfo::Object("ShoppingCart", &C::ShoppingCart),
      TPropInfo::Object("MetaTags", &C::MetaTags),
  });
  return info;
}

bool TTallyshop_2::LoadSettings(const QString &path, QString *error) {
  // Reads into this existing object rather than returning a new tree. The result and any text
  // placed in `error` come straight from TObjectStream.
  return TObjectStream::LoadFromFile(path, *this, error);
}

// The code page is looked up from the full Language LCID, not from the truncated ServerLanguage.
int TTallyshop_2::LegacyCodePage() const { return kelvo::LanguageByLcid(Language()).codePage; }

bool TTallyshop_2::SaveSettings(const QString &path, QString *error) const {
  return TObjectStream::SaveToFile(path, *this, error);
}

// The folder is stored with a trailing separator, so later code can append file names directly.
// For example, "out/site" is kept as "out/site" plus a separator.
void TTallyshop_2::SetBuiltWebsitePath(const QString &path) { FBuiltWebsitePath = AddPathSeparator(path); }

// Assigning a settings object replaces the old one; a null object is refused so the tree stays whole.
#define KELVO_REPLACE(Setter, Type, member) \
  void TTallyshop_2::Setter(std::unique_ptr<Type> v) { if (v) member = std::move(v); }
// Each setter takes ownership of the argument, and the unique_ptr assignment frees the previous
// object. Any raw pointer obtained earlier from the matching getter dangles after a successful
// replacement. A null argument is dropped and leaves the current object untouched.
KELVO_REPLACE(SetCompanyInfo, TCompanyInfo, m_companyInfo)
KELVO_REPLACE(SetTheme, TTheme, m_theme)
KELVO_REPLACE(SetThumbnailImage, TProductImage, m_thumbnailImage)
KELVO_REPLACE(SetLargeImage, TProductImage, m_largeImage)
KELVO_REPLACE(SetISP, TISP, m_isp)
KELVO_REPLACE(SetTaxation, TTaxation, m_taxation)
KELVO_REPLACE(SetFreight, TFreight, m_freight)
KELVO_REPLACE(SetPromotion, TPromotion, m_promotion)
KELVO_REPLACE(SetCurrencyInfo, TCurrencyInfo, m_currencyInfo)
KELVO_REPLACE(SetCheckoutProcess, TCheckoutProcess, m_checkoutProcess)
KELVO_REPLACE(SetShoppingCart, TShoppingCart, m_shoppingCart)
KELVO_REPLACE(SetMetaTags, TMetaTags, m_metaTags)
#undef KELVO_REPLACE
