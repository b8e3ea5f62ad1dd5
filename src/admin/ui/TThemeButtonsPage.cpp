/*
 * Edits the two navigation button states and the buy button picture. Each tab holds a
 * TThemeButtonEditor whose TButtonMarkerArea shows the picture and lets the merchant drag a
 * marker. The marker's AnchorChanged and every other control report Changed, which the page
 * forwards as Modified. LoadFrom and StoreTo copy between the editors and the theme's off and on
 * buttons, plus the buy button's file name. TestButtons hands the edited, still unsaved values to
 * a preview dialog, and new pictures come from ChoosePicture, which imports them into the user's
 * button folder and returns the stored name.
 */
#include "TThemeButtonsPage.h"

#include "TColorBox.h"
#include "TMessageDlg.h"
#include "TTallyshop_2.h"
#include "TfrmTestButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace kelvo::admin;

// ---- marker area -----------------------------------------------------------------------------------------

TButtonMarkerArea::TButtonMarkerArea(QWidget *parent) : QWidget(parent) {
  setMinimumSize(240, 90);
  // Without mouse tracking, move events arrive only while a mouse button is held, which is all the
  // drag needs.
  setMouseTracking(false);
}

void TButtonMarkerArea::SetPicture(const QImage &picture) {
  m_picture = picture;
  update();
}

QPoint TButtonMarkerArea::PictureOrigin() const {
  // Centres the picture with integer division: a 100 x 40 picture in a 240 x 90 widget starts at
  // (70, 25). A null picture has size 0 x 0, so the origin is then the widget's centre.
  return QPoint((width() - m_picture.width()) / 2, (height() - m_picture.height()) / 2);
}

QPoint TButtonMarkerArea::Anchor() const {
  const QPoint rel = m_marker;
  // The stored marker may lie anywhere, but callers only see it when its top-left falls on a pixel
  // of the picture; with no picture, or off it, the anchor reads 0, 0.
  if (m_picture.isNull() || rel.x() < 0 || rel.y() < 0 || rel.x() >= m_picture.width() || rel.y() >= m_picture.height())
    return {0, 0};
  return rel;
}

void TButtonMarkerArea::SetAnchor(QPoint anchor) {
  m_marker = anchor;
  update();
}

void TButtonMarkerArea::MoveMarkerTo(QPoint position) {
  // Widget coordinates become picture coordinates: with the origin at (70, 25), a marker moved to
  // (120, 45) stores (50, 20). The signal carries the checked Anchor, not the raw marker.
  m_marker = position - PictureOrigin();
  update();
  emit AnchorChanged(Anchor());
}

void TButtonMarkerArea::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), palette().base());
  if (!m_picture.isNull()) p.drawImage(PictureOrigin(), m_picture);
  p.setPen(Qt::black);
  p.setBrush(QColor(255, 0, 0, 200));
  // The marker is drawn at its raw position even when it lies off the picture, so the merchant can
  // still see it and drag it back.
  p.drawRect(QRect(PictureOrigin() + m_marker, QSize(kMarkerSize, kMarkerSize)));
  p.setBrush(Qt::NoBrush);
  p.setPen(palette().mid().color());
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TButtonMarkerArea::mousePressEvent(QMouseEvent *event) {
  const QRect marker(PictureOrigin() + m_marker, QSize(kMarkerSize, kMarkerSize));
  // The hit area grows 2 pixels on each side, so an 11 x 11 square around the 7 x 7 marker starts
  // a drag.
  if (event->button() == Qt::LeftButton && marker.adjusted(-2, -2, 2, 2).contains(event->position().toPoint())) {
    m_dragging = true;
    // Keeps the offset inside the marker where it was grabbed, so the marker follows the cursor
    // instead of jumping its top-left corner to the pointer.
    m_grab = event->position().toPoint() - marker.topLeft();
  }
}

void TButtonMarkerArea::mouseMoveEvent(QMouseEvent *event) {
  if (m_dragging) MoveMarkerTo(event->position().toPoint() - m_grab);
}

