#pragma once
// The status window ("Status") that shows the outcome of an order download. The text, which may come from
// the hosting server, is shown as plain text: markup in it is shown, never rendered or run.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TfrmServerMsg : public QDialog {
  Q_OBJECT
public:
  explicit TfrmServerMsg(QWidget *parent = nullptr);
  // Shows `text` modally until "OK".
  static void ShowText(const QString &text, QWidget *parent);
  void SetText(const QString &text);
  QString Text() const;

  QPlainTextEdit *memText = nullptr;
  QPushButton *btnOK = nullptr;

protected:
  void changeEvent(QEvent *event) override;

private:
  void RetranslateUi();
};
