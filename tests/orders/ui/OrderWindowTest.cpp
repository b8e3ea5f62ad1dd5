// The order manager's windows, driven as a merchant drives them (offscreen): start with an account and its
// password, five wrong passwords, a new account through the dialog, the language switch, the reopen list,
// merchant properties, and the download window against TallyHost over HTTPS.
#include "OrderAccount.h"
#include "RegistryStore.h"
#include "TAccountLogin.h"
#include "TCustomerGroups.h"
#include "TCustomerMgt.h"
#include "TModalScript.h"
#include "TOrderManagerSession.h"
#include "THistoryList.h"
#include "TOrders.h"
#include "TOrdersPage.h"
#include "TallyHostShop.h"
#include "TestEnvironment.h"
#include "TfrmAccountPassword.h"
#include "TfrmMerchantProperties.h"
#include "TfrmNewAccount.h"
#include "TfrmOpenAccount.h"
#include "TfrmOrderAbout.h"
#include "TfrmOrderDownload.h"
#include "TfrmOrderMain.h"
#include "TfrmOrderWelcome.h"
#include "TfrmServerMsg.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QProgressBar>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolBox>

using namespace kelvo::test;

namespace {

// Types a password into the account password dialog and presses OK.
TModalScript::Step typePassword(const QString &password) {
  // Checks that the modal window is the password dialog with the program's title and the
  // stay-on-top flag, then types the password and presses OK. A failed QVERIFY returns from this
  // lambda and records the failure in the running test.
  return [password](QWidget *w) {
    auto *dialog = qobject_cast<TfrmAccountPassword *>(w);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QString("Kelvo Customer Management"));
    QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    dialog->edtPassword->setText(password);
    dialog->btnBox->button(QDialogButtonBox::Ok)->click();
  };
}

// Returns the text of each non-separator action in menu order. The tests use it to read the reopen
// list.
QStringList menuTexts(QMenu *menu) {
  QStringList texts;
  for (QAction *a : menu->actions())
    if (!a->isSeparator()) texts << a->text();
  return texts;
}

} // namespace

// Stands in for the desktop's browser: notes the addresses it is asked to open.
class TUrlCatcher : public QObject {
  Q_OBJECT
public:
  // Holds the addresses in the order the open calls arrived.
  QList<QUrl> urls;
public slots:
  // The slot's name, "open", is the method name passed to QDesktopServices::setUrlHandler below,
  // which is how the calls reach it.
  void open(const QUrl &url) { urls << url; }
};

class OrderWindowTest : public QObject {
  Q_OBJECT

private slots:
  // Runs before each test so failed attempts from one test never reach the next.
  // fiveWrongPasswordsLeaveNoAccount expects exactly 5.
  void init() { TAccountLogin::ResetFailedAttemptsForTests(); }

  // The script step must be registered before Start, because Start shows the password dialog
  // modally and blocks until it is answered.
  void startsWithAnAccountAndItsPassword() {
    OrderAccount account;
    TApp app;
    TfrmOrderMain window(app);
    window.show();
    TModalScript script;
    script.Then("password", typePassword("secret7"), "TfrmAccountPassword");
    QVERIFY(window.Start({account.accountFile}));
    QVERIFY(script.Done());
    QVERIFY(script.Unexpected().isEmpty());
    QVERIFY(window.Session().IsOpen());
    QCOMPARE(window.windowTitle(), "Kelvo Customer Management - " + account.accountFile);
    QVERIFY(window.pgPages->isVisible());
    QVERIFY(window.navBar->isVisible());
    QCOMPARE(window.CurrentPage(), int(TfrmOrderMain::OrdersPage));
    QVERIFY(window.actClose->isEnabled());
    QVERIFY(window.actMerchantProperties->isEnabled());
    QVERIFY(window.mnuLanguage->menuAction()->isVisible());
    QCOMPARE(window.Language(), 3081); // the account's language
    // No order yet: Print and Delete are disabled.
    QVERIFY(!window.pageOrders->btnPrint->isEnabled());
    QVERIFY(!window.pageOrders->btnDelete->isEnabled());
    // The navigation bar shows the pages.
    window.btnTemplates->click();
    QCOMPARE(window.CurrentPage(), int(TfrmOrderMain::TemplatesPage));
    window.btnOrders->click();
    QCOMPARE(window.CurrentPage(), int(TfrmOrderMain::OrdersPage));

    // Closing puts the account on the reopen list and hides the pages.
    window.actClose->trigger();
    QVERIFY(!window.Session().IsOpen());
    QVERIFY(!window.pgPages->isVisible());
    QVERIFY(!window.actClose->isEnabled());
    QVERIFY(!window.mnuLanguage->menuAction()->isVisible());
    QCOMPARE(window.windowTitle(), QString("Kelvo Customer Management"));
    QCOMPARE(menuTexts(window.mnuReopen), QStringList{QDir::toNativeSeparators(account.accountFile)});
  }

