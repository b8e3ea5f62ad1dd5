// The settings dialog and the queue window, driven offscreen.
#include "RegistryStore.h"
#include "TAboutBox.h"
#include "TConnectionState.h"
#include "TMailSettings.h"
#include "TSMTPMessage.h"
#include "TSMTPServer.h"
#include "TestEnvironment.h"
#include "TfrmMailSettings.h"
#include "TfrmMainForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSystemTrayIcon>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Always reports a connection; Dial succeeds and counts its calls so tests can check whether the
// engine asked to connect.
class TFakeConnection : public TConnectionState {
public:
  bool IsConnected() const override { return true; }
  bool Dial() override {
    ++dials;
    return true;
  }
  int dials = 0;
};

QString settingsFile() { return kelvo::UserSettingsFile(QStringLiteral("TallyMailer")); }

// Writes a text value under the mail settings key in the LocalMachine root.
void set(const char *name, const QString &value) {
  WriteRegistryValue(TRegistryRoot::LocalMachine, TMailSettings::Key, QLatin1String(name), TRegistryValueType::Text,
                     value);
}

// Where a user clicks a check box: on its box at the left.
QPoint indicator(QWidget *checkBox) { return QPoint(8, checkBox->height() / 2); }

// Closes the next modal dialog after checking it with `check`.
void closeNextModal(std::function<void(QWidget *)> check) {
  // The 100 ms delay lets the caller's next click enter the modal loop first, so this must be
  // called before the action that opens the dialog. `check` may receive null when no modal is
  // open. Only a QDialog, which includes QMessageBox, is rejected.
  QTimer::singleShot(100, [check]() {
    QWidget *modal = QApplication::activeModalWidget();
    if (check) check(modal);
    if (auto *dialog = qobject_cast<QDialog *>(modal)) dialog->reject();
  });
}

} // namespace

class MailWindowsTest : public QObject {
  Q_OBJECT

private slots:
  // Runs before every test slot, so each dialog starts without saved user settings.
  void init() { QFile::remove(settingsFile()); }

  void settingsDialogDefaults() {
    TfrmMailSettings dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Mail Server Settings"));
    QVERIFY(dialog.rdoDNS->isChecked());
    QVERIFY(!dialog.rdoSmartHost->isChecked());
    QVERIFY(dialog.edtDNS->isEnabled());
    QVERIFY(!dialog.edtSmartHost->isEnabled());
    // The disabled smart host box is painted in the button colour, not the usual base colour.
    QCOMPARE(dialog.edtSmartHost->palette().color(QPalette::Base), dialog.palette().color(QPalette::Button));
    QCOMPARE(dialog.edtDNS->text(), QString());
    QVERIFY(dialog.btnOK->isDefault());
    QVERIFY(dialog.lblDNSExplanation->text().contains(QStringLiteral("name server of this computer")));
    // The login belongs to the smart host: off, and its boxes disabled, until both are chosen.
    QVERIFY(!dialog.chkLogin->isChecked());
    QVERIFY(!dialog.chkLogin->isEnabled());
    QVERIFY(!dialog.edtUserName->isEnabled() && !dialog.edtPassword->isEnabled());
    QCOMPARE(dialog.edtPassword->echoMode(), QLineEdit::Password);
  }

  void noWordingSpeaksOfWindows() {
    // Both wordings are built and checked label by label.
    for (const auto wording : {TfrmMailSettings::TWording::MailServer, TfrmMailSettings::TWording::OrderManager}) {
      TfrmMailSettings dialog(nullptr, wording);
      for (const QLabel *label : dialog.findChildren<QLabel *>())
        QVERIFY2(!label->text().contains(QStringLiteral("Windows")), qPrintable(label->text()));
    }
  }

