#pragma once
// "Test Button Rollover": the word "Test" drawn on both button pictures as the site generator draws captions;
// the normal picture lies over the rollover picture, and moving the mouse onto it shows the rollover state.
#include "TThemeButton.h"

#include <QDialog>
#include <QImage>

class QLabel;

class TfrmTestButton : public QDialog {
  Q_OBJECT
public:
  TfrmTestButton(const QImage &normal, const TThemeButton &normalLook, const QImage &rollover,
                 const TThemeButton &rolloverLook, QWidget *parent = nullptr);

  // The two pictures with the caption drawn.
  QImage NormalPicture() const { return m_normal; }
  QImage RolloverPicture() const { return m_rollover; }
  bool ShowsRollover() const { return m_showsRollover; }
  QLabel *lblState = nullptr;
  QLabel *imgButton = nullptr;

  // The caption drawn on a copy of a picture with a button's settings.
  static QImage DrawCaption(const QImage &picture, const TThemeButton &look, const QString &caption);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void changeEvent(QEvent *event) override;

private:
  void ShowState(bool rollover);
  QImage m_normal, m_rollover;
  bool m_showsRollover = false;
  QWidget *pnlButtons = nullptr;
};