  // One step drives the whole dialog. Each attempt gets its own nested script that answers the
  // error box with Ok. The first four attempts report an incorrect password, and the fifth reports
  // the attempt limit and closes the dialog.
  void fiveWrongPasswordsLeaveNoAccount() {
    OrderAccount account;
    TApp app;
    TfrmOrderMain window(app);
    window.show();
    TModalScript script;
    script.Then("password dialog", [&script](QWidget *w) {
      auto *dialog = qobject_cast<TfrmAccountPassword *>(w);
      QVERIFY(dialog);
      // Each wrong password: the error box, the box cleared; the fifth closes the dialog.
      for (int i = 0; i < 5; ++i) {
        TModalScript answer;
        answer.Reply(QMessageBox::Ok);
        dialog->edtPassword->setText("wrong" + QString::number(i));
        dialog->btnBox->button(QDialogButtonBox::Ok)->click();
        QVERIFY(answer.Done());
        // value(0) yields an empty string when no box appeared, so a missing message fails the
        // compare instead of indexing out of range.
        QCOMPARE(answer.Messages().value(0), i < 4 ? QString("The password is incorrect")
                                                   : QString("Max number of password attempts - please contact Kelvo "
                                                             "to access this account"));
        if (i < 4) QVERIFY(dialog->edtPassword->text().isEmpty());
      }
      QVERIFY(!dialog->isVisible());
    }, "TfrmAccountPassword");
    // Start still returns true here even though no account ends up open.
    QVERIFY(window.Start({account.accountFile}));
    QVERIFY(script.Done());
    QVERIFY(!window.Session().IsOpen());
    QVERIFY(!window.pgPages->isVisible());
    QCOMPARE(TAccountLogin::FailedAttempts(), 5);
  }

  // A file holding plain text under an .ord name makes Start return false after a single error
  // box, which the script answers with Ok.
  void anUnreadableAccountFileEndsTheStart() {
    const QString folder = MakeTempFolder("broken");
    QFile bad(folder + "/Broken.ord");
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("not an account");
    bad.close();
    TApp app;
    TfrmOrderMain window(app);
    TModalScript script;
    script.Reply(QMessageBox::Ok);
    QVERIFY(!window.Start({folder + "/Broken.ord"}));
    QCOMPARE(script.Messages(),
             QStringList{"An error occurred while opening this catalogue. \n\nPlease ensure it is the correct version."});
  }

