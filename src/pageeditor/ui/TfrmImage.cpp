/*
 * Runs the Image Properties dialog. The General tab holds the preview, the source and the
 * alternative text; the Appearance tab holds alignment, spacing, border and size. LoadImageFields
 * fills the widgets from a parsed image, ChooseFile takes a newly picked file, and BuildImageTag
 * reads everything back into a TImageTagInput for the markup builder. The preview stores the
 * picture's own size in an "imageSize" property, which TakeImageSize turns into pixel values and
 * the two ratios used by Keep Aspect Ratio. The updatingSize_ flag marks size changes made by
 * code, so the paired width and height handlers do not feed each other.
 */
#include "TfrmImage.h"

#include "DialogButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QButtonGroup>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace kelvo::pageeditor {
namespace {
// These are the alignment choices in combo box order. Index 0, "default", makes BuildImageTag
// write no alignment.
const char *const kAlignments[] = {"default", "left", "right", "top", "texttop", "middle", "absmiddle",
                                   "baseline", "bottom", "absbottom", "center"};

// The same bounded spin box serves every numeric field. Values above the range are clamped by the
// spin box.
QSpinBox *Number(QWidget *parent, const char *name) {
  auto *s = new QSpinBox(parent);
  s->setRange(0, 999999999);
  s->setObjectName(QLatin1String(name));
  return s;
}
} // namespace

