#pragma once
// Sees every key typed into a window first and drops the characters its boxes must never hold: the double
// quote, the slash and the backslash (they would break the pages and scripts the texts end up in).
#include <QObject>
#include <QString>

class QWidget;

class TForbiddenKeys : public QObject {
  Q_OBJECT
public:
  // Watches `window` and every widget inside it, also those added later (not the dialogs it opens).
  explicit TForbiddenKeys(QWidget *window, const QString &characters = QStringLiteral("\"/\\"));
  // Whether a typed text holds a forbidden character.
  bool IsForbidden(const QString &typed) const;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void Watch(QObject *object);
  bool InWindow(QObject *watched) const;
  QWidget *m_window;
  QString m_characters;
};
