/*
 * Finds and loads the numbered theme folders below the program folder, and builds the theme and
 * common folder paths.
 */
#include "TThemesManager.h"

#include "FileHelpers.h"

#include <QFileInfo>

// Tries numbers 1 to 999 in turn, so the list keeps number order. Folders without settings.ini are
// skipped, and a theme whose load fails is left out.
TThemesManager::TThemesManager(const QString &programFolder) {
  for (int n = 1; n <= kMaxThemeNumber; ++n) {
    const QString folder = ThemeFolder(programFolder, n);
    if (!QFileInfo(folder + QStringLiteral("settings.ini")).isFile()) continue;
    if (auto theme = TTheme::Load(folder)) m_themes.push_back(std::move(theme));
  }
}

// An out-of-range index gives null.
TTheme *TThemesManager::Theme(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return m_themes[size_t(index)].get();
}

QString TThemesManager::ThemeFolder(const QString &programFolder, int number) {
  return AddPathSeparator(programFolder) + QStringLiteral("Themes/Theme ") + QString::number(number) + '/';
}

QString TThemesManager::CommonFolder(const QString &programFolder) {
  return AddPathSeparator(programFolder) + QStringLiteral("Themes/_Common/");
}
