// The four pages of the order manager's main window, driven offscreen on a real account: orders by state,
// the order view and the order window; customers, groups and their dialogs; templates with the template
// window; the message window handing messages over (a recording hand-over here; the real mail server is
// used by OrderSendingTest); and the mail log following its folders.
#include "OrderAccount.h"
#include "RegistryStore.h"
#include "TAccountLogin.h"
#include "TCustomerGroups.h"
#include "TCustomers.h"
#include "TCustomersPage.h"
#include "TDHTMLEdit.h"
#include "TEmailLogPage.h"
#include "TEmailTemplates.h"
#include "TMailError.h"
#include "TModalScript.h"
#include "TOrderManagerSession.h"
#include "TOrderProducts.h"
#include "TOrders.h"
#include "TOrdersPage.h"
#include "TTemplatesPage.h"
#include "OrderWindowLogin.h"
#include "TfrmCustomer.h"
#include "TfrmCustomerGroupSelect.h"
#include "TfrmEmail.h"
#include "TfrmGroupProperties.h"
#include "TfrmOrder.h"
#include "TfrmOrderMain.h"
#include "TGroupingGrid.h"
#include "TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QToolBar>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFontComboBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QListWidget>
#include <QRadioButton>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

using namespace kelvo::test;

namespace {

// Stands in for the mail hand-over. With failing set it throws a TMailError whose text the message
// window later shows in its error box; otherwise it only records each message in sent, so the test
// can check recipient, subject and body.
class RecordingHandOver : public TMailHandOver {
public:
  void HandOver(const TOutgoingMail &mail) override {
    if (failing) throw TMailError(TMailError::Kind::WriteFailed, "The mail server cannot be reached.");
    sent << mail;
  }
  bool failing = false;
  QList<TOutgoingMail> sent;
};

// Writes one order with one line. The customer name and product carry markup, to check they show
// as plain text. The promotion is negative, to check the red style. The date is fixed in the past,
// so the order never counts as new.
void addOrder(TApp &app, quint32 number, quint32 status, const QString &name) {
  auto o = app.Orders()->Add();
  o->SetID(number);
  o->SetStatus(status);
  o->SetCustomerName(name);
  o->SetEmailAddress("ann@mail.test");
  o->SetPromotion(-2.5);
  o->SetDate(QDateTime(QDate(2024, 1, 2), QTime(10, 0)));
  o->Update();
  auto l = o->Products()->Add();
  l->SetProductCode("T1");
  l->SetProduct("<b>Oolong</b>");
  l->SetQuantity(2);
  l->SetUnitPrice(10);
  l->SetTaxRate(0.1);
  l->Update();
}

} // namespace

class OrderPagesTest : public QObject {
  Q_OBJECT

  std::unique_ptr<OrderAccount> account;
  std::unique_ptr<TApp> app;
  std::unique_ptr<TfrmOrderMain> window;

  // Opens the account file created in init with its password; each test and each reopen calls it
  // after the window is shown.
  void open() {
    QVERIFY(StartWithPassword(*window, account->accountFile, "secret7"));
  }

private slots:
  // QtTest runs init before every test function, so each test gets a new account holding orders
  // 7001 and 7002, with no failed login attempts left from earlier tests.
  void init() {
    TAccountLogin::ResetFailedAttemptsForTests();
    account = std::make_unique<OrderAccount>("1001", "pages");
    {
      // The orders are written through a separate connection; c goes out of scope at the closing
      // brace, so that connection ends before the window opens the same account.
      ConnectedApp c(*account);
      addOrder(*c.app, 7001, 0, "Ann <i>Lee</i>");
      addOrder(*c.app, 7002, 1, "Bob Wu");
    }
    app = std::make_unique<TApp>();
    window = std::make_unique<TfrmOrderMain>(*app);
    window->show();
    open();
  }
  // The window was built on *app, so it is reset first; resetting app first would leave the window
  // holding a reference to a destroyed object.
  void cleanup() {
    window.reset();
    app.reset();
    account.reset();
  }

