#pragma once
// What every page of the Administration window works with while the window is open.
#include <functional>

class TCatalogueSession;
class TdmTables;
class TAdminServices;
class TThemesManager;

namespace kelvo::admin {
class TAdminSettings;
class TLookupLists;
} // namespace kelvo::admin

struct TAdminContext {
  TCatalogueSession &session;
  TdmTables &tables;
  kelvo::admin::TAdminSettings &settings;
  const kelvo::admin::TLookupLists &lookups;
  TAdminServices &services;
  // The installed themes; "Reload All Themes" replaces the manager.
  TThemesManager *themes = nullptr;
  // Writes every page's controls into the edited copy (for a page that needs another page's value now).
  std::function<void()> flushPages;
};