  void loginIsStoredWithThePasswordApartAndNeverShown() {
    TfrmMailSettings dialog;
    dialog.show();
    QTest::mouseClick(dialog.rdoSmartHost, Qt::LeftButton);
    QTest::keyClicks(dialog.edtSmartHost, QStringLiteral("smtp.isp.test"));
    QVERIFY(dialog.chkLogin->isEnabled());
    // Clicks the box at its indicator point, where a click toggles it.
    QTest::mouseClick(dialog.chkLogin, Qt::LeftButton, {}, indicator(dialog.chkLogin));
    QVERIFY(dialog.edtUserName->isEnabled() && dialog.edtPassword->isEnabled());
    // A login without a user name or a password keeps the dialog open with a warning.
    QString warning;
    auto boxText = [&](QWidget *w) {
      auto *box = qobject_cast<QMessageBox *>(w);
      warning = box ? box->text() : QString();
    };
    // Armed before the click, because the click blocks inside the warning box until it closes.
    closeNextModal(boxText);
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    QVERIFY2(warning.contains(QStringLiteral("user name")), qPrintable(warning));
    // Still visible means the dialog was not accepted.
    QVERIFY(dialog.isVisible());
    QTest::keyClicks(dialog.edtUserName, QStringLiteral("shop"));
    warning.clear();
    closeNextModal(boxText);
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    QVERIFY2(warning.contains(QStringLiteral("password")), qPrintable(warning));
    QTest::keyClicks(dialog.edtPassword, QStringLiteral("S3cret!"));
    // With both fields filled there is no warning, so no closer is armed and the dialog accepts.
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(TMailSettings::SmartHostUser(), QStringLiteral("shop"));
    QCOMPARE(TMailSettings::SmartHostPassword(), QStringLiteral("S3cret!"));
    QFile settings(settingsFile());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    // Only the user name may reach the settings file; the password must not appear in it.
    QVERIFY(!settings.readAll().contains("S3cret"));

    // Opened again, the password box stays empty; left empty, the stored password is kept.
    TfrmMailSettings again;
    again.show();
    QVERIFY(again.chkLogin->isChecked());
    QCOMPARE(again.edtUserName->text(), QStringLiteral("shop"));
    // The stored password is never loaded back into the box; the placeholder shows that one is
    // kept.
    QCOMPARE(again.edtPassword->text(), QString());
    QVERIFY(!again.edtPassword->placeholderText().isEmpty());
    QTest::mouseClick(again.btnOK, Qt::LeftButton);
    QCOMPARE(again.result(), int(QDialog::Accepted));
    QCOMPARE(TMailSettings::SmartHostPassword(), QStringLiteral("S3cret!"));

    // Without the login the password goes.
    TfrmMailSettings third;
    third.show();
    // Unchecking the login and pressing OK clears both the user and the stored password.
    QTest::mouseClick(third.chkLogin, Qt::LeftButton, {}, indicator(third.chkLogin));
    QTest::mouseClick(third.btnOK, Qt::LeftButton);
    QCOMPARE(TMailSettings::SmartHostUser(), QString());
    QVERIFY(!TMailSettings::HasSmartHostPassword());
  }

