/*
 * Groups the picture settings of a product image, namely file format, aspect ratio, JPEG
 * compression, border colour and border thickness, and copies them to and from a TProductImage.
 * The compression box's title shows the slider value and is refreshed on each slider move, on a
 * language change and after loading. Controls() hands the five editing widgets to the caller.
 */
#include "TPictureOptions.h"

#include "TColorBox.h"
#include "TProductImage.h"
#include "TStoreRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>

using namespace kelvo::admin;

TPictureOptions::TPictureOptions(QWidget *parent) : QWidget(parent) {
  auto *grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  auto *top = new QFormLayout;
  cbFileFormat = new QComboBox(this);
  cbFileFormat->setObjectName("cbFileFormat");
  // Each format entry carries its TImageFileFormat value as data, and StoreTo converts that data
  // back.
  cbFileFormat->addItem(QStringLiteral("JPG"), int(TImageFileFormat::JPG));
  cbFileFormat->addItem(QStringLiteral("GIF"), int(TImageFileFormat::GIF));
  chkKeepAspectRatio = new QCheckBox(this);
  chkKeepAspectRatio->setObjectName("chkKeepAspectRatio");
  lblFileFormat = new QLabel(this);
  top->addRow(lblFileFormat, cbFileFormat);
  top->addRow(chkKeepAspectRatio);
  grid->addLayout(top, 0, 0, 1, 2);

  gbCompression = new QGroupBox(this);
  gbCompression->setObjectName("gbCompression");
  auto *c = new QGridLayout(gbCompression);
  tbCompression = new QSlider(Qt::Horizontal, gbCompression);
  tbCompression->setObjectName("tbCompression");
  // Limited to the JPEG quality range, and it moves in steps of 5.
  tbCompression->setRange(kJpegMinQuality, kJpegMaxQuality);
  tbCompression->setTickInterval(5);
  tbCompression->setSingleStep(5);
  tbCompression->setPageStep(5);
  tbCompression->setTickPosition(QSlider::TicksBelow);
  lblSmaller = new QLabel(gbCompression);
  lblHigher = new QLabel(gbCompression);
  lblHigher->setAlignment(Qt::AlignRight);
  c->addWidget(tbCompression, 0, 0, 1, 2);
  c->addWidget(lblSmaller, 1, 0);
  c->addWidget(lblHigher, 1, 1);
  grid->addWidget(gbCompression, 1, 0);

  gbBorder = new QGroupBox(this);
  gbBorder->setObjectName("gbBorder");
  auto *b = new QFormLayout(gbBorder);
  btnBorderColor = new TColorButton(gbBorder);
  btnBorderColor->setObjectName("btnBorderColor");
  seThickness = new QSpinBox(gbBorder);
  seThickness->setObjectName("seThickness");
  seThickness->setRange(0, kMaxBorderThickness);
  lblThickness = new QLabel(gbBorder);
  b->addRow(btnBorderColor);
  b->addRow(lblThickness, seThickness);
  grid->addWidget(gbBorder, 1, 1);
  // Keeps the compression box title in step with the slider while it is dragged.
  connect(tbCompression, &QSlider::valueChanged, this, &TPictureOptions::RefreshCompressionCaption);
  RetranslateUi();
}

void TPictureOptions::RetranslateUi() {
  lblFileFormat->setText(tr("File Format"));
  chkKeepAspectRatio->setText(tr("Keep Aspect Ratio"));
  lblSmaller->setText(tr("Smaller File Size"));
  lblHigher->setText(tr("Higher Quality"));
  gbBorder->setTitle(tr("Add Border"));
  lblThickness->setText(tr("Thickness"));
  RefreshCompressionCaption();
}

void TPictureOptions::RefreshCompressionCaption() {
  // %1 takes the slider value and the trailing % is literal, so a value of 75 ends the title in
  // "75%".
  gbCompression->setTitle(tr("JPG File Compression Level %1%").arg(tbCompression->value()));
}

void TPictureOptions::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QWidget::changeEvent(event);
}

void TPictureOptions::LoadFrom(const TProductImage &image) {
  // Any format other than GIF shows as JPG at index 0.
  cbFileFormat->setCurrentIndex(image.FileFormat() == TImageFileFormat::GIF ? 1 : 0);
  chkKeepAspectRatio->setChecked(image.KeepAspectRato());
  // setValue clamps to the slider range, so an out-of-range stored value shows as the nearest
  // limit.
  tbCompression->setValue(image.JPGFileCompression());
  btnBorderColor->SetColor(image.ColorBorder());
  seThickness->setValue(image.ThicknessBorder());
  // Refreshes the title explicitly, because setValue emits no valueChanged when the value is
  // already the same.
  RefreshCompressionCaption();
}

void TPictureOptions::StoreTo(TProductImage &image) const {
  image.SetFileFormat(TImageFileFormat(cbFileFormat->currentData().toInt()));
  image.SetKeepAspectRato(chkKeepAspectRatio->isChecked());
  image.SetJPGFileCompression(tbCompression->value());
  image.SetColorBorder(btnBorderColor->Color());
  // The spin box has already clamped the value to 0 to kMaxBorderThickness.
  image.SetThicknessBorder(seThickness->value());
}

QList<QWidget *> TPictureOptions::Controls() const {
  return {cbFileFormat, chkKeepAspectRatio, tbCompression, btnBorderColor, seThickness};
}
