#pragma once
// The picture settings the thumbnail and large-image pages share: file format, keep aspect ratio, the JPEG
// compression slider and the border colour and thickness.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QSlider;
class QSpinBox;
class TColorButton;
class TProductImage;

class TPictureOptions : public QWidget {
  Q_OBJECT
public:
  explicit TPictureOptions(QWidget *parent = nullptr);

  QLabel *lblFileFormat = nullptr;
  QComboBox *cbFileFormat = nullptr;
  QCheckBox *chkKeepAspectRatio = nullptr;
  QGroupBox *gbCompression = nullptr;
  QSlider *tbCompression = nullptr;
  QLabel *lblSmaller = nullptr, *lblHigher = nullptr;
  QGroupBox *gbBorder = nullptr;
  TColorButton *btnBorderColor = nullptr;
  QLabel *lblThickness = nullptr;
  QSpinBox *seThickness = nullptr;

  void LoadFrom(const TProductImage &image);
  void StoreTo(TProductImage &image) const;
  // The controls that report changes.
  QList<QWidget *> Controls() const;

protected:
  void changeEvent(QEvent *event) override;

private:
  void RetranslateUi();
  void RefreshCompressionCaption();
};
