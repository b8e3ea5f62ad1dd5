// The build window, the FTP progress window and the settings-upload windows, driven as the merchant drives
// them (offscreen), checked against the table, the files on disk, a real FTPS server and TallyHost.
#include "FileHelpers.h"
#include "FtpServerProcess.h"
#include "RegistryStore.h"
#include "TCatalogueSession.h"
#include "TCatalogueUi.h"
#include "TCompanyInfo.h"
#include "TFileGridModel.h"
#include "TISP.h"
#include "TModalScript.h"
#include "TSampleCatalogue.h"
#include "TSitePreviewServer.h"
#include "TTallyEncrypt.h"
#include "TTallyshop_2.h"
#include "TUploadServerWindows.h"
#include "TallyHostProcess.h"
#include "TdmTables.h"
#include "TestEnvironment.h"
#include "TfrmBuildWebsite.h"
#include "TfrmFTP.h"
#include "TfrmInternetConnect.h"
#include "TCatalogueWindows.h"
#include "TfrmMain.h"
#include "TfrmLogin.h"
#include "TfrmUploadProblem.h"
#include "Table.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

using kelvo::test::FtpServerProcess;
using kelvo::test::MakeTempFolder;

namespace {

class TestCatalogueUi : public TCatalogueUi {
public:
  TSaveAnswer AskSaveChanges(const QString &) override { return TSaveAnswer::No; }
  void ShowMessage(kelvo::MessageKind, const QString &text) override { messages << text; }
  QStringList messages;
};

// Spins the event loop through QTest::qWaitFor until the script reports Done or ms runs out (20 s
// by default); a false return on timeout is what the callers' QVERIFY turns into a failure.
bool WaitForScript(const TModalScript &script, int ms = 20000) {
  return QTest::qWaitFor([&] { return script.Done(); }, ms);
}

// Lists every regular file under folder, recursively, as a path relative to folder and sorted, so
// two trees compare with one QCOMPARE whatever the iteration order; folder/images/a.gif comes out
// as "images/a.gif".
QStringList FilesBelow(const QString &folder) {
  QStringList files;
  QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
  files.sort();
  return files;
}

// GET (or another method) on the preview server, answered by this thread's event loop.
QPair<int, QByteArray> Fetch(const QString &url, const QByteArray &method = "GET") {
  QNetworkAccessManager manager;
  QNetworkRequest request{QUrl(url)};
  QNetworkReply *reply = manager.sendCustomRequest(request, method);
  // A reply that has not finished within 10 s yields status -1 and an empty body, so a stalled
  // server shows up as a failed comparison instead of a hang.
  if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000)) return {-1, {}};
  // With no HTTP status (for instance when the connection fails) the attribute is an invalid
  // QVariant and toInt gives 0.
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QByteArray body = reply->readAll();
  reply->deleteLater();
  return {status, body};
}

// Captures the addresses the windows open in the browser.
class UrlCatcher : public QObject {
  Q_OBJECT
public:
  // Every URL handed to QDesktopServices::openUrl for the registered scheme, in call order.
  QList<QUrl> urls;
public slots:
  // Qt calls this slot by name, so it must stay named as the string passed to setUrlHandler
  // ("open").
  void open(const QUrl &url) { urls << url; }
};

} // namespace

class BuildWebsiteWindowTest : public QObject {
  Q_OBJECT

private:
  // Folder holding the generated tallyhost.crt, which is also handed to the FTPS server in
  // generateListUploadAndRemove.
  QString m_certFolder;
  // Catalogue folder with a trailing separator, so "site/" or "Built Catalogue/" can be appended
  // directly.
  QString m_folder;
  // Saved catalogue file; OpenCatalogue reopens it and catalogueWindowOpensTheBuildWindow loads it
  // through the main window.
  QString m_tally;
  // Declared before m_tables and m_session, so it is destroyed after the session that holds a
  // reference to it.
  TestCatalogueUi m_ui;
  std::unique_ptr<TdmTables> m_tables;
  std::unique_ptr<TCatalogueSession> m_session;