void TButtonMarkerArea::mouseReleaseEvent(QMouseEvent *event) {
  // The release position is applied once more before dragging ends, so the last AnchorChanged
  // matches where the button was let go.
  if (m_dragging) MoveMarkerTo(event->position().toPoint() - m_grab);
  m_dragging = false;
}

// ---- one button -------------------------------------------------------------------------------------------

TThemeButtonEditor::TThemeButtonEditor(QWidget *parent) : QWidget(parent) {
  auto *v = new QVBoxLayout(this);
  pnlPicture = new TButtonMarkerArea(this);
  pnlPicture->setObjectName("pnlPicture");
  v->addWidget(pnlPicture, 1);
  auto *pos = new QHBoxLayout;
  lblPositionCaption = new QLabel(this);
  lblPosition = new QLabel(this);
  lblPosition->setObjectName("lblPosition");
  btnCenter = new QPushButton(this);
  btnCenter->setObjectName("btnCenter");
  btnChoose = new QPushButton(this);
  btnChoose->setObjectName("btnChoose");
  pos->addWidget(lblPositionCaption);
  pos->addWidget(lblPosition);
  pos->addStretch(1);
  pos->addWidget(btnCenter);
  pos->addWidget(btnChoose);
  v->addLayout(pos);
  auto *form = new QFormLayout;
  btnFont = new QPushButton(this);
  btnFont->setObjectName("btnFont");
  lblFont = new QLabel(this);
  lblFont->setObjectName("lblFont");
  auto *fontRow = new QHBoxLayout;
  fontRow->addWidget(btnFont);
  fontRow->addWidget(lblFont, 1);
  form->addRow(fontRow);
  cbFontColor = new TColorBox(this);
  cbFontColor->setObjectName("cbFontColor");
  lblFontColor = new QLabel(this);
  form->addRow(lblFontColor, cbFontColor);
  seAngle = new QSpinBox(this);
  seAngle->setObjectName("seAngle");
  seAngle->setRange(0, 359);
  lblAngle = new QLabel(this);
  form->addRow(lblAngle, seAngle);
  chkAntiAlias = new QCheckBox(this);
  chkAntiAlias->setObjectName("chkAntiAlias");
  form->addRow(chkAntiAlias);
  cbAlignment = new QComboBox(this);
  cbAlignment->setObjectName("cbAlignment");
  // Each item carries its TAlignment as data: LoadFrom finds the item by that data and StoreTo
  // reads it back. RetranslateUi sets the texts by index 0..2, so it must follow this order.
  cbAlignment->addItem(QString(), int(TAlignment::taCenter));
  cbAlignment->addItem(QString(), int(TAlignment::taLeftJustify));
  cbAlignment->addItem(QString(), int(TAlignment::taRightJustify));
  lblAlignment = new QLabel(this);
  form->addRow(lblAlignment, cbAlignment);
  v->addLayout(form);

  // A dragged marker updates the position label before the page is told of the change.
  connect(pnlPicture, &TButtonMarkerArea::AnchorChanged, this, [this] {
    ShowPosition();
    emit Changed();
  });
  connect(btnCenter, &QPushButton::clicked, this, [this] {
    CenterAnchor();
    emit Changed();
  });
  connect(btnFont, &QPushButton::clicked, this, [this] {
    // The dialog starts from the stored font. Only name, size and the three style flags go in and
    // come back; other QFont settings are not kept.
    QFont current(font.Name);
    current.setPointSize(font.Size());
    current.setBold(font.Style.testFlag(TFontStyle::fsBold));
    current.setItalic(font.Style.testFlag(TFontStyle::fsItalic));
    current.setUnderline(font.Style.testFlag(TFontStyle::fsUnderline));
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, current, this);
    if (!ok) return;
    font.Name = chosen.family();
    // QFont::pointSize gives -1 for a font sized in pixels, in which case the previous size is
    // kept.
    font.SetSize(chosen.pointSize() > 0 ? chosen.pointSize() : font.Size());
    // The styles are rebuilt from scratch, so a flag cleared in the dialog is cleared in the
    // stored font too.
    TFontStyles styles;
    if (chosen.bold()) styles |= TFontStyle::fsBold;
    if (chosen.italic()) styles |= TFontStyle::fsItalic;
    if (chosen.underline()) styles |= TFontStyle::fsUnderline;
    font.Style = styles;
    ShowFont();
    emit Changed();
  });
  connect(cbFontColor, &TColorBox::ColorChosen, this, [this](TColor c) {
    font.Color = c;
    emit Changed();
  });
  connect(seAngle, &QSpinBox::valueChanged, this, &TThemeButtonEditor::Changed);
  connect(chkAntiAlias, &QCheckBox::toggled, this, &TThemeButtonEditor::Changed);
  // activated fires only on a user's choice, not on setCurrentIndex, so the selection made in
  // LoadFrom does not itself report a change.
  connect(cbAlignment, &QComboBox::activated, this, &TThemeButtonEditor::Changed);
  // The editor does not pick pictures itself; the page answers ChooseRequested, because importing
  // needs its dialog and folders.
  connect(btnChoose, &QPushButton::clicked, this, &TThemeButtonEditor::ChooseRequested);
  RetranslateUi();
}