  // Start with no file shows the welcome dialog. Choosing Create New leads to the new-account
  // dialog, where a rejected password is tried before a valid one.
  void newAccountThroughTheWelcomeDialog() {
    TApp app;
    TfrmOrderMain window(app);
    window.show();
    const QString folder = MakeTempFolder("newaccount");
    TModalScript script;
    script.Then("welcome", [](QWidget *w) {
      auto *welcome = qobject_cast<TfrmOrderWelcome *>(w);
      QVERIFY(welcome);
      welcome->rbCreateNew->setChecked(true);
      welcome->btnBox->button(QDialogButtonBox::Ok)->click();
    }, "TfrmOrderWelcome");
    script.Then("new account", [folder](QWidget *w) {
      auto *dialog = qobject_cast<TfrmNewAccount *>(w);
      QVERIFY(dialog);
      QCOMPARE(dialog->windowTitle(), QString("Kelvo Customer Management: Create New Account"));
      QVERIFY(dialog->edtRegistrationID->text().isEmpty());
      // The dialog proposes an existing folder by default. The test replaces it with its own
      // temporary folder.
      QVERIFY2(QFileInfo(dialog->edtFolder->text()).isDir(), "a folder is proposed");
      dialog->edtFolder->setText(folder);
      dialog->edtFileName->setText("Tea House");
      dialog->edtRegistrationID->setText("1001");
      dialog->edtBusinessName->setText("Tea House");
      dialog->edtEmail->setText("shop@example.com");
      // A password that breaks the rule: error, both boxes cleared, the dialog stays.
      dialog->edtPassword->setText("abc");
      dialog->edtConfirm->setText("abc");
      {
        TModalScript answer;
        answer.Reply(QMessageBox::Ok);
        dialog->btnOK->click();
        QVERIFY(answer.Done());
        QVERIFY(answer.Messages().value(0).startsWith("Please enter a valid password."));
      }
      QVERIFY(dialog->isVisible());
      QVERIFY(dialog->edtPassword->text().isEmpty() && dialog->edtConfirm->text().isEmpty());
      dialog->edtPassword->setText("green7tea");
      dialog->edtConfirm->setText("green7tea");
      dialog->btnOK->click();
    }, "TfrmNewAccount");
    // The empty file list is what makes Start go through the welcome dialog.
    QVERIFY(window.Start({}));
    QVERIFY(script.Done());
    QVERIFY(script.Unexpected().isEmpty());
    // The account file is named after the file name box, e.g. "Tea House" becomes "Tea House.ord",
    // and its database is created under cmDB in the same folder.
    const QString file = folder + "/Tea House.ord";
    QVERIFY(QFileInfo::exists(file));
    QVERIFY(QFileInfo::exists(folder + "/cmDB/CustomerOrders.db"));
    QVERIFY(window.Session().IsOpen());
    QCOMPARE(window.Session().AccountFile(), file);
    QCOMPARE(window.Session().Account()->RegistrationID(), QString("1001"));
    QVERIFY(window.Session().Account()->CheckPassword("green7tea"));
    // A freshly created account starts with two customer groups.
    QCOMPARE(app.CustomerGroups()->Count(), 2);

    // The same folder again: refused, the account untouched, the dialog stays open.
    TModalScript again;
    // Reusing a folder that already holds an account is refused with a message. The dialog stays
    // open until Cancel, so no Other.ord is written and the open account is kept.
    again.Then("new account over it", [folder](QWidget *w) {
      auto *dialog = qobject_cast<TfrmNewAccount *>(w);
      QVERIFY(dialog);
      dialog->edtFolder->setText(folder);
      dialog->edtFileName->setText("Other");
      dialog->edtRegistrationID->setText("2002");
      dialog->edtPassword->setText("other77");
      dialog->edtConfirm->setText("other77");
      TModalScript answer;
      answer.Reply(QMessageBox::Ok);
      dialog->btnOK->click();
      QVERIFY(answer.Done());
      QVERIFY(answer.Messages().value(0).contains("already holds a customer management account"));
      QVERIFY(dialog->isVisible());
      dialog->btnCancel->click();
    }, "TfrmNewAccount");
    window.actNew->trigger();
    QVERIFY(again.Done());
    QVERIFY(!QFileInfo::exists(folder + "/Other.ord"));
    QCOMPARE(window.Session().AccountFile(), file); // the open account stays
  }