  // Two orders exist: 7001 with state 0 and 7002 with state 1.
  void ordersByStateAndTheOrderView() {
    TOrdersPage *page = window->pageOrders;
    // Expects four state nodes in the tree and both orders in the grid under the initial node.
    QCOMPARE(page->tvwOrderGroup->topLevelItemCount(), 4);
    QCOMPARE(page->dxdbOrders->model()->rowCount(), 2);
    QVERIFY(page->btnPrint->isEnabled());
    // The view shows the current order; shopper texts as text, negative amounts in red.
    TfrmOrder *view = page->frmOrder;
    QCOMPARE(view->lblOrderId->text(), QString("7001"));
    QCOMPARE(view->lblCustomer->text(), QString("Ann <i>Lee</i>"));
    QCOMPARE(view->lblCustomer->textFormat(), Qt::PlainText);
    QVERIFY(view->lblPromotion->styleSheet().contains("red"));
    QCOMPARE(view->grdLines->item(0, 1)->text(), QString("<b>Oolong</b>"));
    QCOMPARE(view->grdLines->item(0, 3)->text(), QString("10%"));
    // The line total is quantity times unit price plus tax: 2 × 10 = 20, and 20 × 1.1 = 22.00.
    QVERIFY(view->grdLines->item(0, 5)->text().contains("22.00"));
    // The printable report escapes the name's markup instead of rendering it.
    QVERIFY(view->ReportHtml().contains("Ann &lt;i&gt;Lee&lt;/i&gt;"));

    // States: unprocessed shows 7001; a drop on "Processed Orders" moves it; drops on -1/-2 are refused.
    page->SelectState(TOrdersPage::Unprocessed);
    QCOMPARE(page->dxdbOrders->model()->rowCount(), 1);
    // Only real states accept a drop; the All and New nodes refuse it and return false.
    QVERIFY(!page->DropOrderOnState(7001, TOrdersPage::AllOrders));
    QVERIFY(!page->DropOrderOnState(7001, TOrdersPage::NewOrders));
    QVERIFY(page->DropOrderOnState(7001, TOrdersPage::Processed));
    QCOMPARE(page->dxdbOrders->model()->rowCount(), 0);
    // After the move the unprocessed list is empty, so the view shows its no-order label and
    // Delete is disabled.
    QCOMPARE(view->lblNoOrder->isVisible(), true);
    QVERIFY(!page->btnDelete->isEnabled());
    page->SelectState(TOrdersPage::NewOrders);
    QCOMPARE(page->dxdbOrders->model()->rowCount(), 0); // placed before today
    page->SelectState(TOrdersPage::Processed);
    QCOMPARE(page->dxdbOrders->model()->rowCount(), 2);

    // The order window shows the current order and deletes it after the question.
    page->dxdbOrders->setCurrentIndex(page->dxdbOrders->model()->index(1, 0));
    page->OpenOrderWindow();
    auto *form = window->findChild<TfrmOrderForm *>();
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QString("Order ID: 7002"));
    // The scripted reply answers the confirmation; No must leave the form open with the order
    // kept.
    TModalScript no;
    no.Reply(QMessageBox::No);
    form->actDelete->trigger();
    QCOMPARE(no.Messages(), QStringList{"Are you sure you wish to delete this order?"});
    QVERIFY(form->isVisible());
    TModalScript yes;
    yes.Reply(QMessageBox::Yes);
    form->actDelete->trigger();
    QVERIFY(yes.Done());
    // QTRY_VERIFY polls while running the event loop, so a form removed through deferred deletion
    // is also seen as gone.
    QTRY_VERIFY(!window->findChild<TfrmOrderForm *>());
    page->SelectState(TOrdersPage::AllOrders);
    // Only 7001 remains, and the view falls back to it.
    QCOMPARE(page->dxdbOrders->model()->rowCount(), 1);
    QCOMPARE(view->lblOrderId->text(), QString("7001"));
  }

  void theOrderGridKeepsItsColumnLayout() {
    // Reads the saved grid layout as text, returning an empty string when nothing is stored yet.
    const auto stored = [] {
      return ReadRegistryValue(TRegistryRoot::CurrentUser, TOrdersPage::GridLayoutKey, TOrdersPage::GridLayoutValue,
                               TRegistryValueType::Text, QString())
          .toString();
    };
    // A new account starts with no stored layout; the grid has seven movable columns.
    QVERIFY(stored().isEmpty());
    QHeaderView *header = window->pageOrders->dxdbOrders->header();
    QCOMPARE(header->count(), 7);
    QVERIFY(header->sectionsMovable());
    // Customer Name moved to the front, Date widened, Phone hidden: written once the grid rests.
    header->moveSection(header->visualIndex(3), 0);
    // Section 1 is resized twice in a row, so the stored width must be the last one, 223, not the
    // first.
    header->resizeSection(1, 222);
    header->hideSection(5);
    header->resizeSection(1, 223);
    QTRY_VERIFY(!stored().isEmpty());
    // Rebuilds the app and window on the same account, so the layout must come back from storage
    // and not from memory.
    const auto reopen = [this] {
      window.reset();
      app.reset();
      app = std::make_unique<TApp>();
      window = std::make_unique<TfrmOrderMain>(*app);
      window->show();
      open();
    };
    reopen();
    header = window->pageOrders->dxdbOrders->header();
    QCOMPARE(header->visualIndex(3), 0);
    // Moving logical column 3 to the front gives the visual order 3,0,1,2,4,5,6, so visual
    // position 1 now holds column 0.
    QCOMPARE(header->logicalIndex(1), 0); // the others shift along
    QCOMPARE(header->sectionSize(1), 223);
    QVERIFY(header->isSectionHidden(5));
    QCOMPARE(window->pageOrders->dxdbOrders->model()->rowCount(), 2);
    // A change just before the window goes is kept too.
    header->showSection(5);
    reopen();
    header = window->pageOrders->dxdbOrders->header();
    QVERIFY(!header->isSectionHidden(5));
    QCOMPARE(header->visualIndex(3), 0);
    // A damaged layout is left aside: the grid shows its columns in their own order.
    QVERIFY(WriteRegistryValue(TRegistryRoot::CurrentUser, TOrdersPage::GridLayoutKey, TOrdersPage::GridLayoutValue,
                               TRegistryValueType::Text, QString("not a layout")));
    reopen();
    header = window->pageOrders->dxdbOrders->header();
    QCOMPARE(header->count(), 7);
    // Every column sits at its own index, which proves the bad text was ignored and not partly
    // applied.
    for (int i = 0; i < header->count(); ++i) QCOMPARE(header->visualIndex(i), i);
    // Removes the stored layout, so other tests start from the default column order.
    DeleteRegistryValue(TRegistryRoot::CurrentUser, TOrdersPage::GridLayoutKey, TOrdersPage::GridLayoutValue);
  }

  void customersAndGroups() {
    window->btnCustomers->click();
    TCustomersPage *page = window->pageCustomers;
    QCOMPARE(page->tvwGroups->topLevelItemCount(), 2);
    // Top-level item 1 is the groups node; a new account has two groups under it.
    QCOMPARE(page->tvwGroups->topLevelItem(1)->childCount(), 2); // the two groups of a new account
    // A new customer through the dialog.
    TModalScript add;
    add.Then("customer", [](QWidget *w) {
      auto *d = qobject_cast<TfrmCustomer *>(w);
      QVERIFY(d);
      // Tab 2 is the groups page; it stays hidden because a customer with no ID yet cannot belong
      // to a group.
      QVERIFY(!d->pgPages->isTabVisible(2)); // no groups page for a new customer
      d->edtName->setText("Cy Tan");
      d->edtEmail->setText("cy@mail.test");
      d->accept();
    }, "TfrmCustomer");
    page->AddCustomer();
    QVERIFY(add.Done());
    QCOMPARE(page->otlkCustomerView->count(), 1);
    QVERIFY(page->otlkCustomerView->item(0)->text().startsWith("Cy Tan\n"));
    // Keeps the new customer's ID for the drops and the address change below.
    const quint32 cy = page->CurrentCustomer()->ID();

    // A new sub-group below the first group, made with the group dialog.
    const int parent = page->tvwGroups->topLevelItem(1)->child(0)->data(0, Qt::UserRole).toInt();
    TModalScript group;
    group.Then("group", [parent](QWidget *w) {
      auto *d = qobject_cast<TfrmGroupProperties *>(w);
      QVERIFY(d);
      QCOMPARE(d->windowTitle(), QString("New Group"));
      // An empty name makes accept show an error and keep the dialog open, so the same dialog is
      // filled in and accepted again.
      TModalScript empty;
      empty.Reply(QMessageBox::Ok);
      d->accept();
      QCOMPARE(empty.Messages(), QStringList{"Invalid Group Name"});
      d->edtName->setText("Green tea lovers");
      // The iterator walks nested items too, so the parent is found at any depth of the parent
      // tree.
      QTreeWidgetItemIterator it(d->tvwParent);
      for (; *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == parent) d->tvwParent->setCurrentItem(*it);
      d->accept();
    }, "TfrmGroupProperties");
    page->AddGroup();
    QVERIFY(group.Done());
    // After the dialog the page selects the new group, so its node ID is positive and its tree
    // parent is the chosen group.
    const int id = page->SelectedNode();
    QVERIFY(id > 0);
    QCOMPARE(page->tvwGroups->currentItem()->parent()->data(0, Qt::UserRole).toInt(), parent);
    QCOMPARE(app->CustomerGroups()->ItemByID(quint32(id))->ParentGroupID(), quint32(parent));

    // A card dropped on the group joins it (once); drops elsewhere are refused.
    QVERIFY(!page->DropCustomerOnNode(cy, TCustomersPage::AllCustomers));
    QVERIFY(!page->DropCustomerOnNode(cy, TCustomersPage::CustomerGroups));
    QVERIFY(page->DropCustomerOnNode(cy, id));
    // A second drop of the same customer still returns true but must not add a second membership;
    // the member count below stays 1.
    QVERIFY(page->DropCustomerOnNode(cy, id));
    QCOMPARE(page->SelectedNode(), id);
    QCOMPARE(page->otlkCustomerView->count(), 1);
    QCOMPARE(app->CustomerGroups()->ItemByID(quint32(id))->Members()->Count(), 1);
    // With the group node selected and the customer current, removing empties that group's card
    // list.
    page->RemoveFromGroup();
    QCOMPARE(page->otlkCustomerView->count(), 0);

    // A group with sub-groups cannot be deleted; the node stays.
    page->SelectNode(parent);
    TModalScript refuse;
    // Yes answers the delete question; Ok dismisses the refusal, which is the second message
    // collected.
    refuse.Reply(QMessageBox::Yes).Reply(QMessageBox::Ok);
    page->DeleteGroup();
    QCOMPARE(refuse.Messages().value(1), QString("Cannot delete this item, it is not empty, it has sub items"));
    QVERIFY(page->tvwGroups->currentItem());

    // An invalid address opens no message window.
    page->SelectNode(TCustomersPage::AllCustomers);
    auto c = app->Customers()->ItemByID(cy);
    // The address has no @ form, so mailing the customer must stop at a message box before any
    // message window is created.
    c->SetEmailAddress("cy at mail");
    c->Update();
    TModalScript invalid;
    invalid.Reply(QMessageBox::Ok);
    page->MailToCustomer();
    QCOMPARE(invalid.Messages(), QStringList{"The customer you have selected has an invalid email address"});
    QVERIFY(!window->findChild<TfrmEmail *>());
  }

  void theCardViewMovesByCardAndByColumn() {
    for (int i = 0; i < 12; ++i) {
      auto c = app->Customers()->Add();
      // Two-digit numbers keep text order equal to number order, e.g. "Customer 03" comes before
      // "Customer 10".
      c->SetName(QStringLiteral("Customer %1").arg(i, 2, 10, QLatin1Char('0')));
      c->SetEmailAddress(QStringLiteral("c%1@mail.test").arg(i));
      c->Update();
    }
    // The height is fixed, so the twelve cards cannot fit in one column and wrap into several.
    window->resize(900, 520);
    window->btnCustomers->click();
    TCustomersPage *page = window->pageCustomers;
    // Selecting another node first makes the All Customers selection a real change, so the card
    // list holds the twelve new customers.
    page->SelectNode(TCustomersPage::CustomerGroups);
    page->SelectNode(TCustomersPage::AllCustomers);
    QListWidget *view = page->otlkCustomerView;
    QCOMPARE(view->count(), 12);
    view->setFocus();
    QApplication::processEvents();
    // The cards stand in several columns of equal height; count the first column's from their places.
    const int left = view->visualItemRect(view->item(0)).left();
    // Counts the cards sharing the first card's left edge; e.g. with five per column, row 5 is the
    // first card of column two.
    int perColumn = 0;
    while (perColumn < view->count() && view->visualItemRect(view->item(perColumn)).left() == left) ++perColumn;
    // The navigation checks need at least two columns with more than one card each.
    QVERIFY2(perColumn > 1 && perColumn < view->count(), qPrintable(QString::number(perColumn)));
    const int last = view->count() - 1;

    view->setCurrentRow(0);
    struct Step {
      int key;
      Qt::KeyboardModifiers modifiers;
      int expected;
    };
    // Down, Tab and PageDown each move one card forward; Up and PageUp move one back; Home and End
    // go to the ends.
    const QList<Step> steps = {
        {Qt::Key_Down, {}, 1},
        {Qt::Key_Tab, {}, 2},
        {Qt::Key_PageDown, {}, 3},
        {Qt::Key_Up, {}, 2},
        {Qt::Key_PageUp, {}, 1},
        {Qt::Key_Right, {}, 1 + perColumn},          // the card beside it in the next column
        {Qt::Key_Left, {}, 1},                       // and back
        {Qt::Key_Left, {}, 0},                       // no column before the first: the first card
        {Qt::Key_End, {}, last},
        {Qt::Key_Right, {}, last},                   // no column after the last: the last card
        {Qt::Key_Down, {}, last},
        {Qt::Key_Left, {}, last - perColumn},
        {Qt::Key_Home, {}, 0},
        {Qt::Key_Up, {}, 0},
    };
    for (const Step &step : steps) {
      const QRect before = view->visualItemRect(view->currentItem());
      QTest::keyClick(view, Qt::Key(step.key), step.modifiers);
      QVERIFY2(view->currentRow() == step.expected,
               qPrintable(QString("key %1: row %2, expected %3").arg(step.key).arg(view->currentRow()).arg(step.expected)));
      // When Right stays on the last card nothing moved, so the place check only runs when it
      // actually changed column.
      if (step.key == Qt::Key_Right && step.expected != last) {
        // Right keeps the card's place in its column.
        const QRect after = view->visualItemRect(view->currentItem());
        QCOMPARE(after.top(), before.top());
        QVERIFY(after.left() > before.left());
      }
      // The page's current customer must follow the view; a card's first text line is the
      // customer's name.
      QCOMPARE(page->CurrentCustomer()->Name(), view->currentItem()->text().section('\n', 0, 0));
    }
  }

  void theChooserDisablesTheListOfTheUncheckedButton() {
    auto cu = app->Customers()->Add();
    cu->SetName("Ann");
    cu->SetEmailAddress("ann@mail.test");
    cu->Update();
    // The chooser starts with the customer button checked, so only the customer list is enabled.
    TfrmCustomerGroupSelect chooser(window->Session(), window.get());
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    QVERIFY(chooser.rbCustomer->isChecked());
    QVERIFY(chooser.lvCustomers->isEnabled());
    QVERIFY(!chooser.lvGroups->isEnabled());
    QVERIFY(chooser.lvGroups->topLevelItemCount() >= 1);
    const auto itemCentre = [](QTreeWidget *list, int row) {
      return list->visualItemRect(list->topLevelItem(row)).center();
    };
    // A click on the disabled group list neither checks its button nor selects a group.
    QTest::mouseClick(chooser.lvGroups->viewport(), Qt::LeftButton, {}, itemCentre(chooser.lvGroups, 0));
    QVERIFY(chooser.rbCustomer->isChecked());
    QVERIFY(!chooser.lvGroups->currentItem());
    QVERIFY(!chooser.SelectedGroup());
    // A click on the customer list selects the customer.
    QTest::mouseClick(chooser.lvCustomers->viewport(), Qt::LeftButton, {}, itemCentre(chooser.lvCustomers, 0));
    QVERIFY(chooser.SelectedCustomer());
    QCOMPARE(chooser.SelectedCustomer()->ID(), cu->ID());
    // Checking "Group" swaps which list is disabled; the customer list then ignores clicks.
    QTest::mouseClick(chooser.rbGroup, Qt::LeftButton, {}, QPoint(6, chooser.rbGroup->height() / 2));
    QVERIFY(chooser.rbGroup->isChecked());
    QVERIFY(chooser.lvGroups->isEnabled());
    QVERIFY(!chooser.lvCustomers->isEnabled());
    QTest::mouseClick(chooser.lvCustomers->viewport(), Qt::LeftButton, {}, itemCentre(chooser.lvCustomers, 0));
    QVERIFY(chooser.rbGroup->isChecked());
    QVERIFY(!chooser.SelectedCustomer());
    // Uses the last group, so the selection is not the default first row.
    const int last = chooser.lvGroups->topLevelItemCount() - 1;
    QTest::mouseClick(chooser.lvGroups->viewport(), Qt::LeftButton, {}, itemCentre(chooser.lvGroups, last));
    QVERIFY(chooser.SelectedGroup());
    QCOMPARE(int(chooser.SelectedGroup()->ID()),
             chooser.lvGroups->topLevelItem(last)->data(0, Qt::UserRole).toInt());
    // Switching to Group moves focus to the group list.
    QVERIFY(chooser.lvGroups->hasFocus());
    // A double click in the active list closes the chooser with OK.
    QTest::mouseDClick(chooser.lvGroups->viewport(), Qt::LeftButton, {}, itemCentre(chooser.lvGroups, last));
    QCOMPARE(chooser.result(), int(QDialog::Accepted));
    QVERIFY(!chooser.isVisible());
  }

  void templatesAndTheMessageWindow() {
    window->btnTemplates->click();
    TTemplatesPage *page = window->pageTemplates;
    TModalScript script;
    // The first name prompt gets an empty answer, which raises the error message answered by Ok;
    // the second prompt gets "Thanks".
    script.Input("").Reply(QMessageBox::Ok).Input("Thanks");
    script.Then("template window", [](QWidget *w) {
      auto *t = qobject_cast<TfrmTemplate *>(w);
      QVERIFY(t);
      QCOMPARE(t->windowTitle(), QString("Email Template - Thanks"));
      // The template editor loads asynchronously; it is waited on before setting text and again
      // after SetBody, before saving.
      QVERIFY(t->WaitUntilReady());
      t->SetSubject("Thank you");
      t->SetBody("<p>Thank you for your order.</p>");
      QVERIFY(t->WaitUntilReady());
      t->btnBox->button(QDialogButtonBox::Save)->click();
    }, "TfrmTemplate");
    QVERIFY(page->AddTemplate());
    QVERIFY(script.Done());
    QVERIFY(script.Messages().contains("You must enter a template name!"));
    auto t = app->EmailTemplates()->Current();
    QVERIFY(t);
    QCOMPARE(t->Subject(), QString("Thank you"));
    QVERIFY(t->MessageBody().contains("<p>Thank you for your order.</p>"));
    // Saving adds one charset declaration to the body; saving an unchanged template again must not
    // add a second.
    QCOMPARE(t->MessageBody().count("charset="), 1);

    // Saving it again keeps one declaration.
    TModalScript again;
    again.Then("template window", [](QWidget *w) {
      auto *tw = qobject_cast<TfrmTemplate *>(w);
      QVERIFY(tw->WaitUntilReady());
      tw->btnBox->button(QDialogButtonBox::Save)->click();
    }, "TfrmTemplate");
    page->EditTemplate();
    QVERIFY(again.Done());
    QCOMPARE(app->EmailTemplates()->Current()->MessageBody().count("charset="), 1);
    QVERIFY(app->EmailTemplates()->Current()->MessageBody().contains("Thank you for your order."));

    // The message window: a failed hand-over keeps it open and unsent; sending again completes it.
    auto cu = app->Customers()->Add();
    cu->SetName("Ann");
    cu->SetEmailAddress("ann@mail.test");
    cu->Update();
    RecordingHandOver handOver;
    handOver.failing = true;
    // The window hands messages to handOver instead of the real mail server; the hand-over starts
    // out failing.
    TfrmEmail message(window->Session(), window.get(), &handOver);
    message.show();
    TModalScript none;
    none.Reply(QMessageBox::Ok);
    // With no recipient, sending stops with a message box and returns false.
    QVERIFY(!message.SendMessage());
    QCOMPARE(none.Messages(), QStringList{"Please Select a recipient before sending this email"});
    QVERIFY(message.AddCustomerRecipient(cu));
    // The customer is recipient 0 and the typed bad address is recipient 1.
    message.AddAddressRecipient("bad address");
    // An empty subject is sent as "no subject", checked at the end.
    message.SetSubject("");
    message.SetBody(t->MessageBody());
    QVERIFY(message.WaitUntilReady());
    // The editor's commands act on the selection.
    message.edtBody->Run("document.execCommand('selectAll')");
    for (QAction *a : message.tlbEdit->actions())
      if (a->text() == "Bold") a->trigger();
    QTRY_VERIFY(message.GetBody().contains("<b>Thank you for your order.</b>"));
    TModalScript failed;
    failed.Reply(QMessageBox::Ok);
    // The hand-over throws, and its error text must appear in the box, with the window left open
    // and unsent.
    QVERIFY(!message.SendMessage());
    QVERIFY(failed.Messages().value(0).contains("The mail server cannot be reached."));
    QVERIFY(message.isVisible());
    QVERIFY(!message.IsSent());
    // Cancel on closing keeps the window and its text.
    TModalScript cancel;
    cancel.Reply(QMessageBox::Cancel);
    // Closing an unsent message asks to send; Cancel must keep the window open.
    message.close();
    QCOMPARE(cancel.Messages(), QStringList{"You have not sent this email do you want to send it now?"});
    QVERIFY(message.isVisible());
    // The typed address is invalid: removed, the rest goes out.
    message.lstTo->setCurrentRow(1);
    message.RemoveSelectedRecipient();
    handOver.failing = false;
    QVERIFY(message.SendMessage());
    QVERIFY(message.IsSent());
    QCOMPARE(handOver.sent.size(), 1);
    QCOMPARE(handOver.sent[0].recipient, QString("ann@mail.test"));
    QCOMPARE(handOver.sent[0].subject, QString("no subject"));
    QVERIFY(handOver.sent[0].body.contains("Thank you for your order."));
  }

  void theEditingToolBarFollowsTheSelection() {
    RecordingHandOver handOver;
    TfrmEmail message(window->Session(), window.get(), &handOver);
    message.show();
    QVERIFY(QTest::qWaitForWindowExposed(&message));
    // A family the font box offers, other than the one it shows at first.
    const QString family = message.cbxFontName->itemText(message.cbxFontName->currentIndex() == 0 ? 1 : 0);
    QVERIFY(!family.isEmpty());
    message.SetBody(QStringLiteral("<html><body><p>plain <b>strong</b> <i>slanted</i></p>"
                                   "<p align=\"center\"><font face=\"%1\" size=\"6\">large</font></p>"
                                   "<ol><li>first</li></ol></body></html>").arg(family));
    QVERIFY(message.WaitUntilReady());
    const QString loaded = message.GetBody();
    // Puts a collapsed caret two characters into the first text node of the first matching
    // element; no text is selected, so nothing in the body can change.
    const auto caretIn = [&](const QString &selector) {
      message.edtBody->Run(QStringLiteral("(function () { const n = document.querySelector('%1').firstChild;"
                                          " const r = document.createRange(); r.setStart(n, 2); r.collapse(true);"
                                          " const s = document.getSelection(); s.removeAllRanges(); s.addRange(r); })()")
                               .arg(selector));
    };
    // Each formatting action must be checkable, so it can show the state at the caret.
    for (QAction *a : {message.actBold, message.actItalic, message.actUnderline, message.actJustifyLeft,
                       message.actJustifyCenter, message.actJustifyRight, message.actNumberedList,
                       message.actBulletedList})
      QVERIFY2(a->isCheckable(), qPrintable(a->text()));

    caretIn("b");
    QTRY_VERIFY(message.actBold->isChecked());
    QVERIFY(!message.actItalic->isChecked());
    QVERIFY(!message.actNumberedList->isChecked());
    caretIn("i");
    QTRY_VERIFY(message.actItalic->isChecked());
    QVERIFY(!message.actBold->isChecked());
    // Font name, size and alignment of the selection.
    caretIn("font");
    // The toolbar updates after the editor reports the selection, so these checks poll.
    QTRY_COMPARE(message.cbxFontSize->currentText(), QString("6"));
    QTRY_COMPARE(message.cbxFontName->currentText(), family);
    QVERIFY(message.actJustifyCenter->isChecked());
    QVERIFY(!message.actJustifyLeft->isChecked());
    QVERIFY(!message.actItalic->isChecked());
    caretIn("li");
    QTRY_VERIFY(message.actNumberedList->isChecked());
    QVERIFY(!message.actJustifyCenter->isChecked());
    QVERIFY(!message.actBulletedList->isChecked());
    // Following the selection ran no command: the message is as it was loaded.
    QCOMPARE(message.GetBody(), loaded);
    // A toggle still acts on the selection, and then shows the new state.
    caretIn("i");
    QTRY_VERIFY(message.actItalic->isChecked());
    // Selects the whole text of the i element, so underline applies to "slanted" only.
    message.edtBody->Run("(function () { const r = document.createRange(); r.selectNodeContents(document.querySelector('i'));"
                         " const s = document.getSelection(); s.removeAllRanges(); s.addRange(r); })()");
    message.actUnderline->trigger();
    QTRY_VERIFY(message.GetBody().contains("<u>slanted</u>"));
    QTRY_VERIFY(message.actUnderline->isChecked());

    // Print preview shows the message; Print prints it through the print dialog (here into a PDF file).
    int previewPages = 0;
    TModalScript preview;
    // Counts the preview's pages, then closes the preview by rejecting it.
    preview.Then("print preview", [&previewPages](QWidget *w) {
      auto *view = w->findChild<QPrintPreviewWidget *>();
      QVERIFY(view);
      previewPages = view->pageCount();
      qobject_cast<QDialog *>(w)->reject();
    }, "QPrintPreviewDialog");
    message.actPrintPreview->trigger();
    QVERIFY(preview.Done());
    QVERIFY(previewPages >= 1);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("message.pdf");
    TModalScript print;
    print.Then("print dialog", [&pdf](QWidget *w) {
      auto *d = qobject_cast<QPrintDialog *>(w);
      QVERIFY(d);
      // Directs the dialog's printer into a PDF file in a temporary folder and accepts, instead of
      // using a real printer.
      d->printer()->setOutputFormat(QPrinter::PdfFormat);
      d->printer()->setOutputFileName(pdf);
      d->done(QDialog::Accepted);
    }, "QPrintDialog");
    message.actPrint->trigger();
    QVERIFY(print.Done());
    // The file may be written after the dialog closes, so this polls for up to thirty seconds for
    // it to have content.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pdf).size() > 0, 30000);
    QFile printed(pdf);
    QVERIFY(printed.open(QIODevice::ReadOnly));
    // A PDF file starts with the "%PDF-" marker.
    QVERIFY(printed.read(5) == "%PDF-");
    // Cancelling the print dialog prints nothing.
    QFile::remove(pdf);
    TModalScript cancel;
    cancel.Then("print dialog", [](QWidget *w) { qobject_cast<QDialog *>(w)->reject(); }, "QPrintDialog");
    message.actPrint->trigger();
    QVERIFY(cancel.Done());
    // Waits briefly so that a print job started by mistake would have written its file before the
    // check.
    QTest::qWait(300);
    QVERIFY(!QFile::exists(pdf));
  }

  void theMailLogFollowsItsFolders() {
    window->btnEmailLog->click();
    TEmailLogPage *page = window->pageEmailLog;
    QCOMPARE(page->pgLists->tabText(0), QString("Sent Items"));
    QCOMPARE(page->pgLists->tabPosition(), QTabWidget::South);
    // The log's folders sit under the account's tables folder; files dropped there must show up
    // without any action from the user.
    const QString sent = account->tables() + "Sent/";
    QFile f(sent + "1.eml");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("From: shop@example.com\r\nTo: ann@mail.test\r\nSubject: Your order\r\n\r\nHi");
    f.close();
    // The page picks up the new file within ten seconds; column 0 shows its subject.
    QTRY_COMPARE_WITH_TIMEOUT(page->Grid(TMailLog::TList::Sent)->rowCount(), 1, 10000);
    QCOMPARE(page->Grid(TMailLog::TList::Sent)->item(0, 0)->text(), QString("Your order"));
    QFile::copy(sent + "1.eml", account->tables() + "BadMail/2.eml");
    // A file in BadMail lands in the failed list; column 3 gives the failure reason.
    QTRY_COMPARE_WITH_TIMEOUT(page->Grid(TMailLog::TList::Failed)->rowCount(), 1, 10000);
    QCOMPARE(page->Grid(TMailLog::TList::Failed)->item(0, 3)->text(), QString("Communication with SMTP Server failed"));
    page->pgLists->setCurrentIndex(0);
    // Tab 0 is Sent Items, so Delete removes that message's file and its row.
    page->btnDeleteMessage->click();
    QVERIFY(!QFile::exists(sent + "1.eml"));
    QCOMPARE(page->Grid(TMailLog::TList::Sent)->rowCount(), 0);
    // Without an account the lists are empty.
    window->actClose->trigger();
    QCOMPARE(page->Grid(TMailLog::TList::Failed)->rowCount(), 0);
  }
};

KELVO_QTEST_MAIN(OrderPagesTest)
#include "OrderPagesTest.moc"
