/*
 * Describes the Administration window's pages by index: their caption source texts, their groups,
 * and translation of those captions. For the seven server pages it maps each page to its dirty
 * flag on the store and to the upload request groups it sends. kPages and kGroups are indexed
 * directly by the enum values from the header, so every lookup depends on their order matching
 * those enums.
 */
#include "TAdminPages.h"

#include "TTallyshop_2.h"

#include <QCoreApplication>

namespace kelvo::admin {
namespace {

// Each page's entry pairs its untranslated caption with the group whose pages it belongs to.
struct PageInfo {
  const char *caption;
  TAdminGroup group;
};

// This needs one entry per TAdminPageIndex value, in enum order, because PageCaption, PageGroup
// and FirstPageOf index it by page number. QT_TRANSLATE_NOOP only marks the text for extraction;
// the translation is looked up later.
const PageInfo kPages[kPageCount] = {
    {QT_TRANSLATE_NOOP("TfrmAdmin", "Select a Theme"), grWebSiteLayout},
    {QT_TRANSLATE_NOOP("TfrmAdmin", "Theme Properties"), grWebSiteLayout},
    {QT_TRANSLATE_NOOP("TfrmAdmin", "Category Properties"), grWebSiteLayout},
    {QT_TRANSLATE_NOOP("TfrmAdmin", "Theme Buttons"), grWebSiteLayout},
    {QT_TRANSLATE_NOOP("TfrmAdmin", "Brief Product Layout"), grWebSiteLayout},
    {QT_TRANSLATE_NOOP("TfrmAdmin", "Detailed Product Layout"), grWebSiteLayout},
    {QT_TRANSLATE_NOOP("TfrmAdmin", "Additional Pages"), grWebSiteLayout},
    {QT_TRANSLATE_NOOP("TfrmAdmin", "Meta Tags"), grWebSiteLayout},
    {QT_TRANSLATE_NOOP("TfrmAdmin", "Properties"), grLocalSettings},
    {QT_TRANSLATE_NOOP("TfrmAdmin", "Thumbnail Image"), grLocalSettings},
    {QT_TRANSLATE_NOOP("TfrmAdmin", "Large Image"), grLocalSettings},
    {QT_TRANSLATE_NOOP("TfrmAdmin", "Customer Management"), grLocalSettings},
    {QT_TRANSLATE_NOOP("TfrmAdmin", "Merchant Registration"), grServerSettings},
    {QT_TRANSLATE_NOOP("TfrmAdmin", "Shopping Cart"), grServerSettings},
    {QT_TRANSLATE_NOOP("TfrmAdmin", "Taxation"), grServerSettings},
    {QT_TRANSLATE_NOOP("TfrmAdmin", "Freight"), grServerSettings},
    {QT_TRANSLATE_NOOP("TfrmAdmin", "Promotions"), grServerSettings},
    {QT_TRANSLATE_NOOP("TfrmAdmin", "Workflow"), grServerSettings},
    {QT_TRANSLATE_NOOP("TfrmAdmin", "Checkout Process"), grServerSettings},
};

// Indexed by TAdminGroup, in the same order as that enum.
const char *const kGroups[kGroupCount] = {
    QT_TRANSLATE_NOOP("TfrmAdmin", "Web Site Layout"),
    QT_TRANSLATE_NOOP("TfrmAdmin", "Local Settings"),
    QT_TRANSLATE_NOOP("TfrmAdmin", "Server Settings"),
};

// Guards every array lookup, so -1 from PageByCaption or any out-of-range index never reads past
// kPages.
bool valid(int page) { return page >= 0 && page < kPageCount; }

} // namespace

QString PageCaption(int page) {
  return valid(page) ? QCoreApplication::translate("TfrmAdmin", kPages[page].caption) : QString();
}

// Returns an empty C string rather than null for an invalid page, so callers can always build a
// QLatin1String from it.
const char *PageSourceCaption(int page) { return valid(page) ? kPages[page].caption : ""; }

// An invalid page falls back to the first group instead of failing.
TAdminGroup PageGroup(int page) { return valid(page) ? kPages[page].group : grWebSiteLayout; }

QString GroupCaption(TAdminGroup group) {
  return group >= 0 && group < kGroupCount ? QCoreApplication::translate("TfrmAdmin", kGroups[group]) : QString();
}

// Pages of a group are contiguous in kPages, so the first match is the group's first page. For
// example, grServerSettings gives 12 (pgMerchantRegistration). An unknown group gives page 0.
int FirstPageOf(TAdminGroup group) {
  for (int p = 0; p < kPageCount; ++p)
    if (kPages[p].group == group) return p;
  return 0;
}

// Both the translated and the English caption are accepted, so a caption saved under another
// interface language still resolves; the first matching page wins.
int PageByCaption(const QString &caption) {
  for (int p = 0; p < kPageCount; ++p)
    if (caption == PageCaption(p) || caption == QLatin1String(kPages[p].caption)) return p;
  return -1;
}

// This covers the same seven pages as SetServerFlag and UploadGroups; a page added to one switch
// needs a case in the others.
bool ServerFlag(const TTallyshop_2 &s, int page) {
  switch (page) {
  case pgMerchantRegistration: return s.SrvRegistrationDirty();
  case pgShoppingCart: return s.SrvShoppingCartDirty();
  case pgTaxation: return s.SrvTaxationDirty();
  case pgFreight: return s.SrvFreightDirty();
  case pgPromotions: return s.SrvPromotionDirty();
  case pgWorkflow: return s.SrvWorkflowDirty();
  case pgCheckoutProcess: return s.SrvCheckoutProcessDirty();
  default: return false;
  }
}

void SetServerFlag(TTallyshop_2 &s, int page, bool on) {
  switch (page) {
  case pgMerchantRegistration: s.SetSrvRegistrationDirty(on); break;
  case pgShoppingCart: s.SetSrvShoppingCartDirty(on); break;
  case pgTaxation: s.SetSrvTaxationDirty(on); break;
  case pgFreight: s.SetSrvFreightDirty(on); break;
  case pgPromotions: s.SetSrvPromotionDirty(on); break;
  case pgWorkflow: s.SetSrvWorkflowDirty(on); break;
  case pgCheckoutProcess: s.SetSrvCheckoutProcessDirty(on); break;
  default: break;
  }
}

// Checkout Process sends two groups, company information and tax; every other server page sends
// one.
QList<TUploadGroup> UploadGroups(int page) {
  switch (page) {
  case pgMerchantRegistration: return {TUploadGroup::CompanyInformation};
  case pgShoppingCart: return {TUploadGroup::ShoppingCart};
  case pgTaxation: return {TUploadGroup::Tax};
  case pgFreight: return {TUploadGroup::Freight};
  case pgPromotions: return {TUploadGroup::Promotions};
  case pgWorkflow: return {TUploadGroup::Workflow};
  case pgCheckoutProcess: return {TUploadGroup::CompanyInformation, TUploadGroup::Tax};
  default: return {};
  }
}

} // namespace kelvo::admin
