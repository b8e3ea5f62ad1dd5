#pragma once
// The nineteen pages of the Administration window, in stack order, with their groups, and the seven server
// pages: the store flag that keeps each page's needs-server-update marker and the request groups its
// "Update Server" button sends.
#include <QList>
#include <QString>

class TTallyshop_2;

namespace kelvo::admin {

enum TAdminPageIndex {
  pgSelectTheme,
  pgThemeProperties,
  pgCategoryProperties,
  pgThemeButtons,
  pgBriefLayout,
  pgDetailedLayout,
  pgAdditionalPages,
  pgMetaTags,
  pgProperties,
  pgThumbnailImage,
  pgLargeImage,
  pgCustomerManagement,
  pgMerchantRegistration,
  pgShoppingCart,
  pgTaxation,
  pgFreight,
  pgPromotions,
  pgWorkflow,
  pgCheckoutProcess,
  kPageCount
};

// The server pages are the contiguous range [kFirstServerPage, kFirstServerPage + kServerPageCount).
constexpr int kFirstServerPage = pgMerchantRegistration;
constexpr int kServerPageCount = 7;
constexpr bool IsServerPage(int page) { return page >= kFirstServerPage && page < kFirstServerPage + kServerPageCount; }

enum TAdminGroup { grWebSiteLayout, grLocalSettings, grServerSettings, kGroupCount };

// What the settings upload can send, one request group each.
enum class TUploadGroup { CompanyInformation, ShoppingCart, Tax, Freight, Promotions, Workflow };

// The page's caption (translated) and its English source text.
QString PageCaption(int page);
const char *PageSourceCaption(int page);
TAdminGroup PageGroup(int page);
QString GroupCaption(TAdminGroup group);
// The first page of a group.
int FirstPageOf(TAdminGroup group);
// The page whose caption (translated or English) is `caption`; -1 when none.
int PageByCaption(const QString &caption);

// The store flag of a server page (false for other pages) and its setter (ignored for other pages).
bool ServerFlag(const TTallyshop_2 &store, int page);
void SetServerFlag(TTallyshop_2 &store, int page, bool on);
// The request groups the page's "Update Server" sends (empty for other pages).
QList<TUploadGroup> UploadGroups(int page);

} // namespace kelvo::admin