  // The old session is dropped before the tables are replaced because it was built over *m_tables;
  // replacing the tables first would leave it pointing at destroyed tables.
  void OpenCatalogue() {
    m_session.reset();
    m_tables = std::make_unique<TdmTables>();
    m_session = std::make_unique<TCatalogueSession>(*m_tables, m_ui);
    QVERIFY(m_session->OpenCatalogueFile(m_tally));
  }

private slots:
  // Qt runs the private slots in declaration order after this, and they share the catalogue built
  // here: one page, one category with one product, and an FTP account on 127.0.0.1.
  void initTestCase() {
    m_certFolder = MakeTempFolder("window-cert");
    // An empty return means no certificate was made; the registry value then points the
    // application at the new certificate file.
    QVERIFY(!kelvo::test::TallyHostProcess::MakeCertificate(m_certFolder).isEmpty());
    WriteRegistryValue(TRegistryRoot::CurrentUser, "\\Software\\Kelvo\\TallyBrisk\\Settings", "TrustedCertificates",
                       TRegistryValueType::Text, m_certFolder + "/tallyhost.crt");
    m_folder = AddPathSeparator(MakeTempFolder("window"));
    TSampleCatalogue cat(m_folder);
    cat.AddPage("Home Page", "content.htm");
    cat.WriteFile("content.htm", "<html><head><title>Welcome</title></head><body>Hello</body></html>");
    const int tea = cat.AddCategory("Tea");
    cat.AddProduct(tea, "Green tea", "G", 3);
    TISP &isp = *cat.Store().ISP();
    isp.SetHostName("127.0.0.1");
    isp.SetLogin("shop");
    // The store keeps the password scrambled; the window shows it unscrambled as "saved secret".
    isp.SetPassword(TTallyEncrypt().ScrambleText("saved secret"));
    isp.SetInitialRemoteDir("www");
    // The carriage return separates two entries, which the window lists as two rows and which the
    // store keeps verbatim after OK.
    isp.SetProxyBypassList("intranet\rlocal");
    cat.Store().SetBuiltWebsitePath(m_folder + "site/");
    m_tally = cat.SaveCatalogueFile();
    OpenCatalogue();
  }

  // Same order as OpenCatalogue: the session goes before the tables it refers to.
  void cleanupTestCase() {
    m_session.reset();
    m_tables.reset();
  }