TfrmImage::TfrmImage(const QString &baseFolder, QWidget *parent) : QDialog(parent), baseFolder_(baseFolder) {
  setWindowTitle(tr("Image Properties"));
  setObjectName(QStringLiteral("frmImage"));
  auto *layout = new QVBoxLayout(this);
  pgcImage = new QTabWidget(this);
  layout->addWidget(pgcImage);

  // General
  auto *general = new QWidget(pgcImage);
  auto *gl = new QVBoxLayout(general);
  imgPreview = new QLabel(general);
  imgPreview->setObjectName(QStringLiteral("imgPreview"));
  imgPreview->setFixedSize(160, 120);
  imgPreview->setAlignment(Qt::AlignCenter);
  imgPreview->setFrameShape(QFrame::StyledPanel);
  gl->addWidget(imgPreview, 0, Qt::AlignHCenter);
  auto *gf = new QFormLayout;
  auto *sourceRow = new QHBoxLayout;
  edtSource = new QLineEdit(general);
  edtSource->setObjectName(QStringLiteral("edtSource"));
  edtSource->setReadOnly(true);
  btnBrowse = new QPushButton(tr("Browse..."), general);
  btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
  sourceRow->addWidget(edtSource, 1);
  sourceRow->addWidget(btnBrowse);
  gf->addRow(tr("Image Source:"), sourceRow);
  edtAlt = new QLineEdit(general);
  edtAlt->setObjectName(QStringLiteral("edtAlt"));
  gf->addRow(tr("Alternative Text:"), edtAlt);
  gl->addLayout(gf);
  grpHyperlink = new QGroupBox(tr("Default Hyperlink:"), general);
  auto *hf = new QFormLayout(grpHyperlink);
  edtLocation = new QLineEdit(grpHyperlink);
  edtTarget = new QLineEdit(grpHyperlink);
  hf->addRow(tr("Location:"), edtLocation);
  hf->addRow(tr("Target Frame:"), edtTarget);
  // The hyperlink fields are still filled and read, even though the group stays hidden.
  grpHyperlink->hide(); // part of the dialog, not shown
  gl->addWidget(grpHyperlink);
  gl->addStretch();
  pgcImage->addTab(general, tr("General"));

  // Appearance
  auto *appearance = new QWidget(pgcImage);
  auto *al = new QVBoxLayout(appearance);
  auto *layoutGroup = new QGroupBox(tr("Layout"), appearance);
  auto *lf = new QFormLayout(layoutGroup);
  cbAlign = new QComboBox(layoutGroup);
  cbAlign->setObjectName(QStringLiteral("cbAlign"));
  for (const char *a : kAlignments) cbAlign->addItem(QLatin1String(a));
  lf->addRow(tr("Alignment:"), cbAlign);
  lf->addRow(tr("Border Thickness:"), edtBorder = Number(layoutGroup, "edtBorder"));
  lf->addRow(tr("Horizontal Spacing:"), edtHSpace = Number(layoutGroup, "edtHSpace"));
  lf->addRow(tr("Vertical Spacing:"), edtVSpace = Number(layoutGroup, "edtVSpace"));
  al->addWidget(layoutGroup);

  auto *sizeGroup = new QGroupBox(tr("Size"), appearance);
  auto *sl = new QGridLayout(sizeGroup);
  chkSpecifySize = new QCheckBox(tr("Specify Size:"), sizeGroup);
  chkSpecifySize->setObjectName(QStringLiteral("chkSpecifySize"));
  sl->addWidget(chkSpecifySize, 0, 0, 1, 4);
  lblWidth = new QLabel(tr("Width:"), sizeGroup);
  lblHeight = new QLabel(tr("Height:"), sizeGroup);
  edtWidth = Number(sizeGroup, "edtWidth");
  edtHeight = Number(sizeGroup, "edtHeight");
  rbWidthPixels = new QRadioButton(tr("in Pixels"), sizeGroup);
  rbWidthPercent = new QRadioButton(tr("in Percent"), sizeGroup);
  rbHeightPixels = new QRadioButton(tr("in Pixels"), sizeGroup);
  rbHeightPercent = new QRadioButton(tr("in Percent"), sizeGroup);
  // All four radio buttons share one parent, where they would otherwise form a single exclusive
  // set. With two groups, width and height each keep their own unit.
  auto *wg = new QButtonGroup(this);
  wg->addButton(rbWidthPixels);
  wg->addButton(rbWidthPercent);
  auto *hg = new QButtonGroup(this);
  hg->addButton(rbHeightPixels);
  hg->addButton(rbHeightPercent);
  rbWidthPixels->setChecked(true);
  rbHeightPixels->setChecked(true);
  sl->addWidget(lblWidth, 1, 0);
  sl->addWidget(edtWidth, 1, 1);
  sl->addWidget(rbWidthPixels, 1, 2);
  sl->addWidget(rbWidthPercent, 1, 3);
  sl->addWidget(lblHeight, 2, 0);
  sl->addWidget(edtHeight, 2, 1);
  sl->addWidget(rbHeightPixels, 2, 2);
  sl->addWidget(rbHeightPercent, 2, 3);
  chkKeepAspect = new QCheckBox(tr("Keep Aspect Ratio"), sizeGroup);
  btnReset = new QPushButton(tr("Reset"), sizeGroup);
  sl->addWidget(chkKeepAspect, 3, 0, 1, 3);
  sl->addWidget(btnReset, 3, 3);
  al->addWidget(sizeGroup);
  al->addStretch();
  pgcImage->addTab(appearance, tr("Appearence"));
  // The size fields start disabled. chkSpecifySize toggles them, and LoadImageFields also enables
  // them when it reads a percent size.
  EnableSizeControls(false);

  AddOkCancelButtons(this, layout);

  connect(chkSpecifySize, &QCheckBox::toggled, this, &TfrmImage::EnableSizeControls);
  connect(btnReset, &QPushButton::clicked, this, &TfrmImage::Reset);
  connect(btnBrowse, &QPushButton::clicked, this, [this] {
    QFileDialog dialog(this, tr("Image Properties"), baseFolder_);
    dialog.setNameFilters({tr("All (*.gif *.jpg *.jpeg *.png *.bmp *.ico)"), tr("GIF Image (*.gif)"),
                           tr("JPEG Image File (*.jpg)"), tr("JPEG Image File (*.jpeg)")});
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) ChooseFile(dialog.selectedFiles().first());
  });
  // Keep Aspect Ratio: the box the user changes sets the other one.
  connect(edtWidth, &QSpinBox::valueChanged, this, [this](int w) {
    // Only the box the user is editing (the one with focus) drives the other box. updatingSize_
    // blocks the echo when this handler sets the height itself. For example, a 200x100 picture
    // gives heightRatio_ 0.5, so typing width 300 sets height to 150.
    if (updatingSize_ || !chkKeepAspect->isChecked() || !edtWidth->hasFocus()) return;
    updatingSize_ = true;
    edtHeight->setValue(static_cast<int>(std::lround(w * heightRatio_)));
    updatingSize_ = false;
  });
  connect(edtHeight, &QSpinBox::valueChanged, this, [this](int h) {
    if (updatingSize_ || !chkKeepAspect->isChecked() || !edtHeight->hasFocus()) return;
    updatingSize_ = true;
    // For the same picture widthRatio_ is 2, so height 75 gives width 150.
    edtWidth->setValue(static_cast<int>(std::lround(h * widthRatio_)));
    updatingSize_ = false;
  });
}

void TfrmImage::EnableSizeControls(bool on) {
  for (QWidget *w : std::initializer_list<QWidget *>{edtWidth, edtHeight, lblWidth, lblHeight, rbWidthPixels, rbWidthPercent,
                                                     rbHeightPixels, rbHeightPercent, chkKeepAspect, btnReset})
    w->setEnabled(on);
}

QString TfrmImage::AbsolutePath(const QString &source) const {
  // Empty and absolute sources come back unchanged. A relative source is resolved against the
  // page's folder, or against the process's current folder when the page was never saved.
  if (source.isEmpty() || QFileInfo(source).isAbsolute()) return source;
  return QDir(baseFolder_.isEmpty() ? QDir::currentPath() : baseFolder_).filePath(source);
}

