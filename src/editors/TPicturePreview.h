#pragma once
// A picture shown centred and in proportion inside a frame (made smaller to fit, never larger), or a
// caption while there is no picture.
#include <QFrame>
#include <QImage>

class TPicturePreview : public QFrame {
  Q_OBJECT
public:
  explicit TPicturePreview(QWidget *parent = nullptr);
  // Reads a picture file (under the pictures' allocation limit); false when it cannot be read, and the
  // preview is then empty.
  bool LoadFile(const QString &path, QString *error = nullptr);
  void SetImage(const QImage &image);
  void Clear();
  const QImage &Image() const { return m_image; }
  // The text shown while there is no picture.
  void SetEmptyCaption(const QString &caption);
  QString EmptyCaption() const { return m_caption; }
  // Where the picture is drawn inside the frame.
  QRect PictureRect() const;
  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QImage m_image;
  QString m_caption;
};