  void smartHostChosenByItsLabelIsStoredWithTheNameServerKept() {
    set("NameServer", QStringLiteral("127.0.0.53"));
    TfrmMailSettings dialog;
    dialog.show();
    QCOMPARE(dialog.edtDNS->text(), QStringLiteral("127.0.0.53"));
    // Clicking the label selects its radio button, the same as clicking the button itself.
    QTest::mouseClick(dialog.Label1, Qt::LeftButton);
    QVERIFY(dialog.rdoSmartHost->isChecked());
    QVERIFY(!dialog.rdoDNS->isChecked());
    QVERIFY(dialog.edtSmartHost->isEnabled());
    QVERIFY(!dialog.edtDNS->isEnabled());
    dialog.edtSmartHost->setFocus();
    QTest::keyClicks(dialog.edtSmartHost, QStringLiteral("smtp.isp.test:2525"));
    QTest::mouseClick(dialog.btnOK, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(TMailSettings::UseOption(), 1);
    QCOMPARE(TMailSettings::SmartHost(), QStringLiteral("smtp.isp.test:2525"));
    // Choosing the smart host leaves the previously stored name server value as it was.
    QCOMPARE(TMailSettings::NameServer(), QStringLiteral("127.0.0.53"));

    TfrmMailSettings again;
    again.show();
    QVERIFY(again.rdoSmartHost->isChecked());
    QCOMPARE(again.edtSmartHost->text(), QStringLiteral("smtp.isp.test:2525"));
    // Label2 switches back to direct delivery, and the radio button still works afterwards.
    QTest::mouseClick(again.Label2, Qt::LeftButton); // back to direct delivery
    QVERIFY(again.rdoDNS->isChecked());
    QVERIFY(again.edtDNS->isEnabled());
    QVERIFY(!again.edtSmartHost->isEnabled());
    QTest::mouseClick(again.rdoSmartHost, Qt::LeftButton);
    QVERIFY(again.edtSmartHost->isEnabled());
  }

  void cancelWritesNothing() {
    TfrmMailSettings dialog;
    dialog.show();
    QTest::mouseClick(dialog.Label1, Qt::LeftButton);
    dialog.edtSmartHost->setText(QStringLiteral("typed.but.cancelled"));
    QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
    // Cancel must not even create the settings file, and UseOption stays at its default of 0.
    QVERIFY(!QFile::exists(settingsFile()));
    QCOMPARE(TMailSettings::UseOption(), 0);
  }

  void orderManagerWordingLeavesOutTheNameServerSentence() {
    TfrmMailSettings dialog(nullptr, TfrmMailSettings::TWording::OrderManager);
    const QString text = dialog.lblDNSExplanation->text();
    QVERIFY(!text.contains(QStringLiteral("name server of this computer")));
    // The text must begin and end exactly as given here, without the sentence about this
    // computer's name server.
    QVERIFY(text.startsWith(QStringLiteral("This method will allow you to send mail without specifing a mail server name. \n\n")));
    QVERIFY(text.endsWith(QStringLiteral("unless there are problems sending email.")));
  }

  void queueWindowListsAndFollowsTheQueue() {
    const QString root = kelvo::test::MakeTempFolder(QStringLiteral("root")) + "/";
    TMailSettings::WriteMailPath(root);
    // Binds a loopback port and closes it again, so connections to it are refused. Together with a
    // one-hour retry interval, this keeps both messages waiting in the queue for the whole test.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const int port = closed.serverPort();
    closed.close(); // nobody answers: deliveries wait in the queue
    set("UseOption", QStringLiteral("1"));
    set("SmartHost", QStringLiteral("127.0.0.1:%1").arg(port));
    set("RetryInterval", QStringLiteral("3600"));

    QMutex lock;
    // Returns what Send gives back, the path of the queue file, which the test later removes.
    auto queue = [&](const QString &to, const QString &subject) {
      TSMTPMessage m;
      m.From = QStringLiteral("shop@example.test");
      m.Recipient = to;
      m.Subject = subject;
      m.DestinationPath = root + "account/";
      return m.Send(root + "Queue/", lock);
    };
    queue(QStringLiteral("a@mail.test"), QStringLiteral("First"));
    queue(QStringLiteral("b@mail.test"), QStringLiteral("Second"));

    TFakeConnection connection;
    auto server = std::make_unique<TSMTPServer>(&connection);
    int released = 0;
    // The release callback destroys the server; the test later checks that it runs exactly once.
    TfrmMainForm form(server.get(), [&]() {
      ++released;
      server.reset();
    });
    QCOMPARE(form.windowTitle(), QStringLiteral("TallyMailer - Message Queue"));
    QCOMPARE(form.lvQueue->headerItem()->text(0), QStringLiteral("Subject"));
    QCOMPARE(form.lvQueue->headerItem()->text(1), QStringLiteral("To"));
    QCOMPARE(form.lvQueue->headerItem()->text(2), QStringLiteral("From"));
    // Offscreen nobody could see the window: it stays hidden and lists nothing until it is shown.
    QVERIFY(TfrmMainForm::IsHeadlessPlatform());
    QVERIFY(!form.isVisible());
    QCOMPARE(form.lvQueue->topLevelItemCount(), 0);
    // The queue holds messages, so starting the engine asks for a connection even though the form
    // is hidden.
    QVERIFY(connection.dials >= 1); // queued messages: Start asks for a connection all the same
    // Hidden, a new queue file still starts a stopped engine.
    QTRY_VERIFY_WITH_TIMEOUT(server->IsRunning(), 5000);
    // Stops the engine, then checks that a new queue file starts it again while the list stays
    // empty.
    form.mnuitmStop->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!server->IsRunning() && form.mnuitmStart->isEnabled(), 5000);
    const QString hiddenNew = queue(QStringLiteral("d@mail.test"), QStringLiteral("While hidden"));
    QTRY_VERIFY_WITH_TIMEOUT(server->IsRunning(), 5000);
    QCOMPARE(form.lvQueue->topLevelItemCount(), 0);
    // Removes that file so the list shown next holds only the first two messages.
    QVERIFY(QFile::remove(hiddenNew));
    form.mnuitmShowQueue->trigger();
    QVERIFY(form.isVisible());
    QCOMPARE(form.lvQueue->topLevelItemCount(), 2);
    QStringList subjects;
    for (int i = 0; i < 2; ++i) {
      QTreeWidgetItem *row = form.lvQueue->topLevelItem(i);
      subjects << row->text(0);
      QCOMPARE(row->text(2), QStringLiteral("shop@example.test"));
      QVERIFY(row->text(1).endsWith(QStringLiteral("@mail.test")));
    }
    // Sorted because the order of the rows is not checked.
    subjects.sort();
    QCOMPARE(subjects, QStringList({"First", "Second"}));

    // The engine's notifications drive the menus and the icon.
    QTRY_VERIFY_WITH_TIMEOUT(!form.mnuitmStart->isEnabled(), 5000);
    QVERIFY(form.mnuitmStop->isEnabled() && form.mnuitmFileStop->isEnabled() && !form.mnuitmFileStart->isEnabled());
    // Icon image 0 goes with a running engine and 1 with a stopped one, as the two checks show.
    QCOMPARE(form.IconImage(), 0);
    form.mnuitmStop->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(form.mnuitmStart->isEnabled(), 5000);
    QVERIFY(!form.mnuitmStop->isEnabled() && form.mnuitmFileStart->isEnabled());
    QCOMPARE(form.IconImage(), 1);
    QVERIFY(!server->IsRunning());
    // Calls the notification handlers directly; the start of communication turns on the animation
    // and the end turns it off.
    form.OnSMTPStartComms();
    QVERIFY(form.Communicating() && form.Animating());
    form.OnSMTPEndComms();
    QVERIFY(!form.Communicating() && !form.Animating());

    // Every change of the queue folder refreshes the list.
    const QString third = queue(QStringLiteral("c@mail.test"), QStringLiteral("Third"));
    // Once the window is shown, adding and removing queue files each change the list within 5 s.
    QTRY_COMPARE_WITH_TIMEOUT(form.lvQueue->topLevelItemCount(), 3, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(server->IsRunning(), 5000); // queued messages start the engine again
    QVERIFY(QFile::remove(third));
    QTRY_COMPARE_WITH_TIMEOUT(form.lvQueue->topLevelItemCount(), 2, 5000);

    // The tray menu, in order.
    QStringList items;
    // Separators appear as "-" so the whole order can be compared in one step.
    for (QAction *a : form.mnuTray->actions()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(items, QStringList({"Show Message &Queue", "-", "&Mail Server Setup", "-", "&Start", "S&top", "-",
                                 "E&xit"}));
    QVERIFY(form.mnuitmShowQueue->font().bold());

    // Setup and About open their dialogs modally.
    QString seen;
    // Armed before each trigger, because the menu action blocks in the modal dialog.
    closeNextModal([&](QWidget *w) { seen = w ? w->windowTitle() : QString(); });
    form.mnuitmFileServerConfig->trigger();
    QCOMPARE(seen, QStringLiteral("Mail Server Settings"));
    closeNextModal([&](QWidget *w) {
      seen = w ? w->windowTitle() : QString();
      if (w) {
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("ProductName"))->text(), QStringLiteral("TallyMailer"));
        QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Version"))->text(), QStringLiteral("Version - 1.0.1"));
      }
    });
    form.mnuitmAbout->trigger();
    QCOMPARE(seen, QStringLiteral("About"));

    // Closing the window shuts the server down once.
    form.show();
    QVERIFY(form.close());
    QCOMPARE(released, 1);
    QVERIFY(!server);
    form.ShutDown();
    QCOMPARE(released, 1);
    // Shutting down left both queued messages in the Queue folder.
    QCOMPARE(QDir(root + "Queue").entryList({"*.eml"}, QDir::Files).size(), 2); // nothing was lost
  }

  void exitShutsDownWithoutAServerHold() {
    const QString root = kelvo::test::MakeTempFolder(QStringLiteral("root2")) + "/";
    TMailSettings::WriteMailPath(root);
    TFakeConnection connection;
    auto server = std::make_unique<TSMTPServer>(&connection);
    // Stops the server first, then checks that the form starts it again without dialling, because
    // the queue is empty.
    server->StopServer();
    int released = 0;
    TfrmMainForm form(server.get(), [&]() {
      ++released;
      server.reset();
    });
    QCOMPARE(form.lvQueue->topLevelItemCount(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!form.mnuitmStart->isEnabled(), 5000); // an empty queue starts without dialling
    QCOMPARE(connection.dials, 0);
    // Exit releases the server and hides the form, with no message box in between.
    form.mnuitmExit->trigger();
    QCOMPARE(released, 1);
    QVERIFY(!form.isVisible());
  }
};

// Runs the slots in order as a QtTest program.
KELVO_QTEST_MAIN(MailWindowsTest)
#include "MailWindowsTest.moc"
