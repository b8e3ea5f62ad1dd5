/*
 * Keeps import settings as compact JSON text values in the current user's registry store. Named
 * settings sit under a subkey per target, and the last-used setting for each target is a value
 * directly under the import key. Load and Save trim the name first and refuse a blank one. A
 * stored text that is empty, is not JSON, or is not a JSON object reads as no setting.
 */
#include "TImportSettingsStore.h"

#include "RegistryStore.h"

#include <QJsonDocument>

namespace {

const QString kImportKey = QStringLiteral("\\Software\\Kelvo\\TallyBrisk\\Import");

// Any target other than Products gets the categories value name.
QString LastName(TImportTarget target) {
  return target == TImportTarget::Products ? QStringLiteral("LastProducts") : QStringLiteral("LastCategories");
}

// An absent value reads as the empty default text, so a missing setting and an empty one both give
// nullopt. A parse failure or a JSON array also gives nullopt, never a partly filled setting.
std::optional<TImportSettings> Read(const QString &key, const QString &name) {
  const QString text =
      ReadRegistryValue(TRegistryRoot::CurrentUser, key, name, TRegistryValueType::Text, QString()).toString();
  if (text.isEmpty()) return std::nullopt;
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
  return TImportSettings::FromJson(doc.object());
}

bool Write(const QString &key, const QString &name, const TImportSettings &settings) {
  const QString text = QString::fromUtf8(QJsonDocument(settings.ToJson()).toJson(QJsonDocument::Compact));
  return WriteRegistryValue(TRegistryRoot::CurrentUser, key, name, TRegistryValueType::Text, text);
}

} // namespace

// Named settings live one level below the key that holds the last-used values, so Names lists only
// the saved names and never the "Last…" values.
QString TImportSettingsStore::Key(TImportTarget target) {
  return kImportKey + (target == TImportTarget::Products ? QStringLiteral("\\Products") : QStringLiteral("\\Categories"));
}

QStringList TImportSettingsStore::Names(TImportTarget target) {
  QStringList names = RegistryValueNames(TRegistryRoot::CurrentUser, Key(target));
  names.sort(Qt::CaseInsensitive);
  return names;
}

std::optional<TImportSettings> TImportSettingsStore::Load(TImportTarget target, const QString &name) {
  // Outer spaces are dropped, so " Shop " and "Shop" load the same value. A blank name returns
  // without touching the store.
  if (name.trimmed().isEmpty()) return std::nullopt;
  return Read(Key(target), name.trimmed());
}

bool TImportSettingsStore::Save(TImportTarget target, const QString &name, const TImportSettings &settings) {
  if (name.trimmed().isEmpty()) return false;
  return Write(Key(target), name.trimmed(), settings);
}

void TImportSettingsStore::Remove(TImportTarget target, const QString &name) {
  DeleteRegistryValue(TRegistryRoot::CurrentUser, Key(target), name.trimmed());
}

std::optional<TImportSettings> TImportSettingsStore::LoadLast(TImportTarget target) {
  return Read(kImportKey, LastName(target));
}

bool TImportSettingsStore::SaveLast(TImportTarget target, const TImportSettings &settings) {
  return Write(kImportKey, LastName(target), settings);
}
