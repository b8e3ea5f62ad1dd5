#pragma once
// The message window: recipients (customers, groups, typed addresses), a subject and an HTML body edited in
// place in the page editor's editable web view, sent one message per recipient to the mail server
// (TMailSender). A send that fails, or a recipient refused, is reported and the window stays open and unsent;
// sending again goes only to the recipients not yet done. TfrmTemplate is the same window editing a template.
#include "TMailSender.h"

#include <QDialog>
#include <memory>

class QAction;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStatusBar;
class QToolBar;
class QMenuBar;
class QDialogButtonBox;
class TCustomer;
class TCustomerGroup;
class TOrderManagerSession;
namespace kelvo::pageeditor {
class TDHTMLEdit;
}

class TfrmEmail : public QDialog {
  Q_OBJECT
public:
  explicit TfrmEmail(TOrderManagerSession &session, QWidget *parent = nullptr,
                     TMailHandOver *handOver = nullptr); // handOver: default, the mail server on the session bus
  ~TfrmEmail() override;

  // False (with the error) when the customer's address fails the recipient check.
  bool AddCustomerRecipient(const std::shared_ptr<TCustomer> &customer);
  void AddGroupRecipient(const std::shared_ptr<TCustomerGroup> &group);
  // A typed address (checked when sent).
  void AddAddressRecipient(const QString &address);
  QList<TMailRecipient> Recipients() const { return m_recipients; }
  void RemoveSelectedRecipient();
  void SetSubject(const QString &subject);
  QString GetSubject() const;
  // The body: a whole document (its BODY's inner HTML is edited); GetBody gives the document to store/send.
  void SetBody(const QString &document);
  QString GetBody();
  // Waits (bounded) until the editor has loaded its document.
  bool WaitUntilReady(int ms = 15000);
  // Sends; true when every message was handed over (the window then closes).
  virtual bool SendMessage();
  bool IsSent() const { return m_sent; }
  // The "To" button: the customer-or-group chooser.
  void ChooseRecipient();

  QMenuBar *menuBar = nullptr;
  QAction *actSend = nullptr;
  QAction *actClose = nullptr;
  QToolBar *tlbMain = nullptr;
  QPushButton *btnTo = nullptr;
  QListWidget *lstTo = nullptr;
  QLineEdit *edtAddress = nullptr;
  QLineEdit *edtSubject = nullptr;
  QToolBar *tlbEdit = nullptr;
  kelvo::pageeditor::TDHTMLEdit *edtBody = nullptr;
  QStatusBar *stbStatus = nullptr;
  QWidget *pnlRecipients = nullptr;

protected:
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  TOrderManagerSession &Session() const { return m_session; }
  bool m_asking = true; // closing an unsent message asks first

private:
  void addItem(const TMailRecipient &r, const QString &caption);
  TOrderManagerSession &m_session;
  std::unique_ptr<TMailHandOver> m_ownHandOver;
  TMailSender m_sender;
  QList<TMailRecipient> m_recipients;
  bool m_sent = false;
};

// A template in the message window: no recipients, tool bar or status bar; "Save" and "Cancel".
class TfrmTemplate : public TfrmEmail {
  Q_OBJECT
public:
  explicit TfrmTemplate(TOrderManagerSession &session, QWidget *parent = nullptr);
  bool SendMessage() override; // "Save": closes with OK
  QDialogButtonBox *btnBox = nullptr;
};
