/*
 * Lays out a page as a row of buttons, closed by a stretch, above a framed body that takes all
 * spare height, and calls the subclass's RetranslateUi on each language change.
 */
#include "TOrderManagerPage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TOrderManagerPage::TOrderManagerPage(TOrderManagerSession &session, QWidget *parent)
    : QWidget(parent), m_session(session) {
  auto *layout = new QVBoxLayout(this);
  m_buttons = new QHBoxLayout;
  m_buttons->addStretch();
  layout->addLayout(m_buttons);
  m_body = new QFrame(this);
  m_body->setObjectName("pageBody");
  m_body->setFrameShape(QFrame::StyledPanel);
  m_bodyLayout = new QVBoxLayout(m_body);
  layout->addWidget(m_body, 1);
}

QPushButton *TOrderManagerPage::AddButton(const char *objectName) {
  auto *button = new QPushButton(this);
  button->setObjectName(objectName);
  // The stretch added in the constructor is always the last item, so inserting at count - 1 keeps
  // it at the end and the buttons line up on the left in the order they were added.
  m_buttons->insertWidget(m_buttons->count() - 1, button);
  return button;
}

void TOrderManagerPage::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QWidget::changeEvent(event);
}
