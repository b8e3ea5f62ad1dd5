/*
 * Builds the Page Properties dialog and moves a page's properties between a QVariantMap and the
 * dialog's widgets. LoadProperties fills the title, the four colour boxes and the background
 * preview from the map. The Load... button's file dialog hands its choice to ChooseBackground, and
 * Properties reads the widgets back into a map. backgroundFile_ is shared by all three:
 * LoadProperties and ChooseBackground set it and the file dialog starts there. Properties writes
 * it only after ChooseBackground has set backgroundChosen_, so a background that was only loaded
 * from the page is not written back.
 */
#include "TfrmPageProp.h"

#include "DialogButtons.h"

#include "MarkupText.h"
#include "TColorBox.h"
#include "THTMLImage.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelvo::pageeditor {

TfrmPageProp::TfrmPageProp(const QString &baseFolder, QWidget *parent) : QDialog(parent), baseFolder_(baseFolder) {
  setWindowTitle(tr("Page Properties"));
  setObjectName(QStringLiteral("frmPageProp"));
  auto *layout = new QVBoxLayout(this);
  auto *form = new QFormLayout;
  edtTitle = new QLineEdit(this);
  edtTitle->setObjectName(QStringLiteral("edtTitle"));
  form->addRow(tr("Title:"), edtTitle);
  // Each colour box is created, named and added as a form row in one step, so the rows appear in
  // the order of the calls below.
  auto box = [&](const QString &label, const char *name) {
    auto *b = new TColorBox(this);
    b->setObjectName(QLatin1String(name));
    form->addRow(label, b);
    return b;
  };
  cbBgColor = box(tr("Background Color:"), "cbBgColor");
  cbLinkColor = box(tr("Link Color:"), "cbLinkColor");
  cbVLinkColor = box(tr("Visited Link Color:"), "cbVLinkColor");
  cbALinkColor = box(tr("Active Link Color:"), "cbALinkColor");
  auto *bg = new QHBoxLayout;
  imgBackground = new QLabel(this);
  imgBackground->setObjectName(QStringLiteral("imgBackground"));
  // LoadProperties and ChooseBackground scale the preview picture to this fixed size.
  imgBackground->setFixedSize(120, 80);
  imgBackground->setFrameShape(QFrame::StyledPanel);
  imgBackground->setAlignment(Qt::AlignCenter);
  btnLoad = new QPushButton(tr("Load..."), this);
  btnLoad->setObjectName(QStringLiteral("btnLoad"));
  bg->addWidget(imgBackground);
  bg->addWidget(btnLoad, 0, Qt::AlignBottom);
  bg->addStretch();
  form->addRow(tr("Background Image:"), bg);
  layout->addLayout(form);
  AddOkCancelButtons(this, layout);

  connect(btnLoad, &QPushButton::clicked, this, [this] {
    // The dialog starts at the current background file when there is one, and otherwise at the
    // base folder.
    QFileDialog dialog(this, tr("Background Image:"), backgroundFile_.isEmpty() ? baseFolder_ : backgroundFile_);
    dialog.setNameFilters({tr("All (*.jpg *.jpeg *.gif *.png *.bmp *.ico)"), tr("JPEG Image File (*.jpg)"),
                           tr("JPEG Image File (*.jpeg)"), tr("CompuServe GIF Image (*.gif)"), tr("Bitmaps (*.bmp)"),
                           tr("Icons (*.ico)")});
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Cancelling, or accepting with no file selected, leaves the background as it was.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
      ChooseBackground(dialog.selectedFiles().first());
  });
}

void TfrmPageProp::LoadProperties(const QVariantMap &page) {
  edtTitle->setText(page.value("title").toString());
  const std::pair<const char *, TColorBox *> colours[] = {
      {"bgColor", cbBgColor}, {"aLinkColor", cbALinkColor}, {"vLinkColor", cbVLinkColor}, {"linkColor", cbLinkColor}};
  // A missing or empty key leaves that box untouched, so the box keeps its own state when the page
  // has no such colour.
  for (const auto &[key, box] : colours) {
    const QString value = page.value(QLatin1String(key)).toString();
    if (!value.isEmpty()) box->SetColor(HtmlToColor(value));
  }
  const QString background = page.value("background").toString();
  if (!background.isEmpty()) {
    // A relative path is resolved against the base folder, or against the current directory when
    // no base folder was given. For example, base "/site" and "img/bg.png" give
    // "/site/img/bg.png"; an absolute path stays as it is.
    backgroundFile_ = QDir(baseFolder_.isEmpty() ? QDir::currentPath() : baseFolder_).absoluteFilePath(background);
    const QImage image(backgroundFile_);
    // An image that cannot be read keeps the previous preview, but backgroundFile_ has already
    // changed; backgroundChosen_ is not set here.
    if (!image.isNull()) imgBackground->setPixmap(QPixmap::fromImage(image.scaled(imgBackground->size(), Qt::KeepAspectRatio)));
  }
}

void TfrmPageProp::ChooseBackground(const QString &file) {
  backgroundFile_ = file;
  // Marks the background for Properties to write, even if the file below turns out not to be a
  // readable image.
  backgroundChosen_ = true;
  const QImage image(file);
  if (!image.isNull()) imgBackground->setPixmap(QPixmap::fromImage(image.scaled(imgBackground->size(), Qt::KeepAspectRatio)));
}

QVariantMap TfrmPageProp::Properties() const {
  QVariantMap p;
  p["title"] = edtTitle->text();
  const std::pair<const char *, TColorBox *> colours[] = {
      {"bgColor", cbBgColor}, {"aLinkColor", cbALinkColor}, {"vLinkColor", cbVLinkColor}, {"linkColor", cbLinkColor}};
  for (const auto &[key, box] : colours)
    if (const auto c = box->Color()) p[QLatin1String(key)] = ColorToHtml(*c);
  // The value written is what ImageSourceForPage makes of the chosen file together with the base
  // folder.
  if (backgroundChosen_) p["background"] = ImageSourceForPage(backgroundFile_, baseFolder_);
  return p;
}

} // namespace kelvo::pageeditor
