// The Administration window driven as the merchant drives it: its pages, dialogs and message boxes, checked
// against the store settings, the catalogue file and the table files on disk.
#include "ProgramFolder.h"
#include "TAdditionalPagesPage.h"
#include "TAdminServices.h"
#include "TBriefLayoutPage.h"
#include "TButtonPictures.h"
#include "TCatalogueSession.h"
#include "TCatalogueUi.h"
#include "TCategoryPropertiesPage.h"
#include "TDetailedLayoutPage.h"
#include "TThemePropertiesPage.h"
#include "TCheckoutProcessPage.h"
#include "TColorBox.h"
#include "TCustomerManagementPage.h"
#include "TCustomerMgt.h"
#include "TFreightPage.h"
#include "TGifAnimation.h"
#include "TLargeImagePage.h"
#include "TMerchantRegistrationPage.h"
#include "TMetaTagsPage.h"
#include "TModalScript.h"
#include "TPaymentOptions.h"
#include "TPictureOptions.h"
#include "TPromotionsPage.h"
#include "TPropertiesPage.h"
#include "TSelectThemePage.h"
#include "TShoppingCartPage.h"
#include "TStoreRules.h"
#include "TThumbnailImagePage.h"
#include "TTallyshop_2.h"
#include "TTaxationPage.h"
#include "TThemeButtonsPage.h"
#include "TThemesManager.h"
#include "TWorkflowPage.h"
#include "TdmTables.h"
#include "TestEnvironment.h"
#include "TfrmAdmin.h"
#include "TfrmFreight.h"
#include "TCatalogueWindows.h"
#include "TfrmMain.h"
#include "TfrmLinkEdit.h"
#include "TfrmWorkFlow.h"
#include "TfrmTestButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>

using namespace kelvo::admin;

using TRanges = QList<QPair<double, double>>;

namespace {

// Polls the event loop until the script reports Done or ms milliseconds pass, 5000 by default. A
// timeout returns false so the calling QVERIFY fails instead of hanging.
bool WaitForScript(const TModalScript &script, int ms = 5000) {
  return QTest::qWaitFor([&] { return script.Done(); }, ms);
}

// Session UI used by the fixture. It answers No to every save question and keeps the message
// texts, which init prints when creating the catalogue fails.
class QuietUi : public TCatalogueUi {
public:
  TSaveAnswer AskSaveChanges(const QString &) override { return TSaveAnswer::No; }
  void ShowMessage(kelvo::MessageKind, const QString &text) override { messages << text; }
  QStringList messages;
};

// Stands in for the other parts of TallyBrisk: each dialog does what the test says, the upload records what
// was sent.
class ScriptedServices : public TAdminServices {
public:
  bool HasLinkDialog() const override { return true; }
  // Acts as an accepted page dialog. It writes pageName and pageUrl into the current
  // additional-pages row, with ButtonItem off and PageEnable on, and returns true.
  bool EditAdditionalPage(QWidget *, TCatalogueSession &s) override {
    kelvo::Table &t = *s.Tables().tblAdditionalPages;
    t.SetValue("PageName", pageName);
    t.SetValue("URL", pageUrl);
    t.SetValue("ButtonItem", false);
    t.SetValue("PageEnable", true);
    return true;
  }
  bool HasWorkflowDialog() const override { return true; }
  // Acts as an accepted workflow dialog. It sets Action 1 and a fixed subject and message on the
  // current workflow row.
  bool EditWorkflow(QWidget *, TCatalogueSession &s) override {
    kelvo::Table &t = *s.Tables().tblWorkflow;
    t.SetValue("Action", 1);
    t.SetValue("EmailSubject", "Thank you");
    t.SetValue("EmailMessage", "Your order is on its way");
    return true;
  }
  // Records the text handed to the editor and returns htmlAnswer as it stands, which is empty
  // unless the test sets it.
  std::optional<QString> EditHtmlText(QWidget *, const QString &, const QString &text) override {
    edited << text;
    return htmlAnswer;
  }
  // Records the merchant ID the window passes and returns newAccount. customerManagementAccounts
  // sets newAccount to the path of the new file.
  std::optional<QString> NewAccount(QWidget *, const QString &merchantId, quint16) override {
    accountMerchantIds << merchantId;
    return newAccount;
  }
  // Records which file the password was asked for and answers with passwordRight.
  bool AskAccountPassword(QWidget *, const QString &file) override {
    passwordAsked << file;
    return passwordRight;
  }
  bool HasSettingsUpload() const override { return true; }
  // Every call appends its group list, so comparing with {{Tax}} proves one call with one group.
  // When returnedMerchantId is set it is written into the store's CompanyInfo before uploadOk is
  // returned.
  bool UploadSettings(QWidget *, TCatalogueSession &s, const QList<TUploadGroup> &groups) override {
    uploads << groups;
    if (!returnedMerchantId.isEmpty()) s.Store()->CompanyInfo()->SetRegistrationID(returnedMerchantId);
    return uploadOk;
  }

  // Defaults restored for each test because init assigns a fresh ScriptedServices.
  QString pageName = "About us", pageUrl = "about.htm";
  QStringList edited;
  std::optional<QString> htmlAnswer;
  QStringList accountMerchantIds, passwordAsked;
  std::optional<QString> newAccount;
  bool passwordRight = true;
  QList<QList<TUploadGroup>> uploads;
  QString returnedMerchantId;
  bool uploadOk = true;
};

// Casts page p of the window to T. If the page has another class it aborts the whole run with
// qFatal, so callers never dereference a null page.
template <class T> T *page(TfrmAdmin &w, int p) {
  auto *result = qobject_cast<T *>(w.Page(p));
  if (!result) qFatal("page %d has another class", p);
  return result;
}

// Writes a one-frame GIF of one colour at the given size and returns the path. If the file cannot
// be opened nothing is written, but the path is still returned.
QString makeGif(const QString &path, int width, int height, QColor colour) {
  TGifAnimation gif;
  gif.width = width;
  gif.height = height;
  TGifAnimation::TFrame f;
  f.image = QImage(width, height, QImage::Format_ARGB32);
  f.image.fill(colour);
  gif.frames << f;
  QFile out(path);
  if (out.open(QIODevice::WriteOnly)) out.write(gif.Save());
  return path;
}

// Answers an open-file dialog with a file.
TModalScript::Step chooseFile(const QString &file) {
  // The step checks that the modal widget is a QFileDialog, points it at the file's folder, types
  // the bare file name into its "fileNameEdit" box and presses Return to accept. A failed QVERIFY
  // inside the step returns from the step only.
  return [file](QWidget *w) {
    auto *dialog = qobject_cast<QFileDialog *>(w);
    QVERIFY(dialog);
    dialog->setDirectory(QFileInfo(file).absolutePath());
    auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
    QVERIFY(name);
    name->setText(QFileInfo(file).fileName());
    QTest::keyClick(name, Qt::Key_Return);
  };
}

} // namespace

// Each slot runs against a new catalogue built by init and torn down by cleanup. The window is
// rebuilt by open() whenever a test needs a fresh reading of the store.
class TfrmAdminTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TdmTables> tables;
  QuietUi ui;
  // The session is built over tables and ui. That is why cleanup frees the window, then the
  // session, then the tables.
  std::unique_ptr<TCatalogueSession> session;
  ScriptedServices services;
  std::unique_ptr<TfrmAdmin> w;
  // Temporary catalogue folder ending in a slash, so file names such as "about.htm" can be
  // appended directly.
  QString folder;
  // Rejects (and records) any modal window a test did not script, so no test waits on a box nobody answers.
  std::unique_ptr<TModalScript> guard;

  // The live store of the session. The window edits a copy (Settings().Edited()), and the store
  // changes only on OK or Apply, as the Cancel tests show.
  TTallyshop_2 &store() { return *session->Store(); }

  // Builds a new window over the same session and services and waits until it is active. Typing,
  // focus changes and the e-mail check on leaving a field need an active window.
  void open() {
    w = std::make_unique<TfrmAdmin>(*session, services);
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
  }
  // The clicked button must hide the window at once. The window is then destroyed, so the next
  // open() reads the store afresh.
  void closeWith(QPushButton *button) {
    button->click();
    QVERIFY(!w->isVisible());
    w.reset();
  }
  // Clears the dirty flag of each server page, kFirstServerPage up to kFirstServerPage +
  // kServerPageCount - 1, so a test starts with no markers.
  void clearMarkers() {
    for (int p = kFirstServerPage; p < kFirstServerPage + kServerPageCount; ++p) SetServerFlag(store(), p, false);
  }
  // Counts the records an empty query returns from the table.
  int rows(kelvo::Table *t, const QString &filter = {}) const {
    Q_UNUSED(filter);
    return int(t->Query({}).size());
  }

