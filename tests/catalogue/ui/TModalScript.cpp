#include "TModalScript.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QTest>
#include <QWidget>

namespace {
// Scripts made inside a step answer the windows of that step: only the newest live script acts.
QList<TModalScript *> &liveScripts() {
  static QList<TModalScript *> list;
  return list;
}
} // namespace

TModalScript::TModalScript() {
  liveScripts().append(this);
  m_timer.setInterval(10);
  connect(&m_timer, &QTimer::timeout, this, &TModalScript::Poll);
  m_timer.start();
}

TModalScript::~TModalScript() {
  m_timer.stop();
  liveScripts().removeAll(this);
}

TModalScript &TModalScript::Then(const QString &description, Step step, const char *className) {
  m_steps.append({description, std::move(step), className});
  return *this;
}

TModalScript &TModalScript::Reply(QMessageBox::StandardButton button) {
  return Then(QStringLiteral("message box"), [this, button](QWidget *w) {
    auto *box = qobject_cast<QMessageBox *>(w);
    if (!box) {
      m_unexpected << QStringLiteral("expected a message box, got ") + w->metaObject()->className();
      w->close();
      return;
    }
    m_messages << box->text();
    if (QAbstractButton *b = box->button(button)) b->click();
    else box->reject();
  }, "QMessageBox");
}

TModalScript &TModalScript::Input(const QString &text, bool accept) {
  return Then(QStringLiteral("input box"), [this, text, accept](QWidget *w) {
    auto *input = qobject_cast<QInputDialog *>(w);
    if (!input) {
      m_unexpected << QStringLiteral("expected an input box, got ") + w->metaObject()->className();
      w->close();
      return;
    }
    m_messages << input->labelText();
    input->setTextValue(text);
    if (accept) input->accept();
    else input->reject();
  }, "QInputDialog");
}

void TModalScript::Poll() {
  if (liveScripts().isEmpty() || liveScripts().last() != this) return;
  QWidget *w = QApplication::activeModalWidget();
  if (!w || !w->isVisible()) return;
  // A window that this or an outer script is driving (still closing, or the window whose step made this
  // script, seen for a moment before the step's own message box becomes the modal one) is not this script's.
  for (const TModalScript *script : liveScripts())
    for (const QPointer<QWidget> &h : script->m_handled)
      if (h == w) return;
  m_handled << w;
  if (qEnvironmentVariableIsSet("KELVO_SCRIPT_DEBUG")) qDebug() << "modal" << w << m_steps.size();
  if (m_steps.isEmpty() || (m_steps.first().className && !w->inherits(m_steps.first().className))) {
    auto *box = qobject_cast<QMessageBox *>(w);
    m_unexpected << QString::fromLatin1(w->metaObject()->className()) + ": " + (box ? box->text() : w->windowTitle());
    if (box) box->reject();
    else if (auto *d = qobject_cast<QDialog *>(w)) d->reject();
    else w->close();
    return;
  }
  const Entry entry = m_steps.takeFirst();
  // Let the window finish showing before it is driven.
  QPointer<QWidget> target(w);
  QTimer::singleShot(0, this, [entry, target] {
    if (!target) return;
    entry.step(target);
    // A step that failed half-way leaves its window open: close it so the test ends instead of hanging.
    if (QTest::currentTestFailed() && target && target->isVisible()) {
      if (auto *d = qobject_cast<QDialog *>(target.data())) d->reject();
      else target->close();
    }
  });
}
