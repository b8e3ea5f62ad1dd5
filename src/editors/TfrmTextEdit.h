#pragma once
// A plain text box for an HTML text, used while no external HTML editor is set up.
#include <QDialog>

class QPlainTextEdit;
class QDialogButtonBox;

class TfrmTextEdit : public QDialog {
  Q_OBJECT
public:
  explicit TfrmTextEdit(const QString &caption, const QString &text, QWidget *parent = nullptr);
  QString Text() const;
  QPlainTextEdit *memText = nullptr;
  QDialogButtonBox *btnBox = nullptr;

protected:
  void changeEvent(QEvent *event) override;

private:
  void RetranslateUi();
};