private slots:
  // The guard is made first so a modal window during set-up is also caught. The remembered page is
  // forgotten so each test opens on the default page. The catalogue "Shop" uses language 3081,
  // which the country test expects to show as Australia. Modified is cleared last so tests can see
  // what the window changes.
  void init() {
    guard = std::make_unique<TModalScript>();
    TfrmAdmin::ForgetRememberedPage();
    services = ScriptedServices();
    tables = std::make_unique<TdmTables>();
    session = std::make_unique<TCatalogueSession>(*tables, ui);
    folder = kelvo::test::MakeTempFolder("admin-window") + "/";
    QVERIFY2(session->CreateCatalogue(folder, "Shop", 3081), qPrintable(ui.messages.join('\n')));
    session->SetModified(false);
  }
  // Unexpected windows are read before the guard is destroyed. The window goes before the
  // catalogue is released, and the check comes last so that a failure still frees everything.
  void cleanup() {
    const QStringList unexpected = guard->Unexpected();
    guard.reset();
    w.reset();
    session->ReleaseCatalogue(false);
    session.reset();
    tables.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join("; ")));
  }

  void navigationShowsPagesAndRemembersTheLastOne() {
    open();
    // After a start of the program the window opens on "Select a Theme".
    QCOMPARE(w->CurrentPage(), int(pgSelectTheme));
    QCOMPARE(w->windowTitle(), QString("Administration"));
    // Three top-level groups, the third being the bold "Server Settings" group that holds the
    // server pages.
    QCOMPARE(w->tvNavigation->topLevelItemCount(), 3);
    QCOMPARE(w->tvNavigation->topLevelItem(2)->text(0), QString("Server Settings"));
    QVERIFY(w->tvNavigation->topLevelItem(2)->font(0).bold());
    // A group's item shows its first page.
    w->tvNavigation->setCurrentItem(w->tvNavigation->topLevelItem(2));
    QCOMPARE(w->CurrentPage(), int(pgMerchantRegistration));
    QCOMPARE(w->tvNavigation->currentItem()->text(0), QString("Merchant Registration"));
    // The tree stays expanded.
    w->tvNavigation->collapseItem(w->tvNavigation->topLevelItem(1));
    QVERIFY(w->tvNavigation->topLevelItem(1)->isExpanded());
    // Every page item shows the page of its caption.
    for (int p = 0; p < kPageCount; ++p) {
      w->ShowPage(p);
      QCOMPARE(w->pcPages->currentWidget(), w->Page(p));
      QCOMPARE(w->tvNavigation->currentItem()->text(0), PageCaption(p));
    }
    // The last page shown is remembered across windows, even after Cancel. init clears that
    // memory, which is why the first opening lands on "Select a Theme". Cancel with no edits
    // leaves Apply disabled and the session unmodified.
    w->ShowPage(pgFreight);
    closeWith(w->btnCancel);
    open();
    QCOMPARE(w->CurrentPage(), int(pgFreight));
    QVERIFY(!w->btnApply->isEnabled());
    QVERIFY(!session->Modified());
  }

  void markersFollowChangesAndSurviveOkAndReopening() {
    // Only the shopping-cart and workflow flags are set, to show that each flag drives its own
    // marker.
    clearMarkers();
    store().SetSrvShoppingCartDirty(true);
    store().SetSrvWorkflowDirty(true);
    open();
    // Markers of flags that are set show on opening, also without the others.
    for (int p = kFirstServerPage; p < kFirstServerPage + kServerPageCount; ++p)
      QCOMPARE(w->MarkerShown(p), p == pgShoppingCart || p == pgWorkflow);
    // A change on "Taxation" marks "Taxation" and the catalogue.
    w->ShowPage(pgTaxation);
    auto *tax = page<TTaxationPage>(*w, pgTaxation);
    tax->seDomesticFreightTax->setFocus();
    // One digit typed into the spin box is enough to mark the page, enable Apply and mark the
    // session modified.
    QTest::keyClicks(tax->seDomesticFreightTax, "7");
    QVERIFY(w->MarkerShown(pgTaxation));
    QVERIFY(w->btnApply->isEnabled());
    QVERIFY(session->Modified());
    // A change on a page that is not a server page marks nothing on the server side.
    w->ShowPage(pgProperties);
    QTest::keyClicks(page<TPropertiesPage>(*w, pgProperties)->edtWebSiteTitle, "x");
    QCOMPARE(w->MarkerShown(pgProperties), false);
    closeWith(w->btnOK);
    // After OK the new flag is stored, the flag set before opening survives, and freight, which
    // was never touched, stays clear.
    QVERIFY(store().SrvTaxationDirty());
    QVERIFY(store().SrvShoppingCartDirty());
    QVERIFY(!store().SrvFreightDirty());
    // The flags go into the catalogue file.
    QVERIFY(session->SaveCatalogue());
    // Loading into a separate object proves the flags were written to the file and not only kept
    // in memory.
    TTallyshop_2 saved;
    QVERIFY(saved.LoadSettings(session->CatalogueFile()));
    QVERIFY(saved.SrvTaxationDirty());
    QVERIFY(!saved.SrvPromotionDirty());

    // A successful "Update Server" on the page removes its marker; after OK the flag is gone too.
    store().CompanyInfo()->SetRegistrationID("4711");
    open();
    QVERIFY(w->MarkerShown(pgTaxation));
    w->ShowPage(pgTaxation);
    page<TTaxationPage>(*w, pgTaxation)->UpdateServerButton()->click();
    // Exactly one upload call, carrying only the Tax group.
    QCOMPARE(services.uploads, QList<QList<TUploadGroup>>({{TUploadGroup::Tax}}));
    QVERIFY(!w->MarkerShown(pgTaxation));
    QVERIFY(w->MarkerShown(pgShoppingCart));
    closeWith(w->btnOK);
    QVERIFY(!store().SrvTaxationDirty());
    open();
    QVERIFY(!w->MarkerShown(pgTaxation));
    QVERIFY(w->MarkerShown(pgWorkflow));
  }

  void updateServerSendsEachPagesGroups() {
    store().CompanyInfo()->SetRegistrationID("4711");
    open();
    // Each server page sends its own groups. The checkout page sends two, CompanyInformation then
    // Tax, in that order.
    const QList<QPair<int, QList<TUploadGroup>>> cases = {
        {pgShoppingCart, {TUploadGroup::ShoppingCart}},
        {pgFreight, {TUploadGroup::Freight}},
        {pgPromotions, {TUploadGroup::Promotions}},
        {pgWorkflow, {TUploadGroup::Workflow}},
        {pgCheckoutProcess, {TUploadGroup::CompanyInformation, TUploadGroup::Tax}},
    };
    for (const auto &[p, groups] : cases) {
      // Cleared before each click so the comparison sees only that page's upload.
      services.uploads.clear();
      w->ShowPage(p);
      w->Page(p)->UpdateServerButton()->click();
      QCOMPARE(services.uploads, QList<QList<TUploadGroup>>({groups}));
      QVERIFY(!w->MarkerShown(p));
    }
    // A failed upload keeps the marker.
    services.uploads.clear();
    services.uploadOk = false;
    w->ShowPage(pgFreight);
    // The typed digit marks freight again. The marker seen after the failed upload is therefore
    // one that was kept, not one set afresh.
    QTest::keyClicks(page<TFreightPage>(*w, pgFreight)->seLocal, "3");
    QVERIFY(w->MarkerShown(pgFreight));
    w->Page(pgFreight)->UpdateServerButton()->click();
    QCOMPARE(services.uploads.size(), 1);
    QVERIFY(w->MarkerShown(pgFreight));
  }

  // Without a registration ID, Update Server shows one box that mentions the merchant ID, sends
  // nothing and keeps the marker.
  void updateServerWithoutMerchantIdSendsNothing() {
    clearMarkers();
    store().SetSrvFreightDirty(true);
    open();
    TModalScript script;
    // The script answers the box the click opens with Ok. Messages() then holds the text that box
    // showed.
    script.Reply(QMessageBox::Ok);
    w->ShowPage(pgFreight);
    w->Page(pgFreight)->UpdateServerButton()->click();
    QVERIFY(WaitForScript(script));
    QCOMPARE(script.Messages().size(), 1);
    QVERIFY(script.Messages().first().contains("merchant ID"));
    QVERIFY(services.uploads.isEmpty());
    QVERIFY(w->MarkerShown(pgFreight));
  }

  void aMerchantIdFromTheServerSurvivesCancel() {
    open();
    w->ShowPage(pgMerchantRegistration);
    auto *company = page<TMerchantRegistrationPage>(*w, pgMerchantRegistration);
    // Every required field filled, the merchant ID empty: the server gives one.
    const QList<QPair<QLineEdit *, QString>> fields = {
        {company->edtBusinessName, "Tea House"}, {company->edtContactName, "Mei Lin"}, {company->edtCity, "Sydney"},
        {company->edtZipCode, "2000"},           {company->edtPhone, "02 1234"},       {company->edtEmail, "mei@tea.example"},
        {company->edtURL, "https://tea.example"}, {company->edtWebsiteName, "Tea House"}};
    // Each field is cleared first because keyClicks appends to any text already there.
    for (const auto &[edit, text] : fields) {
      edit->clear();
      QTest::keyClicks(edit, text);
    }
    company->cbBusinessType->setEditText("Company");
    company->memAddress->setPlainText("1 Leaf Road");
    // The scripted upload writes "5150" into the store, as the server's answer would. The page
    // then shows it, and Cancel does not undo it: the store keeps the ID and the session stays
    // modified.
    services.returnedMerchantId = "5150";
    company->UpdateServerButton()->click();
    QCOMPARE(services.uploads, QList<QList<TUploadGroup>>({{TUploadGroup::CompanyInformation}}));
    QCOMPARE(company->edtMerchantID->text(), QString("5150"));
    QVERIFY(session->Modified());
    closeWith(w->btnCancel);
    QCOMPARE(store().CompanyInfo()->RegistrationID(), QString("5150"));
    QVERIFY(session->Modified());
  }

  void companyRequiredFieldsCountriesAndStates() {
    open();
    w->ShowPage(pgMerchantRegistration);
    auto *company = page<TMerchantRegistrationPage>(*w, pgMerchantRegistration);
    // English (Australia) catalogue: its countries, Australia chosen while none is stored, with its states.
    QVERIFY(company->cbCountry->count() > 10);
    QCOMPARE(company->cbCountry->currentText(), QString("Australia"));
    QVERIFY(company->cbState->isEnabled());
    QVERIFY(company->cbState->findText("New South Wales") >= 0);
    QVERIFY(company->cbCurrency->count() > 10);
    QCOMPARE(company->cbServerLanguage->count(), 2);
    // A country without states: the list is disabled, and a state is not required.
    int stateless = -1;
    // Stops at the first country whose state list gets disabled. If none does, stateless stays -1
    // and the next check fails.
    for (int i = 0; i < company->cbCountry->count() && stateless < 0; ++i) {
      company->cbCountry->setCurrentIndex(i);
      if (!company->cbState->isEnabled()) stateless = i;
    }
    QVERIFY(stateless >= 0);
    QCOMPARE(company->cbState->count(), 0);
    // With everything empty the first missing field is named.
    store().CompanyInfo()->SetRegistrationID("4711");
    company->edtContactName->clear();
    TModalScript script;
    script.Reply(QMessageBox::Ok);
    company->UpdateServerButton()->click();
    QVERIFY(WaitForScript(script));
    QCOMPARE(script.Messages(), QStringList{"The required field Contact Name is empty"});
    QVERIFY(services.uploads.isEmpty());
    // The e-mail address is checked when it is left.
    TModalScript email;
    email.Reply(QMessageBox::Ok);
    // Back to the first tab, and the window is activated again after the message box. Moving focus
    // from the e-mail box to the city box triggers the address check.
    company->pcCompany->setCurrentIndex(0);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    company->edtEmail->setFocus();
    QTest::keyClicks(company->edtEmail, "mei.tea@example");
    company->edtCity->setFocus();
    QVERIFY(WaitForScript(email));
    QVERIFY(email.Messages().first().startsWith("You have entered an illegal email address."));
    // A server language other than the two is shown as English and stored as 3081.
    closeWith(w->btnCancel);
    // 2052 is neither of the two server languages. The box shows English, and after OK the store
    // holds 3081.
    store().SetServerLanguage(2052);
    open();
    QCOMPARE(page<TMerchantRegistrationPage>(*w, pgMerchantRegistration)->cbServerLanguage->currentText(),
             QString("English"));
    closeWith(w->btnOK);
    QCOMPARE(store().ServerLanguage(), 3081);
  }

  // Each row gives the freight mode, the ranges added first, the new minimum and maximum, and the
  // expected start of the message. Bounds that touch (0-20 then 20-30) count as overlapping, while
  // 20.01 is accepted. A minimum of 10 inside 0-20 overlaps, as does 0-100 around 10-20. An
  // identical pair gets its own message.
  void freightRanges_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<TRanges>("existing");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<QString>("message"); // the start of the message, empty when accepted
    const QString overlap = "The values that you entered overlap";
    const QString larger = "You cannot have a minimum amount larger than the maximum amount";
    const QString same = "A freight range with this minimum and maximum already exists.";
    QTest::newRow("touching bounds") << 1 << TRanges{{0, 20}} << 20.0 << 30.0 << overlap;
    QTest::newRow("next cent") << 1 << TRanges{{0, 20}} << 20.01 << 30.0 << QString();
    QTest::newRow("first holds the minimum") << 1 << TRanges{{0, 20}, {30, 40}} << 10.0 << 35.0 << overlap;
    QTest::newRow("existing inside") << 1 << TRanges{{10, 20}} << 0.0 << 100.0 << overlap;
    QTest::newRow("identical") << 1 << TRanges{{10, 20}} << 10.0 << 20.0 << same;
    QTest::newRow("minimum above maximum") << 1 << TRanges{} << 30.0 << 20.0 << larger;
    QTest::newRow("weights reversed") << 3 << TRanges{} << 5.0 << 2.0 << larger;
    QTest::newRow("weights free") << 3 << TRanges{{0, 5}} << 5.5 << 8.0 << QString();
    QTest::newRow("percentage overlap") << 5 << TRanges{{0, 100}} << 50.0 << 60.0 << overlap;
  }

  void freightRanges() {
    QFETCH(int, mode);
    QFETCH(TRanges, existing);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(QString, message);
    // Every range of every mode is deleted with the filter off, so the table starts empty whatever
    // the catalogue shipped with.
    kelvo::Table &ranges = *tables->tblFreightRanges;
    ranges.SetFiltered(false);
    while (!ranges.IsEmpty()) {
      ranges.First();
      ranges.Delete();
    }
    store().Freight()->SetFreightMode(mode);
    open();
    w->ShowPage(pgFreight);
    auto *freight = page<TFreightPage>(*w, pgFreight);
    QCOMPARE(freight->Mode(), mode);
    QVERIFY(freight->grdRanges->isVisible());
    // Adds one range through the dialog. The step sets minimum, maximum and a third value of 4.5.
    // On an expected refusal a nested script answers the message box, and the dialog must stay
    // open with the typed bounds before it is rejected.
    auto add = [&](double lo, double hi, const QString &expected) {
      TModalScript script;
      script.Then("freight range", [&, lo, hi, expected](QWidget *d) {
        auto *dialog = qobject_cast<TfrmFreight *>(d);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QString("Add/Modify Freight"));
        dialog->Value(0)->setValue(lo);
        dialog->Value(1)->setValue(hi);
        dialog->Value(2)->setValue(4.5);
        if (expected.isEmpty()) {
          dialog->AcceptRange();
          return;
        }
        // Refused: the message, and the dialog stays open with what was typed.
        TModalScript box;
        box.Reply(QMessageBox::Ok);
        dialog->AcceptRange();
        QVERIFY(WaitForScript(box));
        // value(0) yields an empty string when no box appeared, so startsWith fails and the actual
        // text, if any, is printed.
        QVERIFY2(box.Messages().value(0).startsWith(expected), qPrintable(box.Messages().value(0)));
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->Value(0)->value(), lo);
        QCOMPARE(dialog->Value(1)->value(), hi);
        dialog->reject();
      }, "TfrmFreight");
      freight->btnAdd->click();
      QVERIFY(WaitForScript(script));
      QVERIFY2(script.Unexpected().isEmpty(), qPrintable(script.Unexpected().join("; ")));
    };
    for (const auto &[lo, hi] : existing) add(lo, hi, QString());
    const int before = freight->model->rowCount();
    QCOMPARE(before, existing.size());
    add(minimum, maximum, message);
    // The grid grows by one row only when the range is accepted. The table rows of this mode must
    // match the grid, so a refused range is never written.
    QCOMPARE(freight->model->rowCount(), before + (message.isEmpty() ? 1 : 0));
    QCOMPARE(int(ranges.Query(kelvo::TableFilter::Equals("ModeType", mode)).size()), freight->model->rowCount());
    if (message.isEmpty()) QVERIFY(w->MarkerShown(pgFreight));
  }

  void freightModesShowTheirGridAndEditingKeepsTheRow() {
    store().Freight()->SetFreightMode(1);
    open();
    w->ShowPage(pgFreight);
    auto *freight = page<TFreightPage>(*w, pgFreight);
    // Combo index i stands for freight mode i + 1. Index 2 is weights, mode 3, which OK stores at
    // the end of this test.
    freight->cbFreightMode->setCurrentIndex(3); // "Initial Shipping Charge Only"
    QVERIFY(!freight->grdRanges->isVisible());
    QVERIFY(!freight->btnAdd->isVisible());
    QCOMPARE(freight->lblModeTitle->text(), QString("Initial Shipping Charge only"));
    freight->cbFreightMode->setCurrentIndex(2);
    QVERIFY(freight->grdRanges->isVisible());
    QCOMPARE(freight->lblModeTitle->text(), QString("Charge Based on Product Weights (Kg)"));
    QVERIFY(!freight->grdRanges->isColumnHidden(freight->model->ColumnOf("MinWeight")));
    QVERIFY(freight->grdRanges->isColumnHidden(freight->model->ColumnOf("Minimum")));
    // Add a weight range, then edit it to other bounds: the only range of its mode may take any bounds.
    TModalScript add;
    add.Then("add", [](QWidget *d) {
      auto *dialog = qobject_cast<TfrmFreight *>(d);
      dialog->Value(0)->setValue(1);
      dialog->Value(1)->setValue(2);
      dialog->AcceptRange();
    }, "TfrmFreight");
    freight->btnAdd->click();
    QVERIFY(WaitForScript(add));
    QCOMPARE(freight->model->rowCount(), 1);
    // Edit and Delete act on the current row, so row 0 is selected first.
    freight->grdRanges->setCurrentIndex(freight->model->index(0, 0));
    TModalScript edit;
    edit.Then("edit", [](QWidget *d) {
      auto *dialog = qobject_cast<TfrmFreight *>(d);
      QCOMPARE(dialog->Value(0)->value(), 1.0);
      QCOMPARE(dialog->Value(1)->value(), 2.0);
      dialog->Value(1)->setValue(20);
      dialog->AcceptRange();
    }, "TfrmFreight");
    freight->btnEdit->click();
    QVERIFY(WaitForScript(edit));
    QVERIFY2(edit.Unexpected().isEmpty(), qPrintable(edit.Unexpected().join("; ")));
    QCOMPARE(freight->model->rowCount(), 1);
    // The edit changed the stored row in place: there is still one record, and its MaxWeight is
    // now 20.
    QCOMPARE(tables->tblFreightRanges->RecordAt(0).Value("MaxWeight").toDouble(), 20.0);
    TModalScript del;
    del.Reply(QMessageBox::Yes);
    freight->btnDelete->click();
    QVERIFY(WaitForScript(del));
    QCOMPARE(del.Messages(), QStringList{"Are you sure you want to delete this freight range?"});
    QCOMPARE(freight->model->rowCount(), 0);
    closeWith(w->btnOK);
    QCOMPARE(store().Freight()->FreightMode(), 3);
  }

  // Combo index i stands for promotion type i + 1, so index 1 stores type 2 and index 2 stores
  // type 3. Each type has its own panel of spin boxes, indexed like the combo, but they show the
  // same stored values.
  void promotionTypesKeepTheValuesOfOtherTypes() {
    open();
    w->ShowPage(pgPromotions);
    auto *promo = page<TPromotionsPage>(*w, pgPromotions);
    QCOMPARE(promo->cbType->count(), 5);
    promo->cbType->setCurrentIndex(1); // spend over $X and get a percentage off
    QCOMPARE(promo->pnlTypes->currentIndex(), 1);
    promo->seSpendOver[1]->setValue(50);
    promo->sePercentage[1]->setValue(10);
    // Apply writes to the store without closing the window.
    w->btnApply->click();
    QCOMPARE(store().Promotion()->PromotionType(), 2);
    QCOMPARE(store().Promotion()->SpendMoreThanAmount(), 50.0);
    QCOMPARE(store().Promotion()->Percentage(), 10.0);
    promo->cbType->setCurrentIndex(2); // spend over $X and get a fixed amount off
    // Every panel shows the stored values.
    QCOMPARE(promo->seSpendOver[2]->value(), 50.0);
    // Only the amount is changed here. The percentage applied earlier must still be stored after
    // OK under type 3.
    promo->seAmountOff[2]->setValue(5);
    closeWith(w->btnOK);
    QCOMPARE(store().Promotion()->PromotionType(), 3);
    QCOMPARE(store().Promotion()->Amount(), 5.0);
    QCOMPARE(store().Promotion()->Percentage(), 10.0);
    // An unknown type opens as the first.
    store().Promotion()->SetPromotionType(9);
    open();
    QCOMPARE(page<TPromotionsPage>(*w, pgPromotions)->cbType->currentIndex(), 0);
  }

  void cancelAfterAThemeChoiceLeavesTheStoresTheme() {
    const QString original = store().Theme()->Name();
    QCOMPARE(original, QString("Ocean"));
    open();
    auto *themes = page<TSelectThemePage>(*w, pgSelectTheme);
    QCOMPARE(themes->lstThemes->currentItem()->text(), QString("Tallyshop Theme Ocean"));
    const int garden = themes->lstThemes->row(themes->lstThemes->findItems("Tallyshop Theme Garden", Qt::MatchExactly).first());
    auto *buttons = page<TThemeButtonsPage>(*w, pgThemeButtons);
    QCOMPARE(buttons->BuyButtonFile(), QString("buynow.gif"));
    // Choosing Garden updates the button page at once, from buynow.gif to addtocart.gif, before
    // anything is stored.
    themes->ThemeClicked(garden);
    // The layout pages show the chosen theme at once.
    QCOMPARE(buttons->BuyButtonFile(), QString("addtocart.gif"));
    QCOMPARE(themes->edtAuthor->text(), w->Settings().Edited().Theme()->Author());
    QVERIFY(w->btnApply->isEnabled());
    closeWith(w->btnCancel);
    QCOMPARE(store().Theme()->Name(), original);
    QCOMPARE(store().Theme()->BuyButton()->FileName(), QString("buynow.gif"));
    // Chosen and OK: the theme is the store's.
    open();
    themes = page<TSelectThemePage>(*w, pgSelectTheme);
    themes->ThemeClicked(garden);
    closeWith(w->btnOK);
    QCOMPARE(store().Theme()->Name(), QString("Garden"));
    QCOMPARE(store().Theme()->BuyButton()->FileName(), QString("addtocart.gif"));
  }

  // Table rows are posted to the tables directly, so Cancel keeps the new tax. The title lives in
  // the edited settings copy, so Cancel drops it. script.Input answers the name prompt with the
  // text.
  void cancelKeepsPostedTableRowsButNotTheTitle() {
    store().SetWWWTitle("Old");
    const int taxes = rows(tables->tblTaxes);
    open();
    w->ShowPage(pgTaxation);
    TModalScript script;
    script.Input("Luxury Tax");
    page<TTaxationPage>(*w, pgTaxation)->btnAdd->click();
    QVERIFY(WaitForScript(script));
    w->ShowPage(pgProperties);
    auto *props = page<TPropertiesPage>(*w, pgProperties);
    props->edtWebSiteTitle->selectAll();
    QTest::keyClicks(props->edtWebSiteTitle, "New");
    closeWith(w->btnCancel);
    QCOMPARE(rows(tables->tblTaxes), taxes + 1);
    QCOMPARE(store().WWWTitle(), QString("Old"));
  }

  void leadingPageNamesAndPictureBounds() {
    store().LargeImage()->SetWidth(500);
    store().LargeImage()->SetHeight(400);
    open();
    auto *props = page<TPropertiesPage>(*w, pgProperties);
    // Leading page names are normalised on Apply: "Home Page.htm" is stored as "index.htm", and
    // "WELCOME.HTML" as "welcome.html".
    props->cbLeadingPage->setEditText("Home Page.htm");
    w->btnApply->click();
    QCOMPARE(store().LeadingPagename(), QString("index.htm"));
    QCOMPARE(props->cbLeadingPage->currentText(), QString("index.htm"));
    props->cbLeadingPage->setEditText("WELCOME.HTML");
    w->btnApply->click();
    QCOMPARE(store().LeadingPagename(), QString("welcome.html"));

    auto *large = page<TLargeImagePage>(*w, pgLargeImage);
    w->ShowPage(pgLargeImage);
    // A stored size of 500 x 400 opens as a custom size. Clicking the custom choice again resets
    // the boxes to 480 x 360, and the original-size choice hides the size group.
    QCOMPARE(large->Choice(), int(liCustomSize));
    QVERIFY(large->gbCustomSize->isVisible());
    QCOMPARE(large->seWidth->value(), 500);
    QCOMPARE(large->seHeight->value(), 400);
    large->rbChoice[liCustomSize]->click();
    QCOMPARE(large->seWidth->value(), 480);
    QCOMPARE(large->seHeight->value(), 360);
    large->rbChoice[liOriginalSize]->click();
    QVERIFY(!large->gbCustomSize->isVisible());
    QCOMPARE(large->options->seThickness->maximum(), kMaxBorderThickness);
    auto *thumb = page<TThumbnailImagePage>(*w, pgThumbnailImage);
    // The thumbnail preview caption follows both sliders as "width x height". The width slider's
    // minimum is 50 and the height slider's maximum is 150.
    thumb->tbWidth->setValue(150);
    thumb->tbHeight->setValue(90);
    QCOMPARE(thumb->pnlPreview->Caption(), QString("150 x 90"));
    QCOMPARE(thumb->tbWidth->minimum(), 50);
    QCOMPARE(thumb->tbHeight->maximum(), 150);
    thumb->options->tbCompression->setValue(80);
    QCOMPARE(thumb->options->gbCompression->title(), QString("JPG File Compression Level 80%"));
    closeWith(w->btnOK);
    QVERIFY(store().LargeImage()->KeepsOriginalSize());
    QCOMPARE(store().ThumbnailImage()->Width(), 150);
    QCOMPARE(store().ThumbnailImage()->Height(), 90);
    QCOMPARE(store().ThumbnailImage()->JPGFileCompression(), 80);
    open();
    QCOMPARE(page<TLargeImagePage>(*w, pgLargeImage)->Choice(), int(liOriginalSize));
  }

  void taxNamesAreUniqueAndRenamesReachTheProducts() {
    kelvo::Table &categories = *tables->tblCategories;
    categories.Append();
    categories.SetValue("CatName", "Teas");
    categories.Post();
    kelvo::Table &products = *tables->tblProducts;
    products.SetFiltered(false);
    for (const char *name : {"Green", "Black"}) {
      products.Append();
      products.SetValue("ProductName", name);
      products.SetValue("TaxName", "General Tax");
      products.Post();
    }
    open();
    w->ShowPage(pgTaxation);
    auto *tax = page<TTaxationPage>(*w, pgTaxation);
    // The model row of "General Tax" is found by its row id's position in the table's view order.
    const int general = tables->tblTaxes->ViewRowIds().indexOf(
        tables->tblTaxes->Query(kelvo::TableFilter::Equals("TaxName", "General Tax")).first().RowId());
    const QModelIndex name = tax->model->index(general, tax->model->ColumnOf("TaxName"));
    // Empty and duplicate names are refused.
    for (const QString &bad : {QString(), QString("no tax")}) {
      TModalScript script;
      script.Reply(QMessageBox::Ok);
      QVERIFY(!tax->model->setData(name, bad));
      QVERIFY(WaitForScript(script));
    }
    QCOMPARE(tax->model->data(name).toString(), QString("General Tax"));
    // A rename offers to rename the tax in its two products.
    TModalScript rename;
    rename.Reply(QMessageBox::Yes);
    // Renaming asks whether the two products using the tax should follow. Yes renames both and
    // marks the taxation page.
    QVERIFY(tax->model->setData(name, "Sales Tax"));
    QVERIFY(WaitForScript(rename));
    QCOMPARE(rename.Messages().first(),
             QString("2 product(s) use the tax category 'General Tax'. Rename the tax in those products as well?"));
    QCOMPARE(int(products.Query(kelvo::TableFilter::Equals("TaxName", "Sales Tax")).size()), 2);
    QVERIFY(w->MarkerShown(pgTaxation));
    // Deleting says how many products use it.
    tax->grdTaxes->setCurrentIndex(name);
    TModalScript del;
    // Answering No keeps the tax; the question also counts the products using it under its new
    // name.
    del.Reply(QMessageBox::No);
    tax->btnDelete->click();
    QVERIFY(WaitForScript(del));
    QVERIFY(del.Messages().first().startsWith("Are you sure you want to remove this tax category?"));
    QVERIFY(del.Messages().first().contains("2 product(s) use the tax category 'Sales Tax'."));
    QCOMPARE(int(tables->tblTaxes->Query(kelvo::TableFilter::Equals("TaxName", "Sales Tax")).size()), 1);
  }

  void paymentPanelsStoreCodesAndMaskTheGatewayPassword() {
    // The stored list has "Mastercard" in the older spelling. The page ticks "MasterCard" and
    // lists the cards as MasterCard, Visa.
    store().ShoppingCart()->SetListAcceptedCC({"Visa", "Mastercard"});
    store().ShoppingCart()->SetSilkera_Password("gw-secret");
    open();
    w->ShowPage(pgShoppingCart);
    auto *cart = page<TShoppingCartPage>(*w, pgShoppingCart);
    TCreditCardOptions *card = cart->CreditCard();
    QCOMPARE(card->edtGatewayPassword->echoMode(), QLineEdit::Password);
    // The list written by older catalogues ("Mastercard") ticks the card.
    QCOMPARE(card->Cards(), QStringList({"MasterCard", "Visa"}));
    QCOMPARE(card->lstCards->count(), 8);
    QCOMPARE(card->Method(), int(pcCreditCardManual));
    // Processing index 1 switches to the gateway panel and hides the card list.
    card->cbProcessing->setCurrentIndex(1);
    QVERIFY(card->pnlGateway->isVisibleTo(card));
    QVERIFY(!card->lstCards->isVisibleTo(card));
    QCOMPARE(card->Method(), int(pcCreditCardGateway));
    // Unticking the method disables its panel: method 0 whatever the processing.
    cart->lstMethods->item(pmCreditCard)->setCheckState(Qt::Unchecked);
    QVERIFY(!card->Enable());
    QCOMPARE(card->Method(), int(pcNotAccepted));
    QVERIFY(w->MarkerShown(pgShoppingCart));
    // Accounts: add, and an empty answer changes nothing.
    cart->lstMethods->item(pmAccount)->setCheckState(Qt::Checked);
    TAccountOptions *account = cart->Account();
    TModalScript add;
    // Two clicks consume the two inputs, "ACC-77" then an empty answer. The empty answer adds
    // nothing, so one account remains.
    add.Input("ACC-77").Input("");
    account->btnAdd->click();
    account->btnAdd->click();
    QVERIFY(WaitForScript(add));
    QCOMPARE(add.Messages().first(), QString("Account Number"));
    QCOMPARE(account->Accounts(), QStringList{"ACC-77"});
    cart->lstCarts->setCurrentRow(1);
    QVERIFY(cart->lblCartDescription->text().startsWith("A shopping cart for merchants hosted on site"));
    closeWith(w->btnOK);
    // After OK the unticked credit-card method is off in both forms, yet the card list and the
    // gateway password are still stored.
    const TShoppingCart &c = *store().ShoppingCart();
    QVERIFY(!c.AcceptCreditCardManual());
    QVERIFY(!c.AcceptCreditCardSilkera());
    QVERIFY(c.AcceptAccount());
    QCOMPARE(c.ListAcceptedPA(), QStringList{"ACC-77"});
    QCOMPARE(c.ListAcceptedCC(), QStringList({"MasterCard", "Visa"}));
    QCOMPARE(c.Silkera_Password(), QString("gw-secret"));
    QCOMPARE(c.SelectedCart(), 1);
  }

  void additionalPagesDeleteOnlyUnsharedPageFiles() {
    QFile about(folder + "about.htm");
    QVERIFY(about.exists()); // a starter page of the new catalogue
    kelvo::Table &pages = *tables->tblAdditionalPages;
    const int before = rows(&pages);
    open();
    w->ShowPage(pgAdditionalPages);
    auto *p = page<TAdditionalPagesPage>(*w, pgAdditionalPages);
    // A second page on the same file: deleting one of them never offers the file.
    services.pageName = "About again";
    services.pageUrl = "about.htm";
    p->btnAdd->click();
    QCOMPARE(rows(&pages), before + 1);
    QVERIFY(p->vwPreview->isVisible());
    QVERIFY(!p->lblNoPreview->isVisible());
    TModalScript shared;
    shared.Reply(QMessageBox::Yes);
    p->btnDelete->click();
    QVERIFY(WaitForScript(shared));
    QCOMPARE(shared.Messages(), QStringList{"Continue to delete this record?"});
    QCOMPARE(rows(&pages), before);
    QVERIFY(QFile::exists(folder + "about.htm"));
    // A page of its own: the file is offered and deleted on Yes.
    QFile own(folder + "mine.htm");
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.write("<html><body>Mine</body></html>");
    own.close();
    services.pageName = "Mine";
    services.pageUrl = "mine.htm";
    p->btnAdd->click();
    TModalScript single;
    // A page with its own file asks two questions, and Yes to both deletes the record and the
    // file.
    single.Reply(QMessageBox::Yes).Reply(QMessageBox::Yes);
    p->btnDelete->click();
    QVERIFY(WaitForScript(single));
    QCOMPARE(single.Messages(), QStringList({"Continue to delete this record?",
                                             "Would you like to delete the file associated with this link as well?"}));
    QVERIFY(!QFile::exists(folder + "mine.htm"));
    // A web address has no file to delete and no preview.
    services.pageName = "Partner";
    // A web address shows no preview. Deleting it asks one question only, since there is no file
    // to offer.
    services.pageUrl = "http://example.com/partner.htm";
    p->btnAdd->click();
    QVERIFY(!p->vwPreview->isVisible());
    QCOMPARE(p->lblNoPreview->text(), QString("The URL points to a file that can not be viewed"));
    TModalScript web;
    web.Reply(QMessageBox::Yes);
    p->btnDelete->click();
    QVERIFY(WaitForScript(web));
    QCOMPARE(web.Messages().size(), 1);
  }

  void metaKeywordsAndCheckoutTexts() {
    open();
    w->ShowPage(pgMetaTags);
    auto *meta = page<TMetaTagsPage>(*w, pgMetaTags);
    meta->lstKeywords->clear();
    TModalScript words;
    // Three inputs for three New clicks, with the prompt "Key Word  " and its two trailing spaces.
    words.Input("b").Input("a").Input("c");
    for (int i = 0; i < 3; ++i) meta->btnNew->click();
    QVERIFY(WaitForScript(words));
    QCOMPARE(words.Messages().first(), QString("Key Word  "));
    // Sorting gives a, b, c. Row 2 is c, and modifying it to an empty text removes it, leaving two
    // words.
    meta->btnSort->click();
    meta->lstKeywords->setCurrentRow(2);
    TModalScript modify;
    modify.Input("");
    meta->btnModify->click();
    QVERIFY(WaitForScript(modify));
    QCOMPARE(meta->lstKeywords->count(), 2);
    TModalScript later;
    later.Input("aa");
    meta->btnNew->click();
    QVERIFY(WaitForScript(later));
    w->ShowPage(pgCheckoutProcess);
    auto *checkout = page<TCheckoutProcessPage>(*w, pgCheckoutProcess);
    // The editor's text uses CR LF line breaks. After OK it is stored as one list entry per line.
    services.htmlAnswer = QString("<b>Gift note</b>\r\n<i>please</i>");
    checkout->btnEditInstructions->click();
    QVERIFY(checkout->vwInstructions->toPlainText().contains("Gift note"));
    QVERIFY(w->MarkerShown(pgCheckoutProcess));
    closeWith(w->btnOK);
    // Sorted once; the later word is appended.
    QCOMPARE(store().MetaTags()->MetaKeyWords(), QString("a\rb\raa"));
    QCOMPARE(store().CheckoutProcess()->AdditionalInstructions(), QStringList({"<b>Gift note</b>", "<i>please</i>"}));
  }

  void themeButtonsMarkerPicturesAndTest() {
    open();
    w->ShowPage(pgThemeButtons);
    auto *b = page<TThemeButtonsPage>(*w, pgThemeButtons);
    TButtonMarkerArea *area = b->edOriginal->pnlPicture;
    QVERIFY(!area->Picture().isNull());
    const QPoint origin = area->PictureOrigin();
    // Drag the marker 10 right of and 5 below the picture's top-left corner.
    QTest::mousePress(area, Qt::LeftButton, {}, origin + area->Anchor() + QPoint(2, 2));
    QTest::mouseMove(area, origin + QPoint(12, 7));
    QTest::mouseRelease(area, Qt::LeftButton, {}, origin + QPoint(12, 7));
    QCOMPARE(area->Anchor(), QPoint(10, 5));
    QCOMPARE(b->edOriginal->lblPosition->text(), QString("10, 5"));
    w->btnApply->click();
    QCOMPARE(store().Theme()->OffThemeButton()->xCenter(), 10);
    QCOMPARE(store().Theme()->OffThemeButton()->yCenter(), 5);
    // Dropped outside the picture: 0, 0, which the next opening centres.
    area->MoveMarkerTo(origin - QPoint(20, 20));
    QCOMPARE(area->Anchor(), QPoint(0, 0));
    closeWith(w->btnOK);
    QCOMPARE(store().Theme()->OffThemeButton()->xCenter(), 0);
    open();
    b = page<TThemeButtonsPage>(*w, pgThemeButtons);
    const QImage &picture = b->edOriginal->pnlPicture->Picture();
    QCOMPARE(b->edOriginal->pnlPicture->Anchor(), QPoint(picture.width() / 2, picture.height() / 2));

    // A picture from elsewhere is copied into the user's button folder, never over another.
    const QString chosen = makeGif(kelvo::test::MakeTempFolder("pick") + "/ocean_off.gif", 90, 24, Qt::darkRed);
    TModalScript pick;
    // The file dialog picks ocean_off.gif, and Yes answers the question that follows. The copy is
    // made in the user's button folder as ocean_off_2.gif, not over the existing name and not in
    // the shipped folder. Its marker starts at the centre of the 90 x 24 picture, (45, 12).
    pick.Then("open", chooseFile(chosen), "QFileDialog").Reply(QMessageBox::Yes);
    b->edOriginal->btnChoose->click();
    QVERIFY(WaitForScript(pick));
    QVERIFY2(pick.Unexpected().isEmpty(), qPrintable(pick.Unexpected().join("; ")));
    QCOMPARE(b->edOriginal->Filename(), QString("ocean_off_2.gif"));
    QVERIFY(QFile::exists(kelvo::UserButtonFolder(TButtonKind::ThemeButton) + "ocean_off_2.gif"));
    QVERIFY(!QFile::exists(kelvo::ShippedButtonFolder(TButtonKind::ThemeButton) + "ocean_off_2.gif"));
    QCOMPARE(b->edOriginal->pnlPicture->Anchor(), QPoint(45, 12));
    // Cancel on the question changes nothing.
    TModalScript cancel;
    // Cancel on the question after choosing other.gif keeps the previous file name.
    cancel.Then("open", chooseFile(makeGif(kelvo::test::MakeTempFolder("pick") + "/other.gif", 10, 10, Qt::red)),
                "QFileDialog")
        .Reply(QMessageBox::Cancel);
    b->edOriginal->btnChoose->click();
    QVERIFY(WaitForScript(cancel));
    QCOMPARE(b->edOriginal->Filename(), QString("ocean_off_2.gif"));

    // The test window: the rollover shows while the mouse is on the button.
    TModalScript test;
    test.Then("test", [](QWidget *d) {
      auto *t = qobject_cast<TfrmTestButton *>(d);
      QVERIFY(t);
      QCOMPARE(t->windowTitle(), QString("Test Button Rollover"));
      QCOMPARE(t->lblState->text(), QString("Original State"));
      // The mouse moving over the button, then over the panel beside it.
      auto moveTo = [](QWidget *target, QPoint at) {
        // A synthetic move event is sent straight to the widget, so no real cursor position is
        // needed.
        QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
      };
      moveTo(t->imgButton, QPoint(3, 3));
      QCOMPARE(t->lblState->text(), QString("Rollover State"));
      QVERIFY(t->ShowsRollover());
      moveTo(t->findChild<QWidget *>("pnlButtons"), QPoint(1, 1));
      QCOMPARE(t->lblState->text(), QString("Original State"));
      // The caption is drawn on the pictures.
      QVERIFY(t->NormalPicture() != QImage());
      t->reject();
    }, "TfrmTestButton");
    b->btnTest->click();
    QVERIFY(WaitForScript(test));
    QVERIFY2(test.Unexpected().isEmpty(), qPrintable(test.Unexpected().join("; ")));
    closeWith(w->btnOK);
    QCOMPARE(store().Theme()->OffThemeButton()->Filename(), QString("ocean_off_2.gif"));
    // No pictures at all: a warning, no window.
    store().Theme()->OffThemeButton()->SetFilename(QString());
    store().Theme()->OnThemeButton()->SetFilename(QString());
    open();
    TModalScript none;
    none.Reply(QMessageBox::Ok);
    page<TThemeButtonsPage>(*w, pgThemeButtons)->btnTest->click();
    QVERIFY(WaitForScript(none));
    QCOMPARE(none.Messages(), QStringList{"There is no button to test!"});
  }

  void briefLayoutNamesAndWidthUnit() {
    store().Theme()->ProductBriefLayout()->SetLayout(QString());
    open();
    w->ShowPage(pgBriefLayout);
    auto *brief = page<TBriefLayoutPage>(*w, pgBriefLayout);
    QVERIFY(brief->lstLayouts->count() >= 3);
    // An empty layout chooses the first; its preview is shown.
    QCOMPARE(brief->lstLayouts->currentRow(), 0);
    QVERIFY(!brief->imgLayout->pixmap().isNull());
    brief->lstLayouts->setCurrentItem(brief->lstLayouts->findItems("gallery", Qt::MatchExactly).value(0));
    QCOMPARE(brief->lstLayouts->currentItem()->text(), QString("gallery"));
    // Choosing another theme takes its list settings but keeps the chosen layout.
    page<TSelectThemePage>(*w, pgSelectTheme)->ThemeClicked(1);
    QCOMPARE(brief->lstLayouts->currentItem()->text(), QString("gallery"));
    QCOMPARE(brief->seWidth->value(), w->Settings().Edited().Theme()->ProductBriefLayout()->Width());
    brief->seWidth->setValue(80);
    brief->chkPercentage->setChecked(true);
    QCOMPARE(brief->lblUnit->text(), QString("%"));
    brief->chkPercentage->setChecked(false);
    QCOMPARE(brief->lblUnit->text(), QString("Pixels"));
    brief->chkPercentage->setChecked(true);
    closeWith(w->btnOK);
    QCOMPARE(store().Theme()->ProductBriefLayout()->Layout(), QString("gallery"));
    QCOMPARE(store().Theme()->ProductBriefLayout()->Width(), 80);
    QVERIFY(store().Theme()->ProductBriefLayout()->WidthPercentage());
  }

  void customerManagementAccounts() {
    open();
    w->ShowPage(pgCustomerManagement);
    auto *cm = page<TCustomerManagementPage>(*w, pgCustomerManagement);
    // Without a merchant ID no account is made.
    store().CompanyInfo()->SetRegistrationID(QString());
    page<TMerchantRegistrationPage>(*w, pgMerchantRegistration)->edtMerchantID->clear();
    TModalScript none;
    none.Reply(QMessageBox::Ok);
    cm->btnNewAccount->click();
    QVERIFY(WaitForScript(none));
    QVERIFY(services.accountMerchantIds.isEmpty());
    // With the merchant ID typed on the company page the dialog gets it.
    QTest::keyClicks(page<TMerchantRegistrationPage>(*w, pgMerchantRegistration)->edtMerchantID, "77");
    services.newAccount = folder + "cm/Shop.ord";
    TModalScript made;
    made.Reply(QMessageBox::Ok);
    cm->btnNewAccount->click();
    QVERIFY(WaitForScript(made));
    QCOMPARE(services.accountMerchantIds, QStringList{"77"});
    QCOMPARE(made.Messages(), QStringList{"A 'Customer Management' file has successfully been created."});
    // The chosen file name is shown with native separators.
    QCOMPARE(cm->edtSelectedFileName->text(), QDir::toNativeSeparators(folder + "cm/Shop.ord"));
    // An existing account: read, password asked, linked.
    TCustomerMgt account;
    account.SetRegistrationID("77");
    account.SetPassword("secret1");
    const QString file = kelvo::test::MakeTempFolder("account") + "/Other.ord";
    QVERIFY(account.SaveSettings(file));
    TModalScript select;
    select.Then("open", chooseFile(file), "QFileDialog").Reply(QMessageBox::Ok);
    cm->btnSelectAccount->click();
    QVERIFY(WaitForScript(select));
    QCOMPARE(services.passwordAsked, QStringList{file});
    QCOMPARE(cm->edtSelectedFileName->text(), QDir::toNativeSeparators(file));
    // A file that is no account: the error, the name stays.
    const QString broken = kelvo::test::MakeTempFolder("account") + "/Broken.ord";
    QFile f(broken);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("nothing");
    f.close();
    TModalScript bad;
    bad.Then("open", chooseFile(broken), "QFileDialog").Reply(QMessageBox::Ok);
    cm->btnSelectAccount->click();
    QVERIFY(WaitForScript(bad));
    QCOMPARE(bad.Messages(), QStringList{"An error occurred while opening the file"});
    QCOMPARE(cm->edtSelectedFileName->text(), QDir::toNativeSeparators(file));
    closeWith(w->btnOK);
    QCOMPARE(store().OrderFile(), QDir::toNativeSeparators(file));
  }


  void layoutPagesFollowTheThemeAndTheirControls() {
    open();
    auto *props = page<TThemePropertiesPage>(*w, pgThemeProperties);
    auto *category = page<TCategoryPropertiesPage>(*w, pgCategoryProperties);
    auto *detailed = page<TDetailedLayoutPage>(*w, pgDetailedLayout);
    const TTheme &ocean = *w->Settings().Edited().Theme();
    // "Default" in the link colours is the theme's own colour.
    QCOMPARE(props->cbLinks->itemText(0), QString("Default"));
    // Item 0, "Default", carries the theme's own link colour as its data.
    QCOMPARE(TColor(props->cbLinks->itemData(0).toLongLong()), ocean.LinkColor());
    QCOMPARE(props->seSize[0]->value(), ocean.Frame1()->Height());
    QCOMPARE(props->seSize[1]->maximum(), 9999);
    // The tree frame's colour paints the sample tree.
    props->cbColor[1]->SetColor(clYellow);
    // ColorChosen is emitted by hand, as a pick in the box would, to drive the tree sample. After
    // OK the colour is stored as Frame2's colour.
    emit props->cbColor[1]->ColorChosen(clYellow);
    QCOMPARE(category->pnlPreview->panelColor, clYellow);
    // The title cannot take quotes or slashes; the sample shows what was typed.
    category->edtTitle->clear();
    // Quotes and slashes are dropped as typed, so "Tea's \"best\"/teas" becomes "Teas bestteas",
    // both in the box and in the sample.
    QTest::keyClicks(category->edtTitle, "Tea's \"best\"/teas");
    QCOMPARE(category->edtTitle->text(), QString("Teas bestteas"));
    QCOMPARE(category->pnlPreview->title, QString("Teas bestteas"));
    QCOMPARE(TTreePreview::PointSize(1), 8);
    QCOMPARE(TTreePreview::PointSize(3), 11);
    QVERIFY(category->cbTreeIcons->findText("Blue") >= 0);
    // Without detail pages the rest of the page is disabled.
    detailed->chkShowPages->setChecked(false);
    QVERIFY(!detailed->pnlDetails->isEnabled());
    QCOMPARE(detailed->cbLayout->count(), 3);
    detailed->cbLayout->setCurrentIndex(2);
    // Reload All Themes asks first and then shows the store's theme again.
    auto *themes = page<TSelectThemePage>(*w, pgSelectTheme);
    TModalScript no;
    // Reload asks first. No changes nothing; Yes reloads two themes with Ocean selected. The tree
    // title, colour and detailed-layout edits made earlier still reach the store on OK.
    no.Reply(QMessageBox::No);
    themes->btnReload->click();
    QVERIFY(WaitForScript(no));
    QCOMPARE(no.Messages(), QStringList{"All changes made to the current theme will be lost.  Continue?"});
    TModalScript yes;
    yes.Reply(QMessageBox::Yes);
    themes->btnReload->click();
    QVERIFY(WaitForScript(yes));
    QCOMPARE(themes->lstThemes->count(), 2);
    QCOMPARE(themes->lstThemes->currentItem()->text(), QString("Tallyshop Theme Ocean"));
    closeWith(w->btnOK);
    QCOMPARE(store().Theme()->TreeLayout()->Title(), QString("Teas bestteas"));
    QCOMPARE(store().Theme()->Frame2()->Color(), clYellow);
    QVERIFY(!store().Theme()->ProductDetailedLayout()->ShowDetailedPages());
    QCOMPARE(store().Theme()->ProductDetailedLayout()->Layout(), 2);
  }

  void additionalPagesMoveAndOpenTheDialogOnDoubleClick() {
    kelvo::Table &pages = *tables->tblAdditionalPages;
    const int before = rows(&pages);
    QVERIFY(before >= 1);
    open();
    w->ShowPage(pgAdditionalPages);
    auto *p = page<TAdditionalPagesPage>(*w, pgAdditionalPages);
    services.pageName = "Last";
    services.pageUrl = "last.htm";
    p->btnAdd->click();
    QCOMPARE(p->model->rowCount(), before + 1);
    const int row = p->grdPages->currentIndex().row();
    QCOMPARE(p->model->data(p->model->index(row, 0)).toString(), QString("Last"));
    // Up moves the row one place and keeps it selected.
    p->btnUp->click();
    QCOMPARE(p->model->data(p->model->index(p->grdPages->currentIndex().row(), 0)).toString(), QString("Last"));
    QCOMPARE(p->grdPages->currentIndex().row(), row - 1);
    QVERIFY(w->btnApply->isEnabled());
    // Edit goes through the dialog on the current row.
    services.pageName = "Renamed";
    // A click selects the cell and the double-click opens the edit dialog on that row. The row
    // count stays the same and one row is renamed.
    const QPoint at = p->grdPages->visualRect(p->model->index(row - 1, 0)).center();
    QTest::mouseClick(p->grdPages->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(p->grdPages->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(p->model->rowCount(), before + 1);
    QCOMPARE(int(pages.Query(kelvo::TableFilter::Equals("PageName", "Renamed")).size()), 1);
  }


  // The window with this build's own dialogs: the additional-page and workflow dialogs of the editors.
  void theBuildsOwnDialogs() {
    // Uses the build's default services instead of the scripted ones, so the real link and
    // workflow dialogs open and must be driven through their controls.
    w = std::make_unique<TfrmAdmin>(*session, DefaultAdminServices());
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    w->ShowPage(pgAdditionalPages);
    auto *pages = page<TAdditionalPagesPage>(*w, pgAdditionalPages);
    QVERIFY(pages->btnAdd->isEnabled());
    const int before = pages->model->rowCount();
    TModalScript link;
    link.Then("link", [](QWidget *d) {
      auto *dialog = qobject_cast<TfrmLinkEdit *>(d);
      QVERIFY(dialog);
      QTest::keyClicks(dialog->edtPageName, "Brewing");
      QTest::keyClicks(dialog->edtURL, "brewing.htm");
      dialog->btnOK->click();
    }, "TfrmLinkEdit");
    pages->btnAdd->click();
    QVERIFY(WaitForScript(link));
    QVERIFY2(link.Unexpected().isEmpty(), qPrintable(link.Unexpected().join("; ")));
    QCOMPARE(pages->model->rowCount(), before + 1);
    QCOMPARE(int(tables->tblAdditionalPages->Query(kelvo::TableFilter::Equals("URL", "brewing.htm")).size()), 1);

    w->ShowPage(pgWorkflow);
    auto *wf = page<TWorkflowPage>(*w, pgWorkflow);
    const int rowsBefore = wf->model->rowCount();
    TModalScript flow;
    flow.Then("workflow", [](QWidget *d) {
      auto *dialog = qobject_cast<TfrmWorkFlow *>(d);
      QVERIFY(dialog);
      dialog->cbAction->setCurrentIndex(0);
      QTest::keyClicks(dialog->edtSubject1, "Thanks");
      dialog->memMessage1->setPlainText("We are packing your tea.");
      dialog->btnOK->click();
    }, "TfrmWorkFlow");
    wf->btnAdd->click();
    QVERIFY(WaitForScript(flow));
    QVERIFY2(flow.Unexpected().isEmpty(), qPrintable(flow.Unexpected().join("; ")));
    QCOMPARE(wf->model->rowCount(), rowsBefore + 1);
    QCOMPARE(int(tables->tblWorkflow->Query(kelvo::TableFilter::Equals("EmailSubject", "Thanks")).size()), 1);
    QVERIFY(w->MarkerShown(pgWorkflow));
    // The HTML editor choice is offered.
    QVERIFY(page<TPropertiesPage>(*w, pgProperties)->btnSelectHTMLEditor->isEnabled());
  }


  // The catalogue window's "Administration" command opens this window on its catalogue; OK marks the catalogue
  // modified.
  void theCatalogueWindowOpensIt() {
    // The fixture's session releases the catalogue first so the main window can open the same
    // file.
    const QString file = session->CatalogueFile();
    session->ReleaseCatalogue(false);
    RegisterAdministrationWindow();
    TfrmMain main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QVERIFY(main.OpenCatalogueFromFile(file));
    QVERIFY(main.actAdministration->isEnabled());
    main.Session().SetModified(false);
    TModalScript script;
    script.Then("administration", [](QWidget *d) {
      auto *admin = qobject_cast<TfrmAdmin *>(d);
      QVERIFY(admin);
      QCOMPARE(admin->windowTitle(), QString("Administration"));
      admin->btnOK->click();
    }, "TfrmAdmin");
    main.actAdministration->trigger();
    QVERIFY(WaitForScript(script));
    QVERIFY2(script.Unexpected().isEmpty(), qPrintable(script.Unexpected().join("; ")));
    QVERIFY(main.Session().Modified());
    // The registered administration window is cleared so later tests do not open through it. The
    // fixture session then reopens the file, because cleanup releases a catalogue.
    TCatalogueWindows::Administration = nullptr;
    main.Session().ReleaseCatalogue(false);
    // The fixture's session opens the catalogue again for cleanup.
    QVERIFY(session->OpenCatalogueFile(file));
  }

  void workflowRowsThroughTheDialog() {
    open();
    w->ShowPage(pgWorkflow);
    auto *wf = page<TWorkflowPage>(*w, pgWorkflow);
    const int before = wf->model->rowCount();
    // Here the scripted EditWorkflow fills the row. The new row has Mode 0, and its display text
    // starts "Email Customer. ###".
    wf->btnAdd->click();
    QCOMPARE(wf->model->rowCount(), before + 1);
    QVERIFY(w->MarkerShown(pgWorkflow));
    const kelvo::TableRecord added = tables->tblWorkflow->RecordAt(wf->grdWorkflow->currentIndex().row());
    QCOMPARE(added.Value("Mode").toInt(), 0);
    QVERIFY(added.Value("DisplayField").toString().startsWith("Email Customer. ###"));
    TModalScript del;
    // Yes to the confirmation removes the row again.
    del.Reply(QMessageBox::Yes);
    wf->btnDelete->click();
    QVERIFY(WaitForScript(del));
    QCOMPARE(del.Messages(), QStringList{"Are you sure you want to remove this workflow?"});
    QCOMPARE(wf->model->rowCount(), before);
  }
};

int main(int argc, char **argv) {
  // The test environment is prepared before QApplication exists. qExec then runs the private slots
  // in declaration order, calling init and cleanup around each one.
  kelvo::test::PrepareTestEnvironment();
  QApplication app(argc, argv);
  QApplication::setAttribute(Qt::AA_Use96Dpi, true);
  TfrmAdminTest tc;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&tc, argc, argv);
}

#include "TfrmAdminTest.moc"
