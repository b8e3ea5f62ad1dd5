/*
 * A sunken frame that paints a QImage scaled down to fit and centred, or a grey word-wrapped
 * caption while the image is null. Loading, setting or clearing an image and changing the caption
 * each repaint the frame; PictureRect does the geometry for paintEvent.
 */
#include "TPicturePreview.h"

#include "TPictureFile.h"

#include <QPainter>

TPicturePreview::TPicturePreview(QWidget *parent) : QFrame(parent) {
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Sunken);
  setMinimumSize(80, 60);
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
}

bool TPicturePreview::LoadFile(const QString &path, QString *error) {
  // A photograph is decoded no larger than the screen needs.
  const TSourcePicture picture = TPictureFile::Read(path, QSize(2048, 2048), error);
  // An unreadable file clears any earlier picture, so the caption shows instead of a stale image.
  if (picture.IsNull()) {
    Clear();
    return false;
  }
  SetImage(picture.image);
  return true;
}

void TPicturePreview::SetImage(const QImage &image) {
  m_image = image;
  update();
}

void TPicturePreview::Clear() { SetImage(QImage()); }

void TPicturePreview::SetEmptyCaption(const QString &caption) {
  m_caption = caption;
  update();
}

QRect TPicturePreview::PictureRect() const {
  if (m_image.isNull()) return {};
  // A 2-pixel margin is kept inside the frame's contents.
  const QRect area = contentsRect().adjusted(2, 2, -2, -2);
  QSize size = m_image.size();
  // Only images that are too wide or too tall are scaled, keeping their proportions; smaller ones
  // keep their own size.
  if (size.width() > area.width() || size.height() > area.height())
    size.scale(area.size(), Qt::KeepAspectRatio);
  // Centring example: a 400x200 image in a 196x146 area scales to 196x98 and is placed (146 - 98)
  // / 2 = 24 pixels below the area's top.
  return QRect(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
               size.width(), size.height());
}

QSize TPicturePreview::sizeHint() const { return QSize(240, 180); }

void TPicturePreview::paintEvent(QPaintEvent *event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  if (m_image.isNull()) {
    // The caption uses the disabled text colour.
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, m_caption);
    return;
  }
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(PictureRect(), m_image);
}
