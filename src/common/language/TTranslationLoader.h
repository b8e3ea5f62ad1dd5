#pragma once
// Switches the user-interface texts of the whole process between the built-in English and the translation
// of the market's default language. Every library ships its own translations/<library>_<suffix>.qm in the
// program folder; all of them are installed together.
#include <QList>
#include <QObject>
#include <QString>

class QTranslator;

class TTranslationLoader {
public:
  // Installs the translations for `lcid` (or removes them for the built-in language). Windows receive
  // QEvent::LanguageChange and re-read their texts. Returns false when `lcid` has a translation but none of
  // its files could be loaded.
  static bool Apply(int lcid);
  // The LCID currently applied (0 before the first call).
  static int Current();
};