void TThemeButtonEditor::RetranslateUi() {
  lblPositionCaption->setText(tr("Current Position"));
  btnCenter->setText(tr("Move position to the center of the image"));
  btnChoose->setText(tr("Choose new button image"));
  btnFont->setText(tr("Font"));
  lblFontColor->setText(tr("Font Color"));
  lblAngle->setText(tr("Font Angle"));
  chkAntiAlias->setText(tr("Anti Alias Text"));
  lblAlignment->setText(tr("Alignment"));
  cbAlignment->setItemText(0, tr("Center"));
  cbAlignment->setItemText(1, tr("Left"));
  cbAlignment->setItemText(2, tr("Right"));
}

void TThemeButtonEditor::ShowPosition() {
  const QPoint a = pnlPicture->Anchor();
  // Shows the checked anchor, so a marker off the picture reads 0, 0.
  lblPosition->setText(QStringLiteral("%1, %2").arg(a.x()).arg(a.y()));
}

void TThemeButtonEditor::ShowFont() {
  QStringList style;
  if (font.Style.testFlag(TFontStyle::fsBold)) style << tr("Bold");
  if (font.Style.testFlag(TFontStyle::fsItalic)) style << tr("Italic");
  if (font.Style.testFlag(TFontStyle::fsUnderline)) style << tr("Underline");
  // E.g. a font named Sans at 10 pt, bold and italic, reads "Sans, 10 pt, Bold, Italic"; with no
  // styles the trailing part is empty.
  lblFont->setText(QStringLiteral("%1, %2 pt%3").arg(font.Name).arg(font.Size()).arg(style.isEmpty() ? QString() : ", " + style.join(", ")));
}

void TThemeButtonEditor::SetPictureFile(const QString &fileName) {
  m_filename = fileName;
  // The name is resolved to a file through FindButtonPicture. An empty path or an unreadable file
  // leaves a null picture, while the name itself is still kept for StoreTo.
  const QString path = kelvo::FindButtonPicture(TButtonKind::ThemeButton, fileName);
  pnlPicture->SetPicture(path.isEmpty() ? QImage() : QImage(path));
}

void TThemeButtonEditor::CenterAnchor() {
  const QImage &p = pnlPicture->Picture();
  // For a 100 x 40 picture the anchor becomes (50, 20); with no picture it is (0, 0).
  pnlPicture->SetAnchor(QPoint(p.width() / 2, p.height() / 2));
  ShowPosition();
}