  // Each check here fires only when focus moves from the checked box to another input box, and
  // shows a message box. The QTRY forms are needed because the checks run from focus events rather
  // than directly.
  void newAccountChecksBoxesAsTheyAreLeft() {
    TfrmNewAccount dialog;
    dialog.show();
    // The dialog must be the active window, otherwise setFocus produces no focus events and no
    // check would run.
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Leaving the password box for another box checks the password.
    dialog.edtPassword->setFocus();
    // "ab!" breaks the password rule, so leaving the box is refused.
    QTest::keyClicks(dialog.edtPassword, "ab!");
    TModalScript refused;
    refused.Reply(QMessageBox::Ok);
    dialog.edtConfirm->setFocus();
    QTRY_VERIFY(refused.Done());
    QVERIFY(refused.Messages().value(0).startsWith("Please enter a valid password."));
    QTRY_VERIFY(dialog.edtPassword->text().isEmpty());
    // The message box took the activation: give it back so that focus changes reach the boxes.
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // A confirmation that differs.
    QTest::keyClicks(dialog.edtPassword, "green7tea");
    dialog.edtConfirm->setFocus();
    QTest::keyClicks(dialog.edtConfirm, "green8tea");
    TModalScript differs;
    differs.Reply(QMessageBox::Ok);
    // Leaving the confirmation box compares it with the password. The mismatch clears only the
    // confirmation box.
    dialog.edtBusinessName->setFocus();
    QTRY_VERIFY(differs.Done());
    QCOMPARE(differs.Messages(), QStringList{"The password was not confirmed correctly"});
    QTRY_VERIFY(dialog.edtConfirm->text().isEmpty());
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // An address without "@" is pointed out when its box is left.
    dialog.edtEmail->setFocus();
    QTest::keyClicks(dialog.edtEmail, "shop.example.com");
    TModalScript address;
    address.Reply(QMessageBox::Ok);
    dialog.edtFileName->setFocus();
    QTRY_VERIFY(address.Done());
    QVERIFY(address.Messages().value(0).contains("is not a valid e-mail address"));
    // Going to Cancel checks nothing.
    dialog.edtPassword->setFocus();
    QTest::keyClicks(dialog.edtPassword, "x");
    TModalScript quiet;
    dialog.btnCancel->setFocus();
    // Gives any message box 100 ms to appear. Because quiet has no steps, anything that shows up
    // would be listed in its Unexpected().
    QTest::qWait(100);
    QVERIFY(quiet.Unexpected().isEmpty());
    // The text is still "x", so no password check ran when focus moved to Cancel.
    QCOMPARE(dialog.edtPassword->text(), QString("x"));
    dialog.reject();
  }

