#pragma once
// "Upload Problem": what went wrong with each group the server did not take.
#include <QDialog>

class QPlainTextEdit;

class TfrmUploadProblem : public QDialog {
  Q_OBJECT
public:
  TfrmUploadProblem(const QString &problems, QWidget *parent = nullptr);
  QPlainTextEdit *memProblems;
};