void TThemeButtonEditor::LoadFrom(const TThemeButton &b) {
  SetPictureFile(b.Filename());
  // 0, 0 is what Anchor reports for a marker off the picture, so a stored 0, 0 is treated as unset
  // and the anchor is centred instead.
  if (b.xCenter() == 0 && b.yCenter() == 0) CenterAnchor();
  else pnlPicture->SetAnchor(QPoint(b.xCenter(), b.yCenter()));
  ShowPosition();
  // The font is copied into the editor's own member, which the font dialog and StoreTo read.
  font = b.Font();
  cbFontColor->SetColor(font.Color);
  ShowFont();
  seAngle->setValue(b.Angle());
  chkAntiAlias->setChecked(b.AntiAlias());
  cbAlignment->setCurrentIndex(cbAlignment->findData(int(b.Alignment())));
}

void TThemeButtonEditor::StoreTo(TThemeButton &b) const {
  b.SetFilename(m_filename);
  const QPoint a = pnlPicture->Anchor();
  // Coordinates are picture pixels, narrowed to the button's 16-bit fields.
  b.SetxCenter(qint16(a.x()));
  b.SetyCenter(qint16(a.y()));
  b.SetFont(font);
  b.SetAngle(qint16(seAngle->value()));
  b.SetAntiAlias(chkAntiAlias->isChecked());
  b.SetAlignment(TAlignment(cbAlignment->currentData().toInt()));
}

// ---- page ------------------------------------------------------------------------------------------------

TThemeButtonsPage::TThemeButtonsPage(TAdminContext &context, QWidget *parent)
    : TAdminPage(pgThemeButtons, context, parent) {
  pcButtons = new QTabWidget(this);
  pcButtons->setObjectName("pcButtons");
  edOriginal = new TThemeButtonEditor(pcButtons);
  edOriginal->setObjectName("edOriginal");
  edRollover = new TThemeButtonEditor(pcButtons);
  edRollover->setObjectName("edRollover");
  pcButtons->addTab(edOriginal, QString());
  pcButtons->addTab(edRollover, QString());
  Body()->addWidget(pcButtons, 1);
  auto *row = new QHBoxLayout;
  gbBuyButton = new QGroupBox(this);
  auto *buy = new QHBoxLayout(gbBuyButton);
  imgBuyButton = new QLabel(gbBuyButton);
  imgBuyButton->setObjectName("imgBuyButton");
  imgBuyButton->setMinimumSize(120, 40);
  imgBuyButton->setAlignment(Qt::AlignCenter);
  btnChooseBuyButton = new QPushButton(gbBuyButton);
  btnChooseBuyButton->setObjectName("btnChooseBuyButton");
  buy->addWidget(imgBuyButton);
  buy->addWidget(btnChooseBuyButton);
  row->addWidget(gbBuyButton);
  row->addStretch(1);
  btnTest = new QPushButton(this);
  btnTest->setObjectName("btnTest");
  row->addWidget(btnTest, 0, Qt::AlignBottom);
  Body()->addLayout(row);
  // Both editors share one handler; capturing e lets the lambda put the picked picture into the
  // tab that asked for it.
  for (TThemeButtonEditor *e : {edOriginal, edRollover}) {
    connect(e, &TThemeButtonEditor::Changed, this, &TAdminPage::Modified);
    connect(e, &TThemeButtonEditor::ChooseRequested, this, [this, e] {
      const QString name = ChoosePicture(TButtonKind::ThemeButton);
      if (name.isEmpty()) return;
      e->SetPictureFile(name);
      // A new picture gets a centred anchor, since the old anchor was measured on the previous
      // picture.
      e->CenterAnchor();
      emit Modified();
    });
  }
  connect(btnChooseBuyButton, &QPushButton::clicked, this, [this] {
    const QString name = ChoosePicture(TButtonKind::BuyButton);
    if (name.isEmpty()) return;
    m_buyButton = name;
    ShowBuyButton();
    emit Modified();
  });
  connect(btnTest, &QPushButton::clicked, this, &TThemeButtonsPage::TestButtons);
  RetranslateUi();
}