  // Accepting a file that is not an order file shows a message and keeps the dialog open.
  // Accepting the account file closes the dialog and leaves that file selected.
  void theOpenDialogTakesOnlyAccountFiles() {
    OrderAccount account;
    const QString other = account.folder + "notes.txt";
    QFile f(other);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    TfrmOpenAccount dialog(account.folder);
    dialog.show();
    dialog.selectFile(other);
    TModalScript answer;
    answer.Reply(QMessageBox::Ok);
    dialog.accept();
    QTRY_VERIFY(answer.Done());
    QCOMPARE(answer.Messages(), QStringList{"Please select an order file"});
    QVERIFY(dialog.isVisible());
    dialog.selectFile(account.accountFile);
    dialog.accept();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.selectedFiles().value(0), account.accountFile);
  }

  void languageSwitchIsStoredWithTheAccount() {
    OrderAccount account;
    {
      TApp app;
      TfrmOrderMain window(app);
      window.show();
      TModalScript script;
      script.Then("password", typePassword("secret7"), "TfrmAccountPassword");
      QVERIFY(window.Start({account.accountFile}));
      QCOMPARE(window.mnuFile->title(), QString("&File"));
      QAction *chinese = nullptr;
      for (QAction *a : window.mnuLanguage->actions())
        if (a->data().toInt() == 1028) chinese = a;
      QVERIFY(chinese);
      window.btnCustomers->click();
      chinese->trigger();
      QCOMPARE(window.Language(), 1028);
      // The switch returns the window to the Orders page even though Customers was showing.
      QCOMPARE(window.CurrentPage(), int(TfrmOrderMain::OrdersPage));
      // The windows re-read their texts when the language-change event arrives.
      QTRY_COMPARE(window.mnuFile->title(), QString::fromUtf8("檔案(&F)"));
      QTRY_COMPARE(window.pageOrders->btnDownload->text(), QString::fromUtf8("下載訂單"));
      QVERIFY(window.windowTitle().startsWith(QString::fromUtf8("Kelvo 客戶管理")));
      // After the switch the language menu holds two actions, and only the one carrying 1028 is
      // checked.
      QTRY_COMPARE(window.mnuLanguage->actions().size(), 2);
      for (QAction *a : window.mnuLanguage->actions()) QCOMPARE(a->isChecked(), a->data().toInt() == 1028);
    }
    // Read after the first window is destroyed, which shows the switch was already written to the
    // account file.
    TCustomerMgt stored;
    QVERIFY(stored.LoadSettings(account.accountFile));
    QCOMPARE(int(stored.language()), 1028);

    // Opening the account again shows its language.
    TApp app;
    TfrmOrderMain window(app);
    // Starts the second window in 3081 so the account's stored 1028 must be applied when it opens.
    // The final call sets 3081 again, leaving later tests, which compare texts such as "&File" and
    // "Properties", in that language.
    window.ApplyLanguage(3081);
    QTRY_COMPARE(window.mnuFile->title(), QString("&File"));
    TModalScript script;
    script.Then("password", typePassword("secret7"), "TfrmAccountPassword");
    QVERIFY(window.Start({account.accountFile}));
    QCOMPARE(window.Language(), 1028);
    QTRY_COMPARE(window.actClose->text(), QString::fromUtf8("關閉(&C)"));
    window.ApplyLanguage(3081);
  }

  void reopenListAndMerchantProperties() {
    OrderAccount first("1001", "first");
    OrderAccount second("1002", "second");
    TApp app;
    TfrmOrderMain window(app);
    window.show();
    {
      TModalScript script;
      script.Then("password", typePassword("secret7"), "TfrmAccountPassword");
      QVERIFY(window.Start({first.accountFile}));
    }
    {
      // Opening a second account puts the first on the reopen list.
      TModalScript script;
      script.Then("password", typePassword("secret7"), "TfrmAccountPassword");
      // Opening a second account from the history while the first is open closes the first and
      // asks for the new account's password.
      window.OpenHistoryEntry(second.accountFile);
      QVERIFY(script.Done());
    }
    QCOMPARE(window.Session().AccountFile(), second.accountFile);
    // The first entry of the reopen menu is the account just left.
    QCOMPARE(menuTexts(window.mnuReopen).value(0), QDir::toNativeSeparators(first.accountFile));

    // Merchant Properties: stored in the account file at once.
    TModalScript props;
    props.Then("properties", [](QWidget *w) {
      auto *dialog = qobject_cast<TfrmMerchantProperties *>(w);
      QVERIFY(dialog);
      QCOMPARE(dialog->windowTitle(), QString("Properties"));
      // The dialog shows the registration ID of the open account, the second one.
      QCOMPARE(dialog->edtRegistrationID->text(), QString("1002"));
      dialog->edtEmail->setText("orders@tea.example");
      dialog->edtMerchantName->setText("Tea House Taipei");
      dialog->btnBox->button(QDialogButtonBox::Ok)->click();
    }, "TfrmMerchantProperties");
    window.actMerchantProperties->trigger();
    QVERIFY(props.Done());
    // OK updates the merchant in the model and writes the e-mail address into the account file
    // straight away.
    QCOMPARE(app.Merchant().Name(), QString("Tea House Taipei"));
    TCustomerMgt stored;
    QVERIFY(stored.LoadSettings(second.accountFile));
    QCOMPARE(stored.EmailAddress(), QString("orders@tea.example"));

    // A reopen entry whose file is gone: warned about and removed.
    window.actClose->trigger();
    // With the file renamed, opening it from the reopen list gives one warning box. The entry is
    // removed and no account is opened.
    QFile::rename(first.accountFile, first.accountFile + ".moved");
    TModalScript gone;
    gone.Reply(QMessageBox::Ok);
    window.OpenHistoryEntry(first.accountFile);
    QCOMPARE(gone.Messages(), QStringList{"'" + first.accountFile + "' no longer exists"});
    QVERIFY(!menuTexts(window.mnuReopen).contains(QDir::toNativeSeparators(first.accountFile)));
    QVERIFY(!window.Session().IsOpen());
  }

  void welcomeLastAccountWithAnEmptyList() {
    // Earlier tests put accounts on the reopen list: empty it.
    THistoryList history(TOrderManagerSession::kHistoryKey);
    history.Load();
    // Iterates over a copy because Remove changes the list being walked.
    for (const QString &file : QStringList(history.Files())) history.Remove(file);
    history.Store();
    TApp app;
    TfrmOrderMain window(app);
    window.show();
    TModalScript script;
    // With an empty reopen list the welcome dialog starts on Open Existing. Picking Open Last then
    // produces the "no last account" box, answered by the Reply below, and Start still returns
    // true.
    script.Then("welcome", [](QWidget *w) {
      auto *welcome = qobject_cast<TfrmOrderWelcome *>(w);
      QVERIFY(welcome);
      QVERIFY(welcome->rbOpenExisting->isChecked()); // nothing on the reopen list
      welcome->rbOpenLast->setChecked(true);
      welcome->btnBox->button(QDialogButtonBox::Ok)->click();
    }, "TfrmOrderWelcome");
    script.Reply(QMessageBox::Ok);
    QVERIFY(window.Start({}));
    QVERIFY(script.Done());
    QCOMPARE(script.Messages(), QStringList{"There is no last account!"});
    QVERIFY(!window.Session().IsOpen());
  }

  void settingsHelpHomePageAndAbout() {
    TApp app;
    TfrmOrderMain window(app);
    window.show();
    // With no account open, Merchant Properties is disabled while Email Properties stays enabled.
    // The mail settings dialog is recognised by its class name and rejected.
    QVERIFY(!window.actMerchantProperties->isEnabled());
    QVERIFY(window.actEmailProperties->isEnabled());
    TModalScript mail;
    mail.Then("mail settings", [](QWidget *w) {
      QCOMPARE(QString(w->metaObject()->className()), QString("TfrmMailSettings"));
      qobject_cast<QDialog *>(w)->reject();
    }, "TfrmMailSettings");
    window.actEmailProperties->trigger();
    QVERIFY(mail.Done());

    TUrlCatcher catcher;
    // Routes QDesktopServices::openUrl for these schemes to the catcher, so no browser starts. The
    // handlers and the HomeURL value are removed before any check runs, so a failed check leaves
    // neither behind.
    for (const char *scheme : {"file", "http", "https"}) QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    WriteRegistryValue(TRegistryRoot::CurrentUser, "\\Software\\Kelvo\\CustomerMgt\\Settings", "HomeURL",
                       TRegistryValueType::Text, "https://secure.tea.example/shop");
    TModalScript none;
    window.actHomePage->trigger();
    window.actContents->trigger();
    for (const char *scheme : {"file", "http", "https"}) QDesktopServices::unsetUrlHandler(scheme);
    DeleteRegistryValue(TRegistryRoot::CurrentUser, "\\Software\\Kelvo\\CustomerMgt\\Settings", "HomeURL");
    QVERIFY2(none.Unexpected().isEmpty(), qPrintable(none.Unexpected().join("; ")));
    // The two addresses arrive in trigger order: the home page from the registry first, then the
    // local help index, which must exist on disk.
    QCOMPARE(catcher.urls.size(), 2);
    QCOMPARE(catcher.urls[0], QUrl("https://secure.tea.example/shop"));
    QVERIFY(catcher.urls[1].isLocalFile());
    QVERIFY(catcher.urls[1].toLocalFile().endsWith("help/ENU/CustomerManagement/index.html"));
    QVERIFY(QFileInfo::exists(catcher.urls[1].toLocalFile()));

    TModalScript about;
    about.Then("about", [](QWidget *w) {
      auto *box = qobject_cast<TfrmOrderAbout *>(w);
      QVERIFY(box);
      QCOMPARE(box->windowTitle(), QString("About"));
      QVERIFY(box->lblSupport->text().contains("mailto:support@kelvo.com"));
      box->btnOK->click();
    }, "TfrmOrderAbout");
    window.actAbout->trigger();
    QVERIFY(about.Done());
  }

  void homePageAddressKeepsItsScheme() {
    const QString key = "\\Software\\Kelvo\\CustomerMgt\\Settings";
    const std::pair<const char *, const char *> cases[] = {
        {"", "http://www.kelvo.com"},
        {"www.tea.example", "http://www.tea.example"},
        {"https://secure.tea.example/", "https://secure.tea.example/"},
        {"HTTP://TEA.EXAMPLE", "HTTP://TEA.EXAMPLE"},
    };
    for (const auto &[stored, opened] : cases) {
      WriteRegistryValue(TRegistryRoot::CurrentUser, key, "HomeURL", TRegistryValueType::Text, QString(stored));
      QCOMPARE(TOrderManagerSession::HomePageAddress(), QString(opened));
    }
    // The value is deleted so later tests see no stored home page.
    DeleteRegistryValue(TRegistryRoot::CurrentUser, key, "HomeURL");
  }

  void downloadWindowAgainstTallyHost() {
    TallyHostShop shop;
    QVERIFY2(shop.Running(), qPrintable(shop.Output()));
    // The merchant's numeric ID becomes the account's registration ID. Both orders are placed
    // before Configure is called.
    const qint64 merchant = shop.AddMerchant("tea", "host-pass1");
    QVERIFY(merchant > 0);
    QVERIFY(shop.PlaceOrder(merchant, {{"T1", "Oolong", 2, "12.50", "0.05"}}, "Ann <b>Lee</b>", "ann@example.com") > 0);
    QVERIFY(shop.PlaceOrder(merchant, {{"T2", "Sencha", 1, "8.00", "0.05"}}, "Bob", "bob@example.com") > 0);
    shop.Configure();
    OrderAccount account(QString::number(merchant));
    TApp app;
    TfrmOrderMain window(app);
    window.show();
    {
      TModalScript script;
      script.Then("password", typePassword("secret7"), "TfrmAccountPassword");
      QVERIFY(window.Start({account.accountFile}));
    }
    QStringList progress;
    QString status;
    TModalScript script;
    // Before the download starts the bar's maximum is 1 and the password is masked. The
    // DownloadProgress connection records the label after each order and checks that the user name
    // box and OK are disabled while the download runs.
    script.Then("download", [&progress, &app](QWidget *w) {
      auto *dialog = qobject_cast<TfrmOrderDownload *>(w);
      QVERIFY(dialog);
      QCOMPARE(dialog->windowTitle(), QString("Download Orders"));
      QVERIFY(dialog->edtUserName->isEnabled() && dialog->btnOK->isEnabled());
      QCOMPARE(dialog->pbDownload->maximum(), 1);
      QCOMPARE(dialog->edtPassword->echoMode(), QLineEdit::Password);
      dialog->edtUserName->setText("tea");
      dialog->edtPassword->setText("host-pass1");
      // The label as the dialog shows it after each order.
      QObject::connect(app.Orders().get(), &TOrders::DownloadProgress, dialog, [&progress, dialog] {
        progress << dialog->lblProgress->text();
        QVERIFY(!dialog->edtUserName->isEnabled() && !dialog->btnOK->isEnabled());
      });
      dialog->btnOK->click();
    }, "TfrmOrderDownload");
    script.Then("status", [&status](QWidget *w) {
      auto *msg = qobject_cast<TfrmServerMsg *>(w);
      QVERIFY(msg);
      QCOMPARE(msg->windowTitle(), QString("Status"));
      status = msg->Text();
      msg->btnOK->click();
    }, "TfrmServerMsg");
    window.pageOrders->btnDownload->click();
    QVERIFY(script.Done());
    QVERIFY(script.Unexpected().isEmpty());
    QCOMPARE(status, QString("All Orders successfully downloaded"));
    // One label per order, counting i of n, e.g. 2 orders give "1 of 2" then "2 of 2".
    QCOMPARE(progress, (QStringList{"Downloading Order 1 of 2", "Downloading Order 2 of 2"}));
    QCOMPARE(app.Orders()->Count(), 2);
    QVERIFY(window.pageOrders->btnPrint->isEnabled());
    QVERIFY(window.pageOrders->btnDelete->isEnabled());
    // Afterwards the shop reports no orders left for this merchant.
    QCOMPARE(XmlElement(shop.Fetch(merchant, "tea", "host-pass1"), "ordersleft"), QString("0"));
  }

  // Markup is kept as literal text rather than rendered, and the CRLF line break comes back as a
  // single LF.
  void theStatusWindowShowsMarkupAsText() {
    TfrmServerMsg window;
    window.SetText("<html><body><script>alert(1)</script><b>Invalid</b></body></html>\r\nsecond line");
    QCOMPARE(window.Text(), QString("<html><body><script>alert(1)</script><b>Invalid</b></body></html>\nsecond line"));
  }
};

KELVO_QTEST_MAIN(OrderWindowTest)
#include "OrderWindowTest.moc"
