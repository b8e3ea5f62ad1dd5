#pragma once
// The workflow dialog: one step of the order workflow (the current row of the workflow table, which the
// caller has put into insert or edit state): the action to perform and the page of that action's fields.
// "OK" and "Cancel" only close; the caller posts or cancels the row.
//
//   kelvo::Table &wf = *tables.tblWorkflow;
//   wf.Append();                       // or wf.Edit()
//   TfrmWorkFlow dialog(wf, parent);
//   if (dialog.exec() == QDialog::Accepted) wf.Post(); else wf.Cancel();
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
namespace kelvo {
class Table;
}

class TfrmWorkFlow : public QDialog {
  Q_OBJECT
public:
  // Actions by their stored value.
  enum Action { EmailCustomer = 1, EmailSomeoneElse = 2, ShowMessage = 3, WebPageLink = 4 };

  TfrmWorkFlow(kelvo::Table &workflow, QWidget *parent = nullptr);

  QComboBox *cbAction = nullptr; // "Action to Perform": entries in the order of the actions 1 to 4
  QStackedWidget *pgActions = nullptr;
  // Page 1: e-mail the customer.
  QLineEdit *edtSubject1 = nullptr;
  QPlainTextEdit *memMessage1 = nullptr;
  // Page 2: e-mail someone else.
  QLineEdit *edtSubject2 = nullptr;
  QPlainTextEdit *memMessage2 = nullptr;
  QLineEdit *edtWhoEmail = nullptr;
  // Page 3: a message to the customer.
  QPlainTextEdit *memMessage3 = nullptr;
  // Page 4: a web page link.
  QLineEdit *edtWebPage = nullptr;
  QLineEdit *edtLinkText = nullptr;
  QLabel *lblTestLink = nullptr;
  QPushButton *btnOK = nullptr;
  QPushButton *btnCancel = nullptr;

  // The address "Test Link" opens: the web link when it is a web address (http or https), else empty.
  QString TestLinkAddress() const;

protected:
  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;

private:
  void RetranslateUi();
  void LoadFromRow();
  void SetField(const QString &field, const QVariant &value);
  void ShowActionPage();
  void RefreshTestLink();
  void OpenTestLink();
  kelvo::Table &m_table;
  bool m_loading = false;
  QList<QLabel *> m_labels;
  QLabel *m_lblAction = nullptr;
};
