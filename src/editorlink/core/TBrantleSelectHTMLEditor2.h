#pragma once
// The hand-off to the external HTML editor: which editor the merchant chose (kept in the settings store),
// starting it on a page file or on a text, waiting until the merchant says the page is saved, and the
// clean-ups of what comes back (THtmlCleanups). The saved file is the only way back from the editor; its
// process is started and not watched.
#include "THtmlCleanups.h"
#include "THtmlEditorUi.h"

#include <QString>

class TBrantleSelectHTMLEditor2 {
public:
  // The settings key TallyBrisk uses: "\Software\Kelvo\TallyBrisk\HTML Editor".
  static QString DefaultRegistryPath();

  // Loads the settings from DefaultRegistryPath().
  explicit TBrantleSelectHTMLEditor2(THtmlEditorUi &ui);

  QString RegistryPath() const { return registryPath_; }
  // A different key is stored and the two settings are loaded from it.
  void SetRegistryPath(const QString &path);
  bool AlwaysUseSelectedEditor() const { return alwaysUse_; }
  void SetAlwaysUseSelectedEditor(bool on) { alwaysUse_ = on; }
  // The chosen editor program; the suite's own page editor while the merchant has chosen none.
  QString SelectedEditorName() const { return selected_; }
  void SetSelectedEditorName(const QString &path) { selected_ = path; }
  // The catalogue folder: the base of the picture folder "images" and where texts are handed over.
  QString ProjectPath() const { return projectPath_; }
  void SetProjectPath(const QString &folder);

  // Shows the editor choice, then stores both settings whatever the outcome; true when closed with OK.
  bool SelectEditor();
  // Lets the merchant edit a page file in the chosen editor and cleans up what comes back. True when the
  // merchant confirmed the edit (the file is written back only when a clean-up changed it).
  bool EditFile(const QString &path, const TCleanups &cleanups);
  // The same for a text: it is handed over in a temporary file in the project folder (the system's
  // temporary folder while that does not exist), which is always deleted. True when the merchant
  // confirmed; `result` then holds the cleaned text (which may be empty).
  bool EditText(const QString &text, const TCleanups &cleanups, QString *result);

  // The clean-ups each caller asks for.
  static TCleanups PageCleanups() { return {true, false, true, false}; } // "Edit Page", "Modify Page in Editor"
  static TCleanups TextCleanups() { return {true, false, true, true}; } // descriptions and checkout texts

  // Starts `editor` on `file` (an argument list, never a shell line), in the editor's folder. The suite's
  // own page editor is not started on a frameset page ("Framesets can not be opened"). False (after the
  // message) when nothing was started.
  bool StartEditor(const QString &editor, const QString &file);

private:
  bool EditAndClean(const QString &path, const TCleanups &cleanups, QString *text);
  void LoadSettings();
  void StoreSettings();

  THtmlEditorUi &ui_;
  QString registryPath_;
  bool alwaysUse_ = false;
  QString selected_;
  QString projectPath_;
};
