#pragma once
// "Theme Buttons": the navigation button pictures (normal and rollover) with where and how their captions are
// drawn, and the buy button's picture. Pictures the merchant chooses are taken into the user's own button
// folder (TButtonPictures).
#include "TAdminPage.h"
#include "TButtonPictures.h"
#include "TThemeButton.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class QTabWidget;
class TColorBox;

// The button picture, centred, with a small marker the merchant drags to where the caption is anchored. The
// anchor is the marker's top-left corner relative to the picture's; outside the picture it reads 0, 0.
class TButtonMarkerArea : public QWidget {
  Q_OBJECT
public:
  static constexpr int kMarkerSize = 7;
  explicit TButtonMarkerArea(QWidget *parent = nullptr);
  void SetPicture(const QImage &picture);
  const QImage &Picture() const { return m_picture; }
  QPoint Anchor() const;
  void SetAnchor(QPoint anchor);
  // The picture's top-left corner in the widget.
  QPoint PictureOrigin() const;
  // Moves the marker's top-left corner to a position in the widget (as dragging does).
  void MoveMarkerTo(QPoint position);

signals:
  void AnchorChanged(QPoint anchor);

protected:
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

private:
  QImage m_picture;
  QPoint m_marker; // the marker's top-left corner relative to the picture's (may lie outside it)
  bool m_dragging = false;
  QPoint m_grab;
};

// One tab of the page: a theme button's picture, anchor, font, angle, anti-aliasing and alignment.
class TThemeButtonEditor : public QWidget {
  Q_OBJECT
public:
  explicit TThemeButtonEditor(QWidget *parent = nullptr);
  void LoadFrom(const TThemeButton &button);
  void StoreTo(TThemeButton &button) const;
  // The picture file's name and the picture.
  QString Filename() const { return m_filename; }
  void SetPictureFile(const QString &fileName);
  void CenterAnchor();
  void RetranslateUi();

  TButtonMarkerArea *pnlPicture = nullptr;
  QLabel *lblPosition = nullptr;
  QPushButton *btnCenter = nullptr, *btnFont = nullptr, *btnChoose = nullptr;
  TColorBox *cbFontColor = nullptr;
  QSpinBox *seAngle = nullptr;
  QCheckBox *chkAntiAlias = nullptr;
  QComboBox *cbAlignment = nullptr;
  QLabel *lblFont = nullptr;
  TFont font;

signals:
  void Changed();
  void ChooseRequested();

private:
  void ShowPosition();
  void ShowFont();
  QString m_filename;
  QLabel *lblPositionCaption = nullptr, *lblAngle = nullptr, *lblAlignment = nullptr, *lblFontColor = nullptr;
};

class TThemeButtonsPage : public TAdminPage {
  Q_OBJECT
public:
  TThemeButtonsPage(TAdminContext &context, QWidget *parent = nullptr);
  void LoadFrom(const TTallyshop_2 &settings) override;
  void StoreTo(TTallyshop_2 &settings) const override;
  void ThemeChanged(const TTallyshop_2 &settings) override { LoadFrom(settings); }

  QTabWidget *pcButtons = nullptr;
  TThemeButtonEditor *edOriginal = nullptr, *edRollover = nullptr;
  QLabel *imgBuyButton = nullptr;
  QPushButton *btnChooseBuyButton = nullptr, *btnTest = nullptr;
  QString BuyButtonFile() const { return m_buyButton; }

  // Asks for a picture and takes it into the user's button folder; the stored file name, or empty.
  QString ChoosePicture(TButtonKind kind);
  void TestButtons();

protected:
  void RetranslateUi() override;

private:
  void ShowBuyButton();
  QString m_buyButton;
  QGroupBox *gbBuyButton = nullptr;
};
