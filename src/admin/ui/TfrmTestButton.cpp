/*
 * Draws the caption "Test" on copies of the normal and rollover pictures, then shows one of them
 * in a panel that swaps the picture as the mouse moves over it. The constructor prepares both
 * captioned copies, builds the panel, the picture label and the state label, and installs the
 * dialog as event filter on the panel and on the label. Mouse, enter and resize events all lead to
 * ShowState, which picks the picture, centres it and sets the state text. m_showsRollover carries
 * the current state between events, so a resize or a language change redraws the same state.
 */
#include "TfrmTestButton.h"

#include "ButtonRenderer.h"
#include "TdmSiteProducer.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

TfrmTestButton::TfrmTestButton(const QImage &normal, const TThemeButton &normalLook, const QImage &rollover,
                               const TThemeButton &rolloverLook, QWidget *parent)
    : QDialog(parent) {
  setObjectName("frmTestButton");
  m_normal = DrawCaption(normal, normalLook, QStringLiteral("Test"));
  m_rollover = DrawCaption(rollover, rolloverLook, QStringLiteral("Test"));
  auto *v = new QVBoxLayout(this);
  pnlButtons = new QWidget(this);
  pnlButtons->setObjectName("pnlButtons");
  // The panel is at least 220 by 100 pixels, and otherwise 60 pixels larger than the bigger
  // picture: a 300x40 picture gives 360 by 100.
  pnlButtons->setMinimumSize(qMax(220, qMax(m_normal.width(), m_rollover.width()) + 60),
                             qMax(100, qMax(m_normal.height(), m_rollover.height()) + 60));
  // Tracking makes moves arrive without a mouse button held, which the filter needs in order to
  // follow hovering.
  pnlButtons->setMouseTracking(true);
  pnlButtons->installEventFilter(this);
  imgButton = new QLabel(pnlButtons);
  imgButton->setObjectName("imgButton");
  imgButton->setMouseTracking(true);
  imgButton->installEventFilter(this);
  lblState = new QLabel(this);
  lblState->setObjectName("lblState");
  lblState->setAlignment(Qt::AlignCenter);
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  v->addWidget(pnlButtons, 1);
  v->addWidget(lblState);
  v->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  setWindowTitle(tr("Test Button Rollover"));
  // The panel has no final size yet, so this first centring is redone when the panel's Resize
  // event arrives.
  ShowState(false);
}

QImage TfrmTestButton::DrawCaption(const QImage &picture, const TThemeButton &look, const QString &caption) {
  if (picture.isNull()) return {};
  // The caption is drawn on an ARGB32 copy, so the caller's image stays unchanged.
  QImage copy = picture.convertToFormat(QImage::Format_ARGB32);
  DrawButtonText(copy, caption, TdmSiteProducer::ButtonLook(look));
  return copy;
}

void TfrmTestButton::ShowState(bool rollover) {
  // Rollover is shown only when a rollover picture exists; otherwise the normal picture stays.
  m_showsRollover = rollover && !m_rollover.isNull();
  const QImage &shown = m_showsRollover ? m_rollover : m_normal;
  imgButton->setPixmap(shown.isNull() ? QPixmap() : QPixmap::fromImage(shown));
  imgButton->adjustSize();
  // Both states are centred by the normal picture's size, or by the rollover's when there is no
  // normal picture, so a rollover of another size keeps the same top-left corner.
  const QImage &under = m_normal.isNull() ? m_rollover : m_normal;
  imgButton->move((pnlButtons->width() - under.width()) / 2, (pnlButtons->height() - under.height()) / 2);
  lblState->setText(m_showsRollover ? tr("Rollover State") : tr("Original State"));
}

bool TfrmTestButton::eventFilter(QObject *watched, QEvent *event) {
  switch (event->type()) {
  case QEvent::MouseMove:
  case QEvent::MouseButtonRelease: {
    // Over the button the rollover shows; elsewhere on the panel the normal picture. A move the button does
    // not take reaches the panel too, in the panel's coordinates.
    const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
    // A move on the label always counts as over the button. A move on the panel is tested against
    // the label's geometry, which is in panel coordinates like the event position.
    ShowState(watched == imgButton || (watched == pnlButtons && imgButton->geometry().contains(at)));
    break;
  }
  case QEvent::Enter:
    // Entering the label shows rollover; entering the panel, as when leaving the label, shows
    // normal.
    ShowState(watched == imgButton);
    break;
  case QEvent::Resize:
    if (watched == pnlButtons) ShowState(m_showsRollover);
    break;
  default: break;
  }
  // No event is consumed, so the watched widgets still handle it.
  return QDialog::eventFilter(watched, event);
}

void TfrmTestButton::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) {
    setWindowTitle(tr("Test Button Rollover"));
    ShowState(m_showsRollover);
  }
  QDialog::changeEvent(event);
}
