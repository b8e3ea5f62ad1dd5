#pragma once
// The root of a store's settings: everything about the store that is not a table row. It is kept in the
// catalogue file (NAME.tally) as an object stream; it owns its twelve settings objects.
#include "TCheckoutProcess.h"
#include "TCompanyInfo.h"
#include "TCurrencyInfo.h"
#include "TFreight.h"
#include "TISP.h"
#include "TMetaTags.h"
#include "TProductImage.h"
#include "TPromotion.h"
#include "TShoppingCart.h"
#include "TStreamObject.h"
#include "TTaxation.h"
#include "TTheme.h"

#include <memory>

class TTallyshop_2 : public TStreamObject {
  KELVO_STREAM_CLASS(TTallyshop_2)
public:
  TTallyshop_2();
  ~TTallyshop_2() override;

  // Reads or writes the whole tree (the catalogue file). False on failure, `error` receiving the reason;
  // the caller shows the system's message. Writing is atomic (temporary file, then rename).
  bool LoadSettings(const QString &path, QString *error = nullptr);
  // Texts of an older catalogue file that are not UTF-8 are in the code page of the catalogue's Language.
  int LegacyCodePage() const override;
  bool SaveSettings(const QString &path, QString *error = nullptr) const;

  // The folder the web site is generated into; assigning adds a trailing separator when missing.
  QString BuiltWebsitePath() const { return FBuiltWebsitePath; }
  void SetBuiltWebsitePath(const QString &path);

  // The groups that must be sent to the hosting server again.
  KELVO_PROPERTY(bool, SrvRegistrationDirty, true)
  KELVO_PROPERTY(bool, SrvShoppingCartDirty, true)
  KELVO_PROPERTY(bool, SrvTaxationDirty, true)
  KELVO_PROPERTY(bool, SrvFreightDirty, true)
  KELVO_PROPERTY(bool, SrvPromotionDirty, true)
  KELVO_PROPERTY(bool, SrvWorkflowDirty, true)
  KELVO_PROPERTY(bool, SrvCheckoutProcessDirty, true)
  // Path of the customer-management account file.
  KELVO_PROPERTY(QString, OrderFile)
  // Language (LCID) of the catalogue: user interface, country and state lists, page character set.
  KELVO_PROPERTY(qint32, Language, 0)
  // Language sent to the hosting server (a 16-bit language identifier).
  KELVO_PROPERTY(qint32, ServerLanguage, 0)
  // Kept in the file, not used.
  KELVO_PROPERTY(bool, NavAsImage, true)
  // Title of the web site.
  KELVO_PROPERTY(QString, WWWTitle)
  // File name of the site's first page.
  KELVO_PROPERTY(QString, LeadingPagename, QStringLiteral("index.htm"))

public:
  // The settings objects. Assigning replaces the object (the old one is freed).
  TCompanyInfo *CompanyInfo() const { return m_companyInfo.get(); }
  void SetCompanyInfo(std::unique_ptr<TCompanyInfo> v);
  // The store's own copy of a theme.
  TTheme *Theme() const { return m_theme.get(); }
  void SetTheme(std::unique_ptr<TTheme> v);
  TProductImage *ThumbnailImage() const { return m_thumbnailImage.get(); }
  void SetThumbnailImage(std::unique_ptr<TProductImage> v);
  TProductImage *LargeImage() const { return m_largeImage.get(); }
  void SetLargeImage(std::unique_ptr<TProductImage> v);
  // FTP account of the web space.
  TISP *ISP() const { return m_isp.get(); }
  void SetISP(std::unique_ptr<TISP> v);
  TTaxation *Taxation() const { return m_taxation.get(); }
  void SetTaxation(std::unique_ptr<TTaxation> v);
  TFreight *Freight() const { return m_freight.get(); }
  void SetFreight(std::unique_ptr<TFreight> v);
  TPromotion *Promotion() const { return m_promotion.get(); }
  void SetPromotion(std::unique_ptr<TPromotion> v);
  TCurrencyInfo *CurrencyInfo() const { return m_currencyInfo.get(); }
  void SetCurrencyInfo(std::unique_ptr<TCurrencyInfo> v);
  TCheckoutProcess *CheckoutProcess() const { return m_checkoutProcess.get(); }
  void SetCheckoutProcess(std::unique_ptr<TCheckoutProcess> v);
  TShoppingCart *ShoppingCart() const { return m_shoppingCart.get(); }
  void SetShoppingCart(std::unique_ptr<TShoppingCart> v);
  TMetaTags *MetaTags() const { return m_metaTags.get(); }
  void SetMetaTags(std::unique_ptr<TMetaTags> v);

private:
  QString FBuiltWebsitePath;
  std::unique_ptr<TCompanyInfo> m_companyInfo;
  std::unique_ptr<TTheme> m_theme;
  std::unique_ptr<TProductImage> m_thumbnailImage;
  std::unique_ptr<TProductImage> m_largeImage;
  std::unique_ptr<TISP> m_isp;
  std::unique_ptr<TTaxation> m_taxation;
  std::unique_ptr<TFreight> m_freight;
  std::unique_ptr<TPromotion> m_promotion;
  std::unique_ptr<TCurrencyInfo> m_currencyInfo;
  std::unique_ptr<TCheckoutProcess> m_checkoutProcess;
  std::unique_ptr<TShoppingCart> m_shoppingCart;
  std::unique_ptr<TMetaTags> m_metaTags;
};
