#pragma once
// The settings layer under the Administration window and "TallyBrisk --settings".
//
// It holds an edited copy of a store's settings: the window's controls and the command line change only the
// copy, and Apply writes it into the store with the window's normalisations (a leading page name lower-cased,
// or "index.htm" when it is not a legal name; the META keywords joined by carriage returns and cut to 9999
// characters; the server language 3081 or 1028; the category tree title without quotes and slashes; the
// accepted cards by their codes; border thickness within its bounds). Cancel is simply not applying. The
// needs-server-update markers of the seven server pages start from the store's flags and are written back to
// them by Apply.
//
// Set / SetSecret change one setting by path (see TSettingsPaths) through the same rules the controls obey: a
// value of the wrong kind or outside the control's range is refused, the rest normalised; a changed setting of
// a server page puts that page's marker on. "Theme.Name" chooses an installed theme (copied into the store's
// theme as choosing it in the list does); a button's picture file given with a folder is taken into the
// user's button folder (TButtonPictures).
#include "TAdminPages.h"
#include "TSettingsPaths.h"

#include <QString>
#include <QStringList>
#include <memory>

class TTallyshop_2;
class TTheme;
class TThemesManager;

namespace kelvo::admin {

class TLookupLists;

enum class TSetResult { Ok, UnknownPath, Secret, NotSecret, WrongType, OutOfRange };

class TAdminSettings {
public:
  struct TContext {
    QString programFolder;                 // themes, layouts, icon sets, shipped button pictures
    const TLookupLists *lookups = nullptr; // countries, states, currencies; no checks of them when null
  };

  TAdminSettings(TTallyshop_2 &store, TContext context);
  ~TAdminSettings();

  TTallyshop_2 &Edited() { return *m_edited; }
  const TTallyshop_2 &Edited() const { return *m_edited; }
  const TTallyshop_2 &Store() const { return m_store; }
  const TContext &Context() const { return m_context; }

  // ---- markers ------------------------------------------------------------------------------------------
  bool Marker(int page) const;
  void SetMarker(int page, bool on);
  // Which server page a setting belongs to (-1: none). Changing it puts that page's marker on.
  static int ServerPageOf(const QString &canonicalPath);

  // ---- window operations --------------------------------------------------------------------------------
  // Copies a theme (all of it) into the edited copy's theme.
  void ChooseTheme(const TTheme &theme);
  // The edited copy normalised and written into the store; the server flags set from the markers.
  void Apply();
  // Normalises a store in place as Apply does.
  static void Normalise(TTallyshop_2 &settings);
  // Takes the merchant ID the hosting server gave into both the store and the edited copy (the window marks
  // the catalogue modified at once, so closing with Cancel keeps it).
  void TakeRegistrationID(const QString &id);

  // ---- settings by path ---------------------------------------------------------------------------------
  // Every setting of the edited copy as "Path=Value", secrets as "(set)" or empty.
  QStringList Lines();
  // One setting's line; empty when the path is unknown.
  QString Line(const QString &path);
  static bool IsSecret(const QString &canonicalPath);
  // Changes one setting of the edited copy. On refusal nothing changes and `error` says why.
  TSetResult Set(const QString &path, const QString &text, QString *error = nullptr);
  // Changes a secret (the FTP password is kept scrambled, as the build window keeps it).
  TSetResult SetSecret(const QString &path, const QString &secret, QString *error = nullptr);

  // The installed theme of a name (any letter case), or null.
  const TTheme *InstalledTheme(const QString &name);

private:
  TSetResult CheckValue(const TSettingRef &ref, QVariant &value, QString *error);
  TSetResult Assign(const TSettingRef &ref, const QVariant &value);
  TThemesManager &Themes();

  TTallyshop_2 &m_store;
  TContext m_context;
  std::unique_ptr<TTallyshop_2> m_edited;
  std::unique_ptr<TThemesManager> m_themes;
  bool m_markers[kServerPageCount] = {};
};

} // namespace kelvo::admin
