// The order report, the message pieces, the sender's rules and the mail log's reading, on real account
// tables and real files (the hand-over to the mail server itself is tested on a private bus in
// OrderSendingTest.cpp).
#include "OrderAccount.h"
#include "TCustomerGroups.h"
#include "TCustomers.h"
#include "TEmailMessage.h"
#include "TMailError.h"
#include "TMailLog.h"
#include "TMailSender.h"
#include "TOrderProducts.h"
#include "TOrderProperties.h"
#include "TOrderReport.h"
#include "TOrders.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace kelvo::test;

namespace {

// Stores the customer with Update, which gives it its identifier, and returns the item.
TCustomers::ItemPtr addCustomer(TApp &app, const QString &name, const QString &email) {
  auto c = app.Customers()->Add();
  c->SetName(name);
  c->SetEmailAddress(email);
  c->Update();
  return c;
}

// Records what is handed over; fails the `failAt`-th hand-over (1-based, 0: never).
class RecordingHandOver : public TMailHandOver {
public:
  // Counts every call, the failing one included; call number failAt throws instead of recording,
  // and a failAt of 0 never matches since the count starts at 1.
  void HandOver(const TOutgoingMail &mail) override {
    ++calls;
    if (calls == failAt) throw TMailError(TMailError::Kind::WriteFailed, "The mail server cannot be reached.");
    sent << mail;
  }
  int calls = 0, failAt = 0;
  QList<TOutgoingMail> sent;
};

// An ASSERT here leaves only this helper; the file is closed when the QFile goes out of scope.
void writeFile(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

} // namespace

// The cases pin the rules: at least four characters after '@', no '.' next to '@', '@' not first,
// and no '/', '\', space, comma or line break anywhere; an apostrophe is allowed.
TEST(EmailMessage, RecipientCheck) {
  const struct {
    const char *address;
    bool valid;
  } cases[] = {
      {"ann@abc", false},          // three characters after "@"
      {"ann@abcd", true},          // four
      {"ann.@mail.test", false},   // "." before "@"
      {"ann@.mail.test", false},   // "." after "@"
      {"an/n@mail.test", false},   {"ann@mail.test\\x", false},
      {"@annmail.test", false},    // "@" first
      {"", false},                 {"   ", false},
      {"ann@mail.test, bob@mail.test", false}, // a list
      {"ann@mail.test\r\nBcc: x@y.test", false}, // a header line
      {"ann@mail.test\n", false},  {"ann mail@test.test", false},
      {"annmail.test", false},     // no "@"
      {"ann@mail.test", true},     {"o'brien@mail.test", true},
  };
  for (const auto &c : cases) EXPECT_EQ(TEmailMessage::IsValidRecipient(QString::fromUtf8(c.address)), c.valid) << c.address;
}

TEST(EmailMessage, SubjectAndBodyDocument) {
  // An empty subject and the literal text "(null)" both become "no subject".
  EXPECT_EQ(TEmailMessage::SubjectToSend(""), "no subject");
  EXPECT_EQ(TEmailMessage::SubjectToSend("(null)"), "no subject");
  // The CR LF pair becomes one space, so the subject stays one header line.
  EXPECT_EQ(TEmailMessage::SubjectToSend("Your order\r\nBcc: x@y.test"), "Your order Bcc: x@y.test");

  // Saving a body again and again keeps one declaration, and it names UTF-8.
  QString stored = TEmailMessage::WrapBody("<p>多謝 <b>Ann</b></p>");
  // Each round takes the inner body out and wraps it again; the checks below show the declaration
  // is not added twice.
  for (int i = 0; i < 3; ++i) stored = TEmailMessage::WrapBody(TEmailMessage::InnerBody(stored));
  EXPECT_EQ(stored.count("charset="), 1);
  EXPECT_TRUE(stored.contains("charset=utf-8"));
  EXPECT_EQ(TEmailMessage::InnerBody(stored), "<p>多謝 <b>Ann</b></p>");
  // The body tags are found whatever their letter case and attributes; text without them comes
  // back whole.
  EXPECT_EQ(TEmailMessage::InnerBody("<html><body class=x>Hi</BODY></html>"), "Hi");
  EXPECT_EQ(TEmailMessage::InnerBody("just text"), "just text");
}

class OrderMail : public ::testing::Test {
protected:
  OrderAccount account_;
  ConnectedApp connected_{account_};
  TApp &app() { return *connected_.app; }
};

TEST_F(OrderMail, TheReportEscapesEveryShopperText) {
  auto order = app().Orders()->Add();
  order->SetID(7001);
  order->SetCustomerName("<script>window.pwned=1</script>Ann");
  order->SetAddress1("1 <b>Bold</b> St");
  order->SetEmailAddress("ann@mail.test\"><img src=x onerror=alert(1)>");
  // The line break is shown as "<br>" while the markup around it is escaped.
  order->SetInstructions("Leave at door\n<iframe src=\"http://evil.test\"></iframe>");
  // Promotion −5 brings the sub-total of 22 to the total of 17.
  order->SetPromotion(-5);
  order->SetSubTotal(22);
  order->SetTotal(17);
  order->Update();
  auto line = order->Products()->Add();
  line->SetProductCode("T1");
  line->SetProduct("Green <i>tea</i>");
  line->SetQuantity(2);
  line->SetUnitPrice(10);
  line->SetTaxRate(0.1);
  line->SetCustomFields("Size: <u>L</u>");
  line->Update();
  auto plain = order->Products()->Add();
  plain->SetProductCode("T2");
  plain->SetQuantity(1);
  plain->Update();
  auto detail = order->Properties()->Add();
  detail->SetKey("Card <holder>");
  detail->SetValue("A & B");
  detail->Update();

  // The third argument is a folder; the logo path is built from it plus
  // "commonfiles/printlogo.jpg".
  const QString html = TOrderReport::Html(*order, app().Merchant(), "/opt/kelvo/");
  for (const char *raw : {"<script>", "<b>Bold", "<img src=x", "<iframe", "<i>tea", "<u>L", "<holder>"})
    EXPECT_FALSE(html.contains(raw)) << raw;
  for (const char *shown : {"&lt;script&gt;window.pwned=1&lt;/script&gt;Ann", "1 &lt;b&gt;Bold&lt;/b&gt; St",
                            "&lt;iframe src=&quot;http://evil.test&quot;&gt;", "Green &lt;i&gt;tea&lt;/i&gt;",
                            "Card &lt;holder&gt;", "A &amp; B", "Leave at door<br>"})
    EXPECT_TRUE(html.contains(shown)) << shown;
  // Headings, the logo, the line's sub-total 2 x 10.00 x 1.1 and the separator rows.
  EXPECT_TRUE(html.contains("Zip / Post Code"));
  EXPECT_TRUE(html.contains("/opt/kelvo/commonfiles/printlogo.jpg"));
  EXPECT_TRUE(html.contains(TOrderReport::Money(22.0)));
  // 10 × 2 × 1.1 is 22.000000000000004 in floating point; the report shows it through Money, the
  // same text Money(22.0) gives.
  EXPECT_DOUBLE_EQ(TOrderReport::LineSubTotal(10, 2, 0.1), 22.000000000000004);
  // A tax rate of 0.1 is shown as 10%.
  EXPECT_TRUE(html.contains("<td align=\"right\">10%</td>"));
  EXPECT_EQ(html.count("<tr><td colspan=6><hr></td></tr>"), 2);
  EXPECT_EQ(html.count("<tr><td colspan=6>Size"), 1) << "only the line with custom fields gets their row";
  // No template tag beginning "<#" remains.
  EXPECT_FALSE(html.contains("<#")) << "every tag replaced";
}

TEST_F(OrderMail, SenderChecksAddressesAndSendsAgainOnlyToWhoWasNotDone) {
  auto g = app().CustomerGroups()->Add();
  g->SetName("Tea club");
  g->Update();
  QList<TCustomers::ItemPtr> members{addCustomer(app(), "Ann", "ann@mail.test"), addCustomer(app(), "Bob", "bob@mail.test"),
                                     addCustomer(app(), "Cy", "cy@mail.test")};
  for (const auto &m : members) g->AddMember(*m);
  const auto broken = addCustomer(app(), "Dee", "dee at mail");
  const auto alone = addCustomer(app(), "Eve", "eve@mail.test");

  RecordingHandOver handOver;
  // Call 2 throws, so Bob's message fails after Cy's was handed over.
  handOver.failAt = 2; // the second message cannot be handed over
  TMailSender sender(app(), handOver);
  // A group of three, a customer with an unusable address, one more customer, and a raw address
  // carrying a header line.
  const QList<TMailRecipient> to{TMailRecipient::Group(g->ID()), TMailRecipient::Customer(broken->ID()),
                                 TMailRecipient::Customer(alone->ID()), TMailRecipient::Address("x@y.test\r\nBcc: z@z.test")};
  // The empty subject is sent as "no subject".
  auto first = sender.Send(to, "", "<p>Hi</p>");
  EXPECT_FALSE(sender.AllQueued());
  // Six outcomes: three members, Dee, Eve and the raw address; after the failure the rest get
  // NotSentReason.
  ASSERT_EQ(first.size(), 6);
  // Members by name, descending; after the failure nothing more is handed over.
  EXPECT_EQ(first[0].name, "Cy");
  EXPECT_TRUE(first[0].queued);
  EXPECT_EQ(first[1].name, "Bob");
  EXPECT_EQ(first[1].reason, "The mail server cannot be reached.");
  EXPECT_EQ(first[2].reason, TMailSender::NotSentReason());
  EXPECT_EQ(handOver.sent.size(), 1);
  EXPECT_EQ(handOver.sent[0].subject, "no subject");
  EXPECT_EQ(handOver.sent[0].recipient, "cy@mail.test");
  // Each message is handed over with the account's database directory as its destination.
  EXPECT_EQ(handOver.sent[0].destinationPath, app().DatabaseDirectory());

  // Again: Cy is not sent to twice; the invalid addresses are refused, never handed over.
  auto second = sender.Send(to, "Hello", "<p>Hi</p>");
  QStringList handed;
  for (const auto &m : handOver.sent) handed << m.recipient;
  EXPECT_EQ(handed, (QStringList{"cy@mail.test", "bob@mail.test", "ann@mail.test", "eve@mail.test"}));
  ASSERT_EQ(second.size(), 5);
  EXPECT_EQ(second[2].name, "Dee");
  EXPECT_FALSE(second[2].queued);
  EXPECT_EQ(second[2].reason, TMailSender::InvalidAddressReason());
  EXPECT_FALSE(second[4].queued);
  // Still false, because the two invalid addresses can never be queued.
  EXPECT_FALSE(sender.AllQueued());

  // A customer who is also in a listed group gets two messages; a deleted one is reported.
  RecordingHandOver clean;
  TMailSender again(app(), clean);
  const quint32 goneId = alone->ID();
  alone->Delete();
  // Ann is named alone and again inside the group of three, giving four messages; the deleted
  // customer is the last outcome.
  const auto outcome = again.Send({TMailRecipient::Customer(members[0]->ID()), TMailRecipient::Group(g->ID()),
                                   TMailRecipient::Customer(goneId)},
                                  "Hi", "x");
  EXPECT_EQ(clean.sent.size(), 4);
  EXPECT_EQ(outcome.last().reason, "no longer exists");
}

TEST(MailLog, HeadersFoldersAndWatching) {
  const QString folder = MakeTempFolder("maillog") + "/";
  // Header names match in any letter case and values are trimmed of spaces.
  writeFile(folder + "a.eml", "FROM: shop@mail.test\r\nTo:   ann@mail.test \r\nsUbJeCt: Your order 7\r\n\r\nbody");
  writeFile(folder + "b.eml", "To: x@y\r\n");   // 9 bytes: nothing read
  writeFile(folder + "c.txt", "Subject: no\r\n"); // not a message
  const auto a = TMailLog::ReadHeader(folder + "a.eml");
  EXPECT_EQ(a.from, "shop@mail.test");
  EXPECT_EQ(a.to, "ann@mail.test");
  EXPECT_EQ(a.subject, "Your order 7");
  // Only the file name is kept, not the folder.
  EXPECT_EQ(a.file, "a.eml");
  const auto b = TMailLog::ReadHeader(folder + "b.eml");
  EXPECT_TRUE(b.to.isEmpty() && b.from.isEmpty() && b.subject.isEmpty());
  EXPECT_TRUE(TMailLog::ReadHeader(folder + "gone.eml").subject.isEmpty());

  // The account's lists; failed ones carry the one reason; a bare name is needed to delete.
  const QString db = MakeTempFolder("maillogdb") + "/";
  EXPECT_TRUE(TMailLog::Read(TMailLog::TList::Sent, db).isEmpty()) << "a missing folder gives an empty list";
  // A null directory gives an empty list rather than reading the working folder.
  EXPECT_TRUE(TMailLog::Read(TMailLog::TList::Sent, QString()).isEmpty()) << "no account: no list";
  TMailLogWatcher watcher;
  watcher.SetDatabaseDirectory(db);
  ASSERT_TRUE(QDir(db + "BadMail").exists()) << "the watcher makes the folders";
  QSignalSpy changed(&watcher, &TMailLogWatcher::Changed);
  QFile::copy(folder + "a.eml", db + "BadMail/1.eml");
  // Changed must fire within 5000 ms of the file appearing in BadMail.
  EXPECT_TRUE(changed.wait(5000));
  const auto failed = TMailLog::Read(TMailLog::TList::Failed, db);
  ASSERT_EQ(failed.size(), 1);
  // Every failed message carries this one fixed reason.
  EXPECT_EQ(failed[0].reason, "Communication with SMTP Server failed");
  // A name with a folder part is refused; only a bare file name in the list's own folder is
  // deleted.
  EXPECT_FALSE(TMailLog::Delete(TMailLog::TList::Failed, db, "../BadMail/1.eml"));
  EXPECT_TRUE(TMailLog::Delete(TMailLog::TList::Failed, db, "1.eml"));
  EXPECT_TRUE(TMailLog::Read(TMailLog::TList::Failed, db).isEmpty());
  // The queue folder is below the mail server's mail root, never a Windows path.
  EXPECT_EQ(TMailLog::Folder(TMailLog::TList::Outbox, db), TMailLog::MailRoot() + "Queue/");
  // No drive letter or other ':' in the mail root.
  EXPECT_FALSE(TMailLog::MailRoot().contains(':'));
}
