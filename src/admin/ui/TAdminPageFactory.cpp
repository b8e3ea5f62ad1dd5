/*
 * Builds the Administration window's pages and wires together the ones that talk to each other.
 * CreateAdminPage turns a page index into a new page of the matching class, parented to the given
 * widget and sharing one context. ConnectPages then works on the finished list. It looks pages up
 * by the same page constants, so each page must sit at its own index in that list.
 */
#include "TAdminPageFactory.h"

#include "TAdditionalPagesPage.h"
#include "TAdminPages.h"
#include "TBriefLayoutPage.h"
#include "TCategoryPropertiesPage.h"
#include "TCheckoutProcessPage.h"
#include "TCustomerManagementPage.h"
#include "TDetailedLayoutPage.h"
#include "TFreightPage.h"
#include "TLargeImagePage.h"
#include "TMerchantRegistrationPage.h"
#include "TMetaTagsPage.h"
#include "TPromotionsPage.h"
#include "TPropertiesPage.h"
#include "TSelectThemePage.h"
#include "TShoppingCartPage.h"
#include "TTaxationPage.h"
#include "TThemeButtonsPage.h"
#include "TThemePropertiesPage.h"
#include "TThumbnailImagePage.h"
#include "TWorkflowPage.h"

using namespace kelvo::admin;

// An index with no case returns null, so a caller that builds pages over a range of indexes must
// cope with null entries.
TAdminPage *CreateAdminPage(int page, TAdminContext &c, QWidget *parent) {
  switch (page) {
  case pgSelectTheme: return new TSelectThemePage(c, parent);
  case pgThemeProperties: return new TThemePropertiesPage(c, parent);
  case pgCategoryProperties: return new TCategoryPropertiesPage(c, parent);
  case pgThemeButtons: return new TThemeButtonsPage(c, parent);
  case pgBriefLayout: return new TBriefLayoutPage(c, parent);
  case pgDetailedLayout: return new TDetailedLayoutPage(c, parent);
  case pgAdditionalPages: return new TAdditionalPagesPage(c, parent);
  case pgMetaTags: return new TMetaTagsPage(c, parent);
  case pgProperties: return new TPropertiesPage(c, parent);
  case pgThumbnailImage: return new TThumbnailImagePage(c, parent);
  case pgLargeImage: return new TLargeImagePage(c, parent);
  case pgCustomerManagement: return new TCustomerManagementPage(c, parent);
  case pgMerchantRegistration: return new TMerchantRegistrationPage(c, parent);
  case pgShoppingCart: return new TShoppingCartPage(c, parent);
  case pgTaxation: return new TTaxationPage(c, parent);
  case pgFreight: return new TFreightPage(c, parent);
  case pgPromotions: return new TPromotionsPage(c, parent);
  case pgWorkflow: return new TWorkflowPage(c, parent);
  case pgCheckoutProcess: return new TCheckoutProcessPage(c, parent);
  default: return nullptr;
  }
}

void ConnectPages(const QList<TAdminPage *> &pages, const std::function<void()> &themeChosen) {
  // QList::value gives null past the end, and qobject_cast gives null for a null or differently
  // typed entry. A short or partly filled list therefore just skips the connections below.
  auto *themes = qobject_cast<TSelectThemePage *>(pages.value(pgSelectTheme));
  auto *properties = qobject_cast<TThemePropertiesPage *>(pages.value(pgThemeProperties));
  auto *category = qobject_cast<TCategoryPropertiesPage *>(pages.value(pgCategoryProperties));
  // The functor runs in the theme page's context, so the connection goes away when that page is
  // destroyed.
  if (themes) QObject::connect(themes, &TSelectThemePage::ThemeChosen, themes, themeChosen);
  // Both pages must exist: the theme properties page's tree frame colour paints the category
  // page's sample tree.
  if (properties && category)
    QObject::connect(properties, &TThemePropertiesPage::TreeFrameColorChanged, category,
                     &TCategoryPropertiesPage::SetPanelColor);
}
