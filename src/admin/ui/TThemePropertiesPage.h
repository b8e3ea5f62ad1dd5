#pragma once
// "Theme Properties": the page link colours and the three frames of the site's frame set.
#include "TAdminPage.h"
#include "TColor.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class QTabWidget;
class TColorBox;
class TFrame;

class TThemePropertiesPage : public TAdminPage {
  Q_OBJECT
public:
  TThemePropertiesPage(TAdminContext &context, QWidget *parent = nullptr);
  void LoadFrom(const TTallyshop_2 &settings) override;
  void StoreTo(TTallyshop_2 &settings) const override;
  void ThemeChanged(const TTallyshop_2 &settings) override { LoadFrom(settings); }

  TColorBox *cbLinks = nullptr, *cbActiveLinks = nullptr, *cbVisitedLinks = nullptr;
  QTabWidget *pcFrames = nullptr;
  // Per frame (0 top, 1 tree, 2 content); null where the frame has no such control.
  QSpinBox *seBorder[3] = {}, *seSize[3] = {};
  TColorBox *cbColor[3] = {};
  QCheckBox *chkShowBorder[3] = {}, *chkNoResize[3] = {}, *chkNoScroll[3] = {};

signals:
  void TreeFrameColorChanged(TColor color);

protected:
  void RetranslateUi() override;

private:
  QGroupBox *gbLinks = nullptr;
  QLabel *lblLinks = nullptr, *lblActive = nullptr, *lblVisited = nullptr;
  QLabel *lblBorder[3] = {}, *lblSize[3] = {}, *lblColor[3] = {}, *lblNote[3] = {};
};
