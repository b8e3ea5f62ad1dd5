#pragma once
// The themes shipped with TallyBrisk: "Themes/Theme N/" (N from 1 to 999) below the program folder, each with
// a "settings.ini" (required) and a "preview.bmp" (optional). Pictures shared by all themes lie in
// "Themes/_Common/". The manager owns the themes it found, in folder order.
#include "TTheme.h"

#include <memory>
#include <vector>

class TThemesManager {
public:
  static constexpr int kMaxThemeNumber = 999;

  // Finds the themes below `programFolder` (the folder of TallyBrisk); numbers without a settings file are
  // skipped. "Reload All Themes" makes a new manager.
  explicit TThemesManager(const QString &programFolder);

  int Count() const { return static_cast<int>(m_themes.size()); }
  TTheme *Theme(int index) const;

  // "Themes/Theme N/" and "Themes/_Common/" below a program folder, with trailing separators.
  static QString ThemeFolder(const QString &programFolder, int number);
  static QString CommonFolder(const QString &programFolder);

private:
  std::vector<std::unique_ptr<TTheme>> m_themes;
};