void TfrmImage::ShowPreview(const QString &file) {
  const QImage image(AbsolutePath(file));
  // A missing or unreadable file clears the preview and records no size.
  if (image.isNull()) {
    imgPreview->clear();
    return;
  }
  // The preview is scaled to fit the 160x120 label, but the stored size is the picture's own. An
  // 800x600 picture shows at 160x120, while TakeImageSize still reads 800x600.
  imgPreview->setPixmap(QPixmap::fromImage(image.scaled(imgPreview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  imgPreview->setProperty("imageSize", image.size());
}

void TfrmImage::LoadImageFields(const THTMLImage &image) {
  edtSource->setText(image.Source);
  // This drops the size of any earlier picture, so a source that cannot be found leaves Reset with
  // no size.
  imgPreview->setProperty("imageSize", QVariant());
  if (QFileInfo::exists(AbsolutePath(image.Source))) ShowPreview(image.Source);
  edtAlt->setText(image.AlternativeText);
  edtLocation->setText(image.Location);
  edtTarget->setText(image.TargetFrame);
  edtBorder->setValue(image.Border);
  edtHSpace->setValue(image.HorizontalSpacing);
  edtVSpace->setValue(image.VerticalSpacing);
  cbAlign->setCurrentIndex(cbAlign->findText(image.Alignment)); // -1: no entry is equal
  // Parses one size attribute. A "%" switches that dimension to percent and enables the size
  // controls. Examples: "50%" gives 50 in percent, "120" gives 120 in pixels, and "" or "auto"
  // give 0 and a false result.
  auto size = [this](QString value, QSpinBox *box, QRadioButton *percent) {
    if (value.contains(u'%')) {
      value.remove(u'%');
      percent->setChecked(true);
      EnableSizeControls(true);
    }
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    box->setValue(ok ? n : 0);
    return ok;
  };
  const bool widthOk = size(image.Width, edtWidth, rbWidthPercent);
  const bool heightOk = size(image.Height, edtHeight, rbHeightPercent);
  // If either dimension fails to parse, Reset replaces both with the picture's pixel size and sets
  // both units to pixels. Without a picture, both become 0.
  if (!widthOk || !heightOk) Reset();
}

void TfrmImage::ChooseFile(const QString &file) {
  edtSource->setText(file);
  ShowPreview(file);
  // An empty alternative text defaults to the file name, for example "photo.png". Text already
  // typed is kept.
  if (edtAlt->text().isEmpty()) edtAlt->setText(QFileInfo(file).fileName());
  // This must run after ShowPreview, which records the size it reads.
  TakeImageSize();
}

void TfrmImage::TakeImageSize() {
  // An absent property converts to an invalid size, which is the case for a picture that could not
  // be read.
  const QSize size = imgPreview->property("imageSize").toSize();
  updatingSize_ = true;
  // Without a usable size both boxes become 0 and both ratios become 1. Keep Aspect Ratio then
  // copies one value to the other unchanged.
  if (!size.isValid() || size.isEmpty()) {
    edtWidth->setValue(0);
    edtHeight->setValue(0);
    widthRatio_ = heightRatio_ = 1;
  } else {
    edtWidth->setValue(size.width());
    edtHeight->setValue(size.height());
    // For example, 640x480 gives widthRatio_ 1.333 and heightRatio_ 0.75. Zero sides were excluded
    // above, so neither division is by zero.
    widthRatio_ = double(size.width()) / size.height();
    heightRatio_ = double(size.height()) / size.width();
  }
  updatingSize_ = false;
}

void TfrmImage::Reset() {
  TakeImageSize();
  rbWidthPixels->setChecked(true);
  rbHeightPixels->setChecked(true);
}

QString TfrmImage::BuildImageTag() {
  TImageTagInput in;
  in.Source = edtSource->text();
  in.AlternativeText = edtAlt->text();
  in.Location = edtLocation->text();
  in.TargetFrame = edtTarget->text();
  // Index 0 ("default") and -1 (no match) both leave Alignment empty.
  in.Alignment = cbAlign->currentIndex() > 0 ? cbAlign->currentText() : QString();
  in.SpecifySize = chkSpecifySize->isChecked();
  in.Width = edtWidth->value();
  in.Height = edtHeight->value();
  in.WidthInPercent = rbWidthPercent->isChecked();
  in.HeightInPercent = rbHeightPercent->isChecked();
  in.Border = edtBorder->value();
  in.HorizontalSpacing = edtHSpace->value();
  in.VerticalSpacing = edtVSpace->value();
  // Only the shown source is rewritten to the page form. in.Source, which goes to the builder,
  // keeps the text read above.
  if (!in.Source.isEmpty()) edtSource->setText(ImageSourceForPage(in.Source, baseFolder_));
  return kelvo::pageeditor::BuildImageTag(in, baseFolder_);
}

} // namespace kelvo::pageeditor