void TThemeButtonsPage::RetranslateUi() {
  pcButtons->setTabText(0, tr("Original"));
  pcButtons->setTabText(1, tr("Rollover"));
  gbBuyButton->setTitle(tr("Buy Button"));
  btnChooseBuyButton->setText(tr("Choose new button image"));
  btnTest->setText(tr("Test the appearance of the button"));
  edOriginal->RetranslateUi();
  edRollover->RetranslateUi();
}

void TThemeButtonsPage::ShowBuyButton() {
  const QString path = kelvo::FindButtonPicture(TButtonKind::BuyButton, m_buyButton);
  const QImage image = path.isEmpty() ? QImage() : QImage(path);
  // A missing or unreadable picture falls back to its file name shown as text. setPixmap and
  // setText each replace the label's other content, so a found picture clears an earlier name.
  imgBuyButton->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
  if (image.isNull()) imgBuyButton->setText(m_buyButton);
}

void TThemeButtonsPage::LoadFrom(const TTallyshop_2 &s) {
  // Off is the normal state shown on the Original tab, On is the rollover.
  edOriginal->LoadFrom(*s.Theme()->OffThemeButton());
  edRollover->LoadFrom(*s.Theme()->OnThemeButton());
  m_buyButton = s.Theme()->BuyButton()->FileName();
  ShowBuyButton();
}

void TThemeButtonsPage::StoreTo(TTallyshop_2 &s) const {
  edOriginal->StoreTo(*s.Theme()->OffThemeButton());
  edRollover->StoreTo(*s.Theme()->OnThemeButton());
  s.Theme()->BuyButton()->SetFileName(m_buyButton);
}

QString TThemeButtonsPage::ChoosePicture(TButtonKind kind) {
  // The dialog opens in the shipped folder for this kind of button and offers only GIF files.
  QFileDialog dialog(this, tr("Choose new button image"), kelvo::ShippedButtonFolder(kind), tr("GIF Image (*.gif)"));
  dialog.setObjectName("dlgChoosePicture");
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString file = dialog.selectedFiles().first();
  // Folders are compared lowercased, so a path that differs from the shipped or user folder only
  // in letter case still counts as one of them.
  const QString folder = QFileInfo(file).absolutePath().toLower();
  const bool ours = QDir(folder) == QDir(kelvo::ShippedButtonFolder(kind).toLower()) ||
                    QDir(folder) == QDir(kelvo::UserButtonFolder(kind).toLower());
  // Files from elsewhere are imported only after the merchant agrees. Cancelling returns an empty
  // name, which every caller here treats as no change.
  if (!ours && QMessageBox::question(this, window()->windowTitle(),
                                    tr("Image file will be copied into your own button pictures folder. Continue?"),
                                    QMessageBox::Yes | QMessageBox::Cancel) != QMessageBox::Yes)
    return {};
  QString error;
  // Even a picture already in one of these folders goes through ImportButtonPicture, and its
  // returned name is what gets stored; an empty name means the import failed.
  const QString name = kelvo::ImportButtonPicture(kind, file, &error);
  if (name.isEmpty()) TMessageDlg::Error(tr("An error occurred while loading image"), this);
  return name;
}

void TThemeButtonsPage::TestButtons() {
  TThemeButton normal, rollover;
  // Temporary buttons are filled from the editors, so the test shows the current edits, not the
  // stored settings.
  edOriginal->StoreTo(normal);
  edRollover->StoreTo(rollover);
  // The test runs as long as at least one of the two pictures loaded.
  if (edOriginal->pnlPicture->Picture().isNull() && edRollover->pnlPicture->Picture().isNull()) {
    TMessageDlg::Warning(tr("There is no button to test!"), this);
    return;
  }
  TfrmTestButton test(edOriginal->pnlPicture->Picture(), normal, edRollover->pnlPicture->Picture(), rollover, this);
  test.exec();
}
