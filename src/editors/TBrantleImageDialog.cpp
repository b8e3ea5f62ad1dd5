/*
 * Image viewer window: a stretching picture preview above one Close button that accepts. LoadFile
 * hands the path to the preview and, on failure, puts the preview's error text in its empty
 * caption. Execute builds, loads and runs one window modally.
 */
#include "TBrantleImageDialog.h"

#include "TPicturePreview.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TBrantleImageDialog::TBrantleImageDialog(QWidget *parent) : QDialog(parent) {
  setObjectName("BrantleImageDialog");
  // Adds the maximize and minimize buttons a QDialog lacks by default; with the size grip, the
  // window can be enlarged.
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinMaxButtonsHint);
  setSizeGripEnabled(true);
  auto *layout = new QVBoxLayout(this);
  imgPicture = new TPicturePreview(this);
  imgPicture->setObjectName("imgPicture");
  layout->addWidget(imgPicture, 1);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  btnClose = new QPushButton(this);
  btnClose->setObjectName("btnClose");
  btnClose->setDefault(true);
  buttons->addWidget(btnClose);
  layout->addLayout(buttons);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
  resize(640, 520);
  RetranslateUi();
}

bool TBrantleImageDialog::LoadFile(const QString &path) {
  imgPicture->setToolTip(QDir::toNativeSeparators(path));
  QString error;
  if (imgPicture->LoadFile(path, &error)) return true;
  imgPicture->SetEmptyCaption(error);
  return false;
}

void TBrantleImageDialog::Execute(const QString &path, QWidget *parent) {
  TBrantleImageDialog dialog(parent);
  // The load result is not needed here: a failed load leaves its reason in the window.
  dialog.LoadFile(path);
  dialog.exec();
}

void TBrantleImageDialog::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void TBrantleImageDialog::RetranslateUi() {
  setWindowTitle(tr("Image View"));
  btnClose->setText(tr("Close"));
}
