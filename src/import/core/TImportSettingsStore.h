#pragma once
// Import settings kept in the settings store (never beside the program): the setting last used for each
// target, loaded when the wizard opens, and settings the merchant saved under a name. Key
// "\Software\Kelvo\TallyBrisk\Import\Products" (or "...\Categories"): one value per saved name, holding the
// setting as JSON; "\Software\Kelvo\TallyBrisk\Import" value "LastProducts" / "LastCategories": the setting
// last used. Names are matched without regard to letter case, as the store matches its value names.
#include "TCatalogueImport.h"
#include "TImportSettings.h"

#include <optional>

class TImportSettingsStore {
public:
  static QStringList Names(TImportTarget target);
  static std::optional<TImportSettings> Load(TImportTarget target, const QString &name);
  // False when the name is empty or the store cannot be written.
  static bool Save(TImportTarget target, const QString &name, const TImportSettings &settings);
  static void Remove(TImportTarget target, const QString &name);

  static std::optional<TImportSettings> LoadLast(TImportTarget target);
  static bool SaveLast(TImportTarget target, const TImportSettings &settings);

private:
  static QString Key(TImportTarget target);
};
