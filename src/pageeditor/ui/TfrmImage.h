#pragma once
// Image Properties: inserts a new picture or edits the selected one.
#include "THTMLImage.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace kelvo::pageeditor {

class TfrmImage : public QDialog {
  Q_OBJECT
public:
  explicit TfrmImage(const QString &baseFolder, QWidget *parent = nullptr);

  // Fills the dialog from an image read from the page.
  void LoadImageFields(const THTMLImage &image);
  // Takes `file` as the picture (what the browse button does after its dialog).
  void ChooseFile(const QString &file);
  // Width and height from the picture shown, both in pixels.
  void Reset();
  // The markup for the dialog's values (empty without a source); shows the source as written.
  QString BuildImageTag();

  QTabWidget *pgcImage;
  QLabel *imgPreview;
  QLineEdit *edtSource, *edtAlt, *edtLocation, *edtTarget;
  QPushButton *btnBrowse, *btnReset;
  QGroupBox *grpHyperlink;
  QComboBox *cbAlign;
  QSpinBox *edtBorder, *edtHSpace, *edtVSpace, *edtWidth, *edtHeight;
  QCheckBox *chkSpecifySize, *chkKeepAspect;
  QRadioButton *rbWidthPixels, *rbWidthPercent, *rbHeightPixels, *rbHeightPercent;
  QLabel *lblWidth, *lblHeight;

private:
  void TakeImageSize();
  void EnableSizeControls(bool on);
  void ShowPreview(const QString &file);
  QString AbsolutePath(const QString &source) const;

  QString baseFolder_;
  double widthRatio_ = 1, heightRatio_ = 1; // width/height and height/width of the picture
  bool updatingSize_ = false;
};

} // namespace kelvo::pageeditor
