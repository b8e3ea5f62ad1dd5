/*
 * Sets the largest thumbnail size with two sliders and shows it as a box drawn to scale in
 * TBoundsPreview. Moving either slider redraws the preview, and Watch marks the page modified on
 * any edit. Picture options are handled by a TPictureOptions widget, which loads and stores the
 * same thumbnail settings.
 */
#include "TThumbnailImagePage.h"

#include "TPictureOptions.h"
#include "TStoreRules.h"
#include "TTallyshop_2.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QVBoxLayout>

using namespace kelvo::admin;

TBoundsPreview::TBoundsPreview(QWidget *parent) : QWidget(parent) {
  // The widget is 40 pixels larger than the biggest allowed bounds in each direction, so even the
  // largest box keeps a 20-pixel margin.
  setFixedSize(kThumbnailMaxWidth + 40, kThumbnailMaxHeight + 40);
}

void TBoundsPreview::SetBounds(int width, int height) {
  m_bounds = QSize(width, height);
  update();
}

QString TBoundsPreview::Caption() const { return QStringLiteral("%1 x %2").arg(m_bounds.width()).arg(m_bounds.height()); }

void TBoundsPreview::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), palette().base());
  p.setPen(palette().mid().color());
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  // The box is centred: bounds of 100 x 60 in a 240 x 180 widget start at (70, 60).
  const QRect r((width() - m_bounds.width()) / 2, (height() - m_bounds.height()) / 2, m_bounds.width(),
                m_bounds.height());
  p.fillRect(r, QColor(0xDD, 0xE8, 0xF4));
  p.setPen(QColor(0x30, 0x50, 0x80));
  p.drawRect(r.adjusted(0, 0, -1, -1));
  p.drawText(r, Qt::AlignCenter, Caption());
}

TThumbnailImagePage::TThumbnailImagePage(TAdminContext &context, QWidget *parent)
    : TAdminPage(pgThumbnailImage, context, parent) {
  gbBounds = new QGroupBox(this);
  gbBounds->setObjectName("gbBounds");
  auto *g = new QGridLayout(gbBounds);
  lblWidth = new QLabel(gbBounds);
  lblHeight = new QLabel(gbBounds);
  tbWidth = new QSlider(Qt::Horizontal, gbBounds);
  tbWidth->setObjectName("tbWidth");
  tbWidth->setRange(kThumbnailMinWidth, kThumbnailMaxWidth);
  tbHeight = new QSlider(Qt::Horizontal, gbBounds);
  tbHeight->setObjectName("tbHeight");
  tbHeight->setRange(kThumbnailMinHeight, kThumbnailMaxHeight);
  // Ticks every 10 pixels; arrow keys move the slider by 1 and Page Up/Down by 10.
  for (QSlider *s : {tbWidth, tbHeight}) {
    s->setTickInterval(10);
    s->setTickPosition(QSlider::TicksBelow);
    s->setSingleStep(1);
    s->setPageStep(10);
  }
  pnlPreview = new TBoundsPreview(gbBounds);
  pnlPreview->setObjectName("pnlPreview");
  g->addWidget(lblWidth, 0, 0);
  g->addWidget(tbWidth, 0, 1);
  g->addWidget(lblHeight, 1, 0);
  g->addWidget(tbHeight, 1, 1);
  g->addWidget(pnlPreview, 0, 2, 3, 1);
  g->setRowStretch(2, 1);
  Body()->addWidget(gbBounds);
  options = new TPictureOptions(this);
  Body()->addWidget(options);
  Body()->addStretch(1);
  // Either slider redraws from both current values, so the preview always shows the pair.
  auto refresh = [this] { pnlPreview->SetBounds(tbWidth->value(), tbHeight->value()); };
  connect(tbWidth, &QSlider::valueChanged, this, refresh);
  connect(tbHeight, &QSlider::valueChanged, this, refresh);
  Watch(tbWidth);
  Watch(tbHeight);
  // Every control of the options widget marks the page modified too.
  for (QWidget *c : options->Controls()) Watch(c);
  RetranslateUi();
}

void TThumbnailImagePage::RetranslateUi() {
  gbBounds->setTitle(tr("Thumbnail Image Bounds"));
  lblWidth->setText(tr("Width"));
  lblHeight->setText(tr("Height"));
}

void TThumbnailImagePage::LoadFrom(const TTallyshop_2 &s) {
  // QSlider clamps to the ranges set in the constructor, so a stored size outside them loads as
  // the nearest limit.
  tbWidth->setValue(s.ThumbnailImage()->Width());
  tbHeight->setValue(s.ThumbnailImage()->Height());
  // Set explicitly, because valueChanged does not fire when a slider already holds the loaded
  // value.
  pnlPreview->SetBounds(tbWidth->value(), tbHeight->value());
  options->LoadFrom(*s.ThumbnailImage());
}

void TThumbnailImagePage::StoreTo(TTallyshop_2 &s) const {
  s.ThumbnailImage()->SetWidth(tbWidth->value());
  s.ThumbnailImage()->SetHeight(tbHeight->value());
  options->StoreTo(*s.ThumbnailImage());
}
