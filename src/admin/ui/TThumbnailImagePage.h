#pragma once
// "Thumbnail Image": the bounds of thumbnails (two sliders with a preview of the rectangle) and the picture
// options.
#include "TAdminPage.h"

class QGroupBox;
class QLabel;
class QSlider;
class TPictureOptions;

// A rectangle of exactly the given size, centred in the frame, with its size written below it.
class TBoundsPreview : public QWidget {
public:
  explicit TBoundsPreview(QWidget *parent = nullptr);
  void SetBounds(int width, int height);
  QSize Bounds() const { return m_bounds; }
  QString Caption() const;

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QSize m_bounds;
};

class TThumbnailImagePage : public TAdminPage {
  Q_OBJECT
public:
  TThumbnailImagePage(TAdminContext &context, QWidget *parent = nullptr);
  void LoadFrom(const TTallyshop_2 &settings) override;
  void StoreTo(TTallyshop_2 &settings) const override;

  QSlider *tbWidth = nullptr, *tbHeight = nullptr;
  TBoundsPreview *pnlPreview = nullptr;
  TPictureOptions *options = nullptr;

protected:
  void RetranslateUi() override;

private:
  QGroupBox *gbBounds = nullptr;
  QLabel *lblWidth = nullptr, *lblHeight = nullptr;
};
