#pragma once
// "Select a Theme": the installed themes; clicking one copies all of it into the store's theme (the edited
// copy), shows its details and preview, and the other layout pages refresh from it.
#include "TAdminPage.h"

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class TTheme;
class TThemesManager;

class TSelectThemePage : public TAdminPage {
  Q_OBJECT
public:
  TSelectThemePage(TAdminContext &context, QWidget *parent = nullptr);
  ~TSelectThemePage() override;
  void LoadFrom(const TTallyshop_2 &settings) override;
  void StoreTo(TTallyshop_2 &) const override {}

  QListWidget *lstThemes = nullptr;
  QLineEdit *edtAuthor = nullptr, *edtMSIE = nullptr, *edtNetscape = nullptr, *edtJava = nullptr;
  QPlainTextEdit *memDescription = nullptr;
  QLabel *imgPreview = nullptr;
  QPushButton *btnReload = nullptr;

  // The entry text of a theme.
  static QString EntryText(const TTheme &theme);
  void ThemeClicked(int row);
  void ReloadThemes();

signals:
  // A theme was copied into the store's theme.
  void ThemeChosen();

protected:
  void RetranslateUi() override;

private:
  void FillList();
  void SelectStoreTheme(const TTallyshop_2 &settings);
  void ShowDetails(const TTheme *theme);
  std::unique_ptr<TThemesManager> m_reloaded;
  QLabel *lblThemes = nullptr, *lblAuthor = nullptr, *lblDescription = nullptr, *lblMSIE = nullptr,
         *lblNetscape = nullptr, *lblJava = nullptr;
};
