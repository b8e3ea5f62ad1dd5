/*
 * Builds a fixed-size about dialog: a framed panel with the program icon at 32 by 32 pixels beside
 * the product name and the version line, then a single OK button that accepts.
 */
#include "TAboutBox.h"

#include "TTrayPictures.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(tr("About"));
  auto *panel = new QFrame(this);
  panel->setFrameShape(QFrame::StyledPanel);
  auto *icon = new QLabel(panel);
  icon->setPixmap(TTrayPictures::ProgramIcon().pixmap(32, 32));
  auto *product = new QLabel(QStringLiteral("TallyMailer"), panel);
  product->setObjectName(QStringLiteral("ProductName"));
  QFont f = product->font();
  // The name is made four points larger than the label's default font and bold, so it follows the
  // desktop's font settings.
  f.setPointSize(f.pointSize() + 4);
  f.setBold(true);
  product->setFont(f);
  // The version number is part of the translatable text.
  auto *version = new QLabel(tr("Version - 1.0.1"), panel);
  version->setObjectName(QStringLiteral("Version"));
  auto *texts = new QVBoxLayout;
  texts->addWidget(product);
  texts->addWidget(version);
  auto *row = new QHBoxLayout(panel);
  row->addWidget(icon, 0, Qt::AlignTop);
  row->addLayout(texts, 1);
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(panel);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}
