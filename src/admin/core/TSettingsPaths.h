#pragma once
// Every store setting by its path, and its value as text.
//
// Paths: a root property of the store is named bare ("WWWTitle", "LeadingPagename"); a property of a settings
// object by its dotted path ("LargeImage.Width", "ISP.HostName", "Theme.TreeLayout.FontSize"); a font by its
// parts ("Theme.OffThemeButton.Font.Name", ".Size" in points, ".Color", ".Style", ".Charset"). Paths are found
// in any letter case; the canonical spelling is the declared one. The order of AllSettings is the declaration
// order of the object stream, each object's nested settings following its own.
//
// Value texts, by kind: texts, lists and characters with backslash escapes ("\\", "\n", "\r", "\t"; a list's
// lines joined by "\n"); integers in decimal; booleans "True"/"False" (read also as 1/0, yes/no);
// reals and money in decimal with a point; dates as "yyyy-MM-ddTHH:mm:ss" (local time); colours as their
// identifier ("clNavy", "clWindowText") or "#RRGGBB"; enumerations as their identifier ("JPG", "taCenter");
// font styles as identifiers joined by commas ("fsBold,fsItalic"); pictures as "CLASS, N bytes" (set from a
// picture file's path, empty to remove).
#include "TStreamObject.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace kelvo::admin {

enum class TFontPart { None, Name, Size, Color, Style, Charset };

struct TSettingRef {
  QString path;                    // canonical spelling
  TStreamObject *object = nullptr; // the object holding the property
  const TPropInfo *prop = nullptr;
  TFontPart fontPart = TFontPart::None;
  bool IsValid() const { return prop != nullptr; }
};

// Every setting below `root` (a store), in order.
QList<TSettingRef> AllSettings(TStreamObject &root);
// The setting of a path (any letter case); invalid when there is none.
TSettingRef FindSetting(TStreamObject &root, const QString &path);

// The setting's value as the property holds it (a font part as a plain value: text, qint64 or TFontStyles
// as qint64), and assignment of such a value.
QVariant SettingValue(const TSettingRef &ref);
void AssignSetting(const TSettingRef &ref, const QVariant &value);

// The value's text (unmasked: callers mask secrets).
QString FormatSetting(const TSettingRef &ref);
QString FormatValue(const TSettingRef &ref, const QVariant &value);
// Reads a value text for the setting's kind. False, with `error`, when the text is not a value of that kind
// (or does not fit the property's type, such as 70000 for a short).
bool ParseSetting(const TSettingRef &ref, const QString &text, QVariant *value, QString *error);

// Backslash escapes of texts and lists.
QString EscapeText(const QString &text);
QString UnescapeText(const QString &text);

} // namespace kelvo::admin