  // Three windows in turn over the shared session; each block's destructor closes its window
  // before the next one opens, and the second block relies on the page the first one left showing.
  void pagesSettingsAndTheirChecks() {
    {
      TfrmBuildWebsite window(*m_session);
      window.show();
      QCOMPARE(window.tvNavigation->topLevelItemCount(), 2);
      QCOMPARE(window.tvNavigation->topLevelItem(0)->text(0), QString("Build Web Site"));
      QCOMPARE(window.tvNavigation->topLevelItem(1)->text(0), QString("Upload To Server"));
      QVERIFY(window.tvNavigation->topLevelItem(0)->font(0).bold());
      // The first page of the "Build Web Site" group is what a fresh window shows.
      QCOMPARE(window.CurrentPage(), QString("Generate Web Site"));
      // The group stands for its first page; the tree stays expanded.
      window.ShowPage("Manage Web Site Files");
      // "Manage Web Site Files" is the second page of the stack.
      QCOMPARE(window.pcPages->currentIndex(), 1);
      window.tvNavigation->setCurrentItem(window.tvNavigation->topLevelItem(0));
      QCOMPARE(window.CurrentPage(), QString("Generate Web Site"));
      window.tvNavigation->collapseItem(window.tvNavigation->topLevelItem(0));
      // The collapse is expected to be ignored.
      QVERIFY(window.tvNavigation->topLevelItem(0)->isExpanded());
      // The account as the store holds it.
      QCOMPARE(window.edtHost->text(), QString("127.0.0.1"));
      QCOMPARE(window.edtPassword->text(), QString("saved secret"));
      QVERIFY(window.chkSavePassword->isChecked());
      QCOMPARE(window.edtPort->text(), QString("21"));
      QCOMPARE(window.seRetries->value(), 3);
      QCOMPARE(window.lstBypass->count(), 2);
      QCOMPARE(window.SelectedFolder(), m_folder + "site/");
      // This page is expected to come back when the next window opens.
      window.ShowPage("Upload To Server");
      window.btnCancel->click();
    }
    {
      // The page shown last comes back; an empty password is refused even with "Save" ticked.
      TfrmBuildWebsite window(*m_session);
      window.show();
      QCOMPARE(window.CurrentPage(), QString("Upload To Server"));
      window.edtPassword->clear();
      // The script answers the single expected message box with Ok and records its text.
      TModalScript script;
      script.Reply(QMessageBox::Ok);
      window.btnUploadNow->click();
      QVERIFY(WaitForScript(script));
      QCOMPARE(script.Messages(), QStringList{"The required field Password is empty"});

      // OK with a system folder: the site-folder message, and "Built Catalogue" in the catalogue folder.
      window.SetSelectedFolder("/usr/share");
      // The '&' checks that the password goes through scrambling and back intact.
      window.edtPassword->setText("new & secret");
      window.edtPort->setText("2121");
      window.chkAllowPlainFtp->setChecked(true);
      TModalScript ok;
      ok.Reply(QMessageBox::Ok);
      // OK with a refused folder still accepts the dialog after the message, replacing the folder
      // with "Built Catalogue" under the catalogue folder.
      window.btnOK->click();
      QVERIFY(WaitForScript(ok));
      QVERIFY(ok.Messages().value(0).startsWith("You cannot select anywhere inside your Windows directory"));
      QCOMPARE(window.result(), int(QDialog::Accepted));
    }
    // By here both windows are destroyed, so the store holds what the second window's OK wrote.
    const TTallyshop_2 &store = *m_session->Store();
    QCOMPARE(store.BuiltWebsitePath(), m_folder + "Built Catalogue/");
    QVERIFY(QFileInfo(m_folder + "Built Catalogue").isDir());
    QCOMPARE(TTallyEncrypt().UnscrambleText(store.ISP()->Password()), QString("new & secret"));
    QCOMPARE(store.ISP()->Port(), 2121);
    QVERIFY(store.ISP()->AllowPlainFtp());
    QCOMPARE(store.ISP()->ProxyBypassList(), QString("intranet\rlocal"));
    // The settings change marks the session as modified.
    QVERIFY(m_session->Modified());
    {
      // "Save" unticked: the password is not kept.
      TfrmBuildWebsite window(*m_session);
      // The window is never shown; clicking OK still writes its settings to the store.
      window.chkSavePassword->setChecked(false);
      window.chkAllowPlainFtp->setChecked(false);
      // Puts back the site folder that the later tests build into and preview.
      window.SetSelectedFolder(m_folder + "site");
      window.btnOK->click();
    }
    QVERIFY(store.ISP()->Password().isEmpty());
    QCOMPARE(store.BuiltWebsitePath(), m_folder + "site/");
  }

