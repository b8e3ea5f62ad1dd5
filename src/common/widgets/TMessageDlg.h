#pragma once
// The modal message boxes of the programs: errors, warnings, information and Yes/No(/Cancel) questions,
// captioned like the rest of the windows.
#include "Table.h"

#include <QMessageBox>
#include <QString>

class QWidget;

class TMessageDlg {
public:
  static void Show(kelvo::MessageKind kind, const QString &text, QWidget *parent);
  static void Error(const QString &text, QWidget *parent) { Show(kelvo::MessageKind::Error, text, parent); }
  static void Warning(const QString &text, QWidget *parent) { Show(kelvo::MessageKind::Warning, text, parent); }
  static void Information(const QString &text, QWidget *parent) {
    Show(kelvo::MessageKind::Information, text, parent);
  }
  // Yes/No question; true for Yes.
  static bool Confirm(const QString &text, QWidget *parent);
  // Yes/No/Cancel question.
  static QMessageBox::StandardButton AskYesNoCancel(const QString &text, QWidget *parent);
  // Shows what a table operation raised: a TableError's message, nothing for a silent abort.
  static void ShowTableError(const kelvo::TableError &error, QWidget *parent) {
    Show(error.Kind(), error.Message(), parent);
  }
};
