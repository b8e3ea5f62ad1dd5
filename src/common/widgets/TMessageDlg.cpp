/*
 * Builds every modal message box of the programs through one helper. Show maps a message kind to
 * an icon and a translated caption, and Confirm and AskYesNoCancel ask questions. All of them go
 * through run, which turns CR LF into single breaks, sets the default button and retranslates the
 * standard button texts before the box blocks in exec.
 */
#include "TMessageDlg.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

// The switch covers the three kinds; the empty return after it is reached only for a value outside
// them, which gives an untitled box.
QString caption(kelvo::MessageKind kind) {
  switch (kind) {
  case kelvo::MessageKind::Error: return QCoreApplication::translate("TMessageDlg", "Error");
  case kelvo::MessageKind::Warning: return QCoreApplication::translate("TMessageDlg", "Warning");
  case kelvo::MessageKind::Information: return QCoreApplication::translate("TMessageDlg", "Information");
  }
  return {};
}

// Message texts of the programs use CR LF line breaks; the box shows them as one break.
QString plain(const QString &text) {
  QString t = text;
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return t;
}

QMessageBox::StandardButton run(QMessageBox::Icon icon, const QString &title, const QString &text,
                                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton def,
                                QWidget *parent) {
  QMessageBox box(icon, title, plain(text), buttons, parent);
  box.setDefaultButton(def);
  const struct {
    QMessageBox::StandardButton button;
    const char *text;
  } captions[] = {{QMessageBox::Ok, QT_TRANSLATE_NOOP("TMessageDlg", "OK")},
                  {QMessageBox::Yes, QT_TRANSLATE_NOOP("TMessageDlg", "&Yes")},
                  {QMessageBox::No, QT_TRANSLATE_NOOP("TMessageDlg", "&No")},
                  {QMessageBox::Cancel, QT_TRANSLATE_NOOP("TMessageDlg", "Cancel")}};
  // Only buttons present in the box are renamed, because box.button returns null for a standard
  // button not in `buttons`; Show with Ok alone renames just OK. QT_TRANSLATE_NOOP only marks the
  // texts, and the translation happens here at run time.
  for (const auto &c : captions)
    if (QAbstractButton *b = box.button(c.button)) b->setText(QCoreApplication::translate("TMessageDlg", c.text));
  return QMessageBox::StandardButton(box.exec());
}

} // namespace

void TMessageDlg::Show(kelvo::MessageKind kind, const QString &text, QWidget *parent) {
  // Any kind that is neither Error nor Warning gets the information icon.
  const QMessageBox::Icon icon = kind == kelvo::MessageKind::Error     ? QMessageBox::Critical
                                 : kind == kelvo::MessageKind::Warning ? QMessageBox::Warning
                                                                       : QMessageBox::Information;
  run(icon, caption(kind), text, QMessageBox::Ok, QMessageBox::Ok, parent);
}

bool TMessageDlg::Confirm(const QString &text, QWidget *parent) {
  // Yes is the default button, so Enter answers Yes; any other result gives false.
  return run(QMessageBox::Question, QCoreApplication::translate("TMessageDlg", "Confirm"), text,
             QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, parent) == QMessageBox::Yes;
}

QMessageBox::StandardButton TMessageDlg::AskYesNoCancel(const QString &text, QWidget *parent) {
  return run(QMessageBox::Question, QCoreApplication::translate("TMessageDlg", "Confirm"), text,
             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, parent);
}