  // Starts a local FTPS server for login "shop" with root serverRoot; the "www" folder matches the
  // initial remote directory set in initTestCase.
  void generateListUploadAndRemove() {
    const QString serverRoot = MakeTempFolder("window-ftp");
    QDir().mkpath(serverRoot + "/www");
    FtpServerProcess server(serverRoot, "shop", "ftp pass", m_certFolder, {});
    // On failure the server's log is printed.
    QVERIFY2(server.Running(), qPrintable(server.Log()));

    TfrmBuildWebsite window(*m_session);
    window.show();
    window.ShowPage("Generate Web Site");
    window.SetSelectedFolder(m_folder + "site");
    window.chkAutoPreview->setChecked(false);
    // Generation finishes inside the click, since index.htm is checked straight after.
    window.btnCreateWebsite->click();
    const QString site = m_folder + "site/";
    QVERIFY(QFileInfo(site + "index.htm").isFile());
    QVERIFY(window.btnPreview->isEnabled());
    // The listing follows the new site: every file is to be uploaded.
    const QStringList files = FilesBelow(site);
    QAbstractItemModel *grid = window.grdFiles->model();
    QCOMPARE(grid->rowCount(), files.size());
    for (int r = 0; r < grid->rowCount(); ++r)
      QCOMPARE(grid->index(r, TFileGridModel::colStatus).data().toString(), QString("Upload"));

    window.ShowPage("Upload To Server");
    // The server picks its own port; the password is typed because the previous test left the
    // store's password empty.
    window.edtPort->setText(QString::number(server.Port()));
    window.edtPassword->setText("ftp pass");
    TModalScript script;
    QString progress;
    // Two steps in order: the TfrmFTP window appears and its title is captured, then the closing
    // message box is answered Ok; 60 s allows for the whole transfer.
    script.Then("progress window", [&progress](QWidget *w) { progress = w->windowTitle(); }, "TfrmFTP")
        .Reply(QMessageBox::Ok);
    window.btnUploadNow->click();
    QVERIFY(WaitForScript(script, 60000));
    QCOMPARE(progress, QString("Kelvo FTP Manager"));
    QVERIFY2(script.Messages().value(0).startsWith("Processes to the server have completed"),
             qPrintable(script.Messages().join('\n')));
    // The server's www tree must hold exactly the files of the local site.
    QCOMPARE(FilesBelow(serverRoot + "/www"), files);
    for (int r = 0; r < grid->rowCount(); ++r)
      QCOMPARE(grid->index(r, TFileGridModel::colStatus).data().toString(), QString("Synchronized"));

    // Nothing to send: a message, and no connection.
    const int sessions = server.Sessions();
    TModalScript nothing;
    nothing.Reply(QMessageBox::Ok);
    window.btnUploadNow->click();
    QVERIFY(WaitForScript(nothing));
    QVERIFY(nothing.Messages().value(0).startsWith("There is no files which require processing."));
    QCOMPARE(server.Sessions(), sessions);

    // "Remove File" on a row deletes the local file after Yes; the next upload removes it on the server.
    window.ShowPage("Manage Web Site Files");
    // Stays -1 if no row is named content.htm, which the next check rejects.
    int row = -1;
    for (int r = 0; r < grid->rowCount(); ++r)
      if (grid->index(r, TFileGridModel::colFileName).data().toString() == "content.htm") row = r;
    QVERIFY(row >= 0);
    window.grdFiles->setCurrentIndex(grid->index(row, TFileGridModel::colFileName));
    TModalScript remove;
    // Yes deletes the local file, but the row stays with status "Remove" until the next upload
    // deletes the file on the server and drops the row.
    remove.Reply(QMessageBox::Yes);
    window.actRemoveFile->trigger();
    QVERIFY(WaitForScript(remove));
    QCOMPARE(remove.Messages(), QStringList{"Are you sure you want to delete 'content.htm' from your local drive?"});
    QVERIFY(!QFile::exists(site + "content.htm"));
    QCOMPARE(grid->index(row, TFileGridModel::colStatus).data().toString(), QString("Remove"));
    window.ShowPage("Upload To Server");
    TModalScript second;
    second.Then("progress window", [](QWidget *) {}, "TfrmFTP").Reply(QMessageBox::Ok);
    window.btnUploadNow->click();
    QVERIFY(WaitForScript(second, 60000));
    QVERIFY(!QFile::exists(serverRoot + "/www/content.htm"));
    QCOMPARE(grid->rowCount(), files.size() - 1);
    window.btnCancel->click();
  }

  // Drives TfrmFTP directly with an account on a port where nothing listens, so the connection
  // fails and the run must not report completion.
  void ftpWindowShowsTheRunAndFailuresAreNotCompleted() {
    const QString site = MakeTempFolder("window-ftp-site") + "/";
    QDir().mkpath(site + "images");
    QFile page(site + "index.htm");
    QVERIFY(page.open(QIODevice::WriteOnly));
    // 12345 bytes, so the size column must show that number in the current locale's format (for
    // example "12,345" in an English locale).
    page.write(QByteArray(12345, 'x'));
    page.close();
    TBrantleFTP ftp;
    ftp.SetLocalPath(site);
    // The backslash path becomes a nested item, images > a.gif, giving three top-level rows; a.gif
    // need not exist locally for the listing.
    ftp.SetUploadList({"index.htm", "images\\a.gif"});
    ftp.SetRemoveList({"old.htm"});
    TFtpAccount account;
    account.HostName = "127.0.0.1";
    account.Port = 1; // nothing listens there
    account.Login = "shop";
    account.Password = "x";
    // Limits the connection attempts to 1.
    account.ConnectionRetries = 1;
    ftp.SetAccount(account);
    TfrmFTP window(ftp);
    QCOMPARE(window.windowTitle(), QString("Kelvo FTP Manager"));
    QCOMPARE(window.tvFiles->topLevelItemCount(), 3); // index.htm, images, old.htm
    QTreeWidgetItem *index = window.tvFiles->topLevelItem(0);
    QCOMPARE(index->text(1), QString("Upload New"));
    QCOMPARE(index->text(2), QString("Pending"));
    QCOMPARE(index->text(3), QLocale().toString(12345));
    QCOMPARE(window.tvFiles->topLevelItem(1)->child(0)->text(0), QString("a.gif"));
    QCOMPARE(window.tvFiles->topLevelItem(2)->text(1), QString("Remove File"));
    QVERIFY(window.memLog->toPlainText().startsWith("Please wait. FTP connection is being established."));
    // Run returns only when the attempt is over; since nothing was sent, index.htm is still
    // "Pending" afterwards.
    const TFtpSummary summary = window.Run();
    QVERIFY(!summary.Complete());
    QVERIFY(window.memLog->toPlainText().contains("Unable to connect to 127.0.0.1"));
    QCOMPARE(index->text(2), QString("Pending"));
    QVERIFY(!summary.Text().startsWith("Processes to the server have completed"));
  }

