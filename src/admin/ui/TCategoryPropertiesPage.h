#pragma once
// "Category Properties": the navigation tree's title, fonts, colours and icon set, with a sample tree.
#include "TAdminPage.h"
#include "TColor.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// A sample of the navigation tree as the site draws it.
class TTreePreview : public QWidget {
public:
  explicit TTreePreview(QWidget *parent = nullptr);
  QString title;
  QString fontName;
  TColor fontColor = clBlack;
  int fontSize = 1;
  QString iconFolder;  // the icon set's folder (with separator)
  TColor panelColor = clWhite;
  QString background;  // picture behind the sample; empty for none
  // The point size the sample uses for an HTML font size 1, 2 or 3.
  static int PointSize(int htmlSize);

protected:
  void paintEvent(QPaintEvent *event) override;
};

class TCategoryPropertiesPage : public TAdminPage {
  Q_OBJECT
public:
  TCategoryPropertiesPage(TAdminContext &context, QWidget *parent = nullptr);
  void LoadFrom(const TTallyshop_2 &settings) override;
  void StoreTo(TTallyshop_2 &settings) const override;
  void ThemeChanged(const TTallyshop_2 &settings) override { LoadFrom(settings); }
  // The tree frame's colour paints the sample's background.
  void SetPanelColor(TColor color);

  QLineEdit *edtTitle = nullptr;
  class TColorBox *cbFontColor = nullptr, *cbHighlightColor = nullptr;
  QSpinBox *seFontSize = nullptr;
  QComboBox *cbFontName = nullptr;
  QComboBox *cbTreeIcons = nullptr;
  QCheckBox *chkBackground = nullptr;
  TTreePreview *pnlPreview = nullptr;

protected:
  void RetranslateUi() override;

private:
  void RefreshPreview();
  QString m_themeFolder;
  QString m_bgGraphic;
  QGroupBox *gbIcons = nullptr;
  QLabel *lblTitle = nullptr, *lblFontColor = nullptr, *lblHighlight = nullptr, *lblFontSize = nullptr,
         *lblFontName = nullptr, *lblIcons = nullptr;
};
