/*
 * Event filter owned by the window it guards. It installs itself on the window and, recursively,
 * on each widget child, and it follows children added later.
 */
#include "TForbiddenKeys.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QWidget>

TForbiddenKeys::TForbiddenKeys(QWidget *window, const QString &characters)
    : QObject(window), m_window(window), m_characters(characters) {
  Watch(window);
}

void TForbiddenKeys::Watch(QObject *object) {
  object->installEventFilter(this);
  for (QObject *child : object->children())
    if (child->isWidgetType()) Watch(child);
}

bool TForbiddenKeys::InWindow(QObject *watched) const {
  // Dialogs the window opens are windows of their own (an address typed there keeps its slashes).
  auto *widget = qobject_cast<QWidget *>(watched);
  // Non-widget objects never count as inside.
  return widget && widget->window() == m_window;
}

bool TForbiddenKeys::IsForbidden(const QString &typed) const {
  for (QChar c : typed)
    if (m_characters.contains(c)) return true;
  return false;
}

bool TForbiddenKeys::eventFilter(QObject *watched, QEvent *event) {
  switch (event->type()) {
  case QEvent::KeyPress:
    // A key whose text holds any listed character is swallowed, so the focused box never receives
    // it.
    if (InWindow(watched) && IsForbidden(static_cast<QKeyEvent *>(event)->text())) return true;
    break;
  case QEvent::ShortcutOverride:
    if (!InWindow(watched)) break;
    // A forbidden character never becomes a shortcut either.
    if (IsForbidden(static_cast<QKeyEvent *>(event)->text())) {
      // Accepting the override event while filtering it keeps the key from triggering a shortcut;
      // the KeyPress that follows is then dropped above.
      event->accept();
      return true;
    }
    break;
  case QEvent::ChildAdded:
    if (QObject *child = static_cast<QChildEvent *>(event)->child(); child && child->isWidgetType()) Watch(child);
    break;
  default: break;
  }
  return QObject::eventFilter(watched, event);
}