  void previewServesTheSiteOnLoopbackOnly() {
    UrlCatcher catcher;
    // Redirects QDesktopServices::openUrl for http to catcher.open, so the preview address is
    // captured instead of opening a browser.
    QDesktopServices::setUrlHandler("http", &catcher, "open");
    const QString site = m_folder + "site/";
    const QString outside = MakeTempFolder("preview-private");
    QFile secret(outside + "/secret.htm");
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write("private");
    secret.close();
    // A link inside the site that points at a file outside it; the preview server is expected to
    // answer 404 for it.
    QFile::link(outside + "/secret.htm", site + "secret.htm");
    {
      TfrmBuildWebsite window(*m_session);
      window.ShowPage("Generate Web Site");
      window.SetSelectedFolder(site);
      QVERIFY(window.btnPreview->isEnabled());
      // The window is destroyed at the end of this block, yet the fetches below are answered, so
      // the preview server outlives the window.
      window.btnPreview->click();
    }
    QDesktopServices::unsetUrlHandler("http");
    QCOMPARE(catcher.urls.size(), 1);
    const QUrl url = catcher.urls.first();
    QCOMPARE(url.host(), QString("127.0.0.1"));
    QCOMPARE(url.path(), QString("/index.htm"));
    QFile index(site + "index.htm");
    QVERIFY(index.open(QIODevice::ReadOnly));
    // The served body must be byte-for-byte the file on disk.
    QCOMPARE(Fetch(url.toString()), qMakePair(200, index.readAll()));
    const QString base = QString("http://127.0.0.1:%1").arg(url.port());
    // Parent-folder paths (plain and percent-encoded), the linked file, a dotfile and a missing
    // file must each get 404.
    for (const char *path : {"/../window-cert/tallyhost.key", "/%2e%2e/window", "/secret.htm", "/.hidden", "/nothing.htm"})
      QCOMPARE(Fetch(base + path).first, 404);
    // Methods other than GET are refused with 405.
    QCOMPARE(Fetch(base + "/index.htm", "POST").first, 405);
    // The extension is matched without regard to case.
    QCOMPARE(TSitePreviewServer::ContentType("a.GIF"), QByteArray("image/gif"));
    QFile::remove(site + "secret.htm");
  }

  // The main window reaches the build window through this hook; the shared session is dropped
  // because the main window opens the catalogue itself.
  void catalogueWindowOpensTheBuildWindow() {
    // As TallyBrisk registers it.
    TCatalogueWindows::BuildWebSite = &TfrmBuildWebsite::Execute;
    m_session.reset(); // the catalogue window opens the catalogue itself
    m_tables.reset();
    {
      TfrmMain main;
      main.show();
      QVERIFY(main.OpenCatalogueFromFile(m_tally));
      QVERIFY(main.actBuildWebSite->isEnabled());
      QString caption;
      TModalScript script;
      script.Then("build window",
                  [&caption](QWidget *w) {
                    caption = w->windowTitle();
                    qobject_cast<TfrmBuildWebsite *>(w)->btnCancel->click();
                  },
                  "TfrmBuildWebsite");
      main.actBuildWebSite->trigger();
      QVERIFY(WaitForScript(script));
      QCOMPARE(caption, QString("Manage & Build Web site"));
      main.Session().ReleaseCatalogue(false);
    }
    // Clears the hook and reopens the shared session that settingsUploadWindows uses.
    TCatalogueWindows::BuildWebSite = nullptr;
    OpenCatalogue();
  }

  // Starts TallyHost with a merchant whose password contains '&' and '='; the registry points the
  // application at that host and its certificate, and the registration ID ties the store to the
  // merchant.
  void settingsUploadWindows() {
    const QString folder = MakeTempFolder("window-host");
    const QString db = folder + "/host.db";
    const qint64 merchant = kelvo::test::TallyHostProcess::AddMerchant(db, "teashop", "a&b=c");
    QVERIFY(merchant > 0);
    QVERIFY(!kelvo::test::TallyHostProcess::MakeCertificate(folder).isEmpty());
    kelvo::test::TallyHostProcess host(db, folder);
    QVERIFY(host.Running());
    WriteRegistryValue(TRegistryRoot::CurrentUser, "\\Software\\Kelvo\\TallyBrisk\\Settings", "servername",
                       TRegistryValueType::Text, host.HostAndPort());
    WriteRegistryValue(TRegistryRoot::CurrentUser, "\\Software\\Kelvo\\TallyBrisk\\Settings", "TrustedCertificates",
                       TRegistryValueType::Text, folder + "/tallyhost.crt");
    TTallyshop_2 &store = *m_session->Store();
    store.CompanyInfo()->SetRegistrationID(QString::number(merchant));
    store.CompanyInfo()->SetBusinessName("Tea & Co");

    // Builds a script step that checks the login dialog masks the password, fills in the given
    // credentials and accepts.
    const auto login = [](const QString &user, const QString &password) {
      return [user, password](QWidget *w) {
        auto *d = qobject_cast<TfrmLogin *>(w);
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QString("Login"));
        QCOMPARE(d->edtPassword->echoMode(), QLineEdit::Password);
        d->edtUserName->setText(user);
        d->edtPassword->setText(password);
        d->accept();
      };
    };
    QWidget parent;
    {
      TModalScript script;
      // First call: the internet warning appears ticked and is unticked, then the login, then the
      // success message is answered Ok.
      script
          .Then("internet warning",
                [](QWidget *w) {
                  auto *d = qobject_cast<TfrmInternetConnect *>(w);
                  QVERIFY(d && d->chkShowNextTime->isChecked());
                  d->chkShowNextTime->setChecked(false);
                  d->accept();
                },
                "TfrmInternetConnect")
          .Then("login", login("teashop", "a&b=c"), "TfrmLogin")
          .Reply(QMessageBox::Ok);
      // The flags choose which settings groups are sent; true means the upload succeeded.
      QVERIFY(UploadServerSettings(&parent, store, *m_tables, sgTax | sgShoppingCart));
      QVERIFY(WaitForScript(script));
      QCOMPARE(script.Messages(), QStringList{"Your information was successfully sent to the Tallyshop server."});
      // The default true is passed, so only an explicitly stored false passes this check.
      QVERIFY(!ReadRegistryValue(TRegistryRoot::CurrentUser, "\\Software\\Kelvo\\TallyBrisk\\Warnings",
                                 "InternetConnect", TRegistryValueType::Boolean, true)
                   .toBool());
    }
    {
      // No warning now; a refused login lists the problem.
      QString problems;
      // The warning no longer appears because it was switched off above; the wrong password leads
      // to the problem window, whose text is captured.
      TModalScript script;
      script.Then("login", login("teashop", "wrong"), "TfrmLogin")
          .Then("problem",
                [&problems](QWidget *w) {
                  auto *d = qobject_cast<TfrmUploadProblem *>(w);
                  QVERIFY(d);
                  problems = d->memProblems->toPlainText();
                  d->accept();
                },
                "TfrmUploadProblem");
      QVERIFY(!UploadServerSettings(&parent, store, *m_tables, sgTax));
      QVERIFY(WaitForScript(script));
      QVERIFY2(problems.startsWith("There was a problem uploading the Taxes List for the following reason:\nResult=Failed"),
               qPrintable(problems));
      // No window appeared other than the scripted ones.
      QVERIFY(script.Unexpected().isEmpty());
    }
    {
      // Cancel in the login: nothing is sent, nothing is shown.
      TModalScript script;
      script.Then("login", [](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); }, "TfrmLogin");
      QVERIFY(!UploadServerSettings(&parent, store, *m_tables, sgTax));
      QVERIFY(WaitForScript(script));
      // Gives any late window time to appear before Unexpected is checked.
      QTest::qWait(100);
      QVERIFY(script.Unexpected().isEmpty());
    }
  }
};

KELVO_QTEST_MAIN(BuildWebsiteWindowTest)
#include "BuildWebsiteWindowTest.moc"
