// TallyHost against clients that do not behave: requests cut short or stalled, oversized bodies, many slow
// connections at once, a crowd connecting together, a shopper's address opening checkouts without end, and a
// second server started on a port in use. Plain HTTP on loopback, with raw sockets where curl would not
// misbehave on purpose.
#include "TallyHostProcess.h"
#include "TestEnvironment.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

using namespace kelvo::test;

namespace {

class TallyHostHostile : public ::testing::Test {
protected:
  void start(const QStringList &extra) {
    folder_ = MakeTempFolder("tallyhost-hostile");
    db_ = folder_ + "/host.db";
    merchant_ = TallyHostProcess::AddMerchant(db_, "alice", "pw");
    ASSERT_GT(merchant_, 0);
    host_ = std::make_unique<TallyHostProcess>(db_, QString(), extra);
    ASSERT_TRUE(host_->Running()) << host_->Output().toStdString();
  }
  QString mid() const { return QString::number(merchant_); }
  QByteArray taxUpload() const {
    return FormBody({{"username", "alice"}, {"password", "pw"}, {"MerchantID", mid()}, {"TaxFreightDomestic", "0.1"},
                     {"RecordCount", "0"}});
  }
  static QByteArray postHead(const QByteArray &path, qint64 length) {
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                            "Content-Length: " + QByteArray::number(length) + "\r\n\r\n";
  }
  QByteArray listSettings() {
    QByteArray out;
    EXPECT_EQ(TallyHostProcess::RunOnce({"--db", db_, "--list-settings", mid()}, &out), 0) << out.toStdString();
    return out;
  }

  QString folder_, db_;
  qint64 merchant_ = 0;
  std::unique_ptr<TallyHostProcess> host_;
};

// A request whose body never arrives whole is answered 400 and nothing of it is stored; an oversized one 413.
TEST_F(TallyHostHostile, RequestsThatDoNotArriveWholeAreRefusedAndStoreNothing) {
  start({"--request-timeout", "2"});
  const QByteArray body = taxUpload();
  struct Case {
    const char *what;
    QByteArray bytes;
    bool endSending; // the client closes its side (the request ends there)
    int status;
  };
  const QList<Case> cases = {
      {"body shorter than its length, connection closed", postHead("/App2Server/UpdateTax.asp", body.size() + 40) + body,
       true, 400},
      {"body shorter than its length, client stalls", postHead("/App2Server/UpdateTax.asp", body.size() + 40) + body,
       false, 400},
      {"header never finished", "POST /App2Server/UpdateTax.asp HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Le", false, 400},
      {"length over the limit", postHead("/App2Server/UpdateTax.asp", 5 * 1024 * 1024), false, 413},
      {"chunked body over the limit",
       "POST /App2Server/UpdateTax.asp HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n" +
           QByteArray("100000\r\n") + QByteArray(0x100000, 'a') + "\r\n10\r\n" + QByteArray(16, 'a') + "\r\n0\r\n\r\n",
       false, 413},
  };
  for (const Case &c : cases) {
    RawConnection raw(host_->Port());
    ASSERT_TRUE(raw.Connected()) << c.what;
    raw.Send(c.bytes);
    if (c.endSending) raw.EndSending();
    const QByteArray reply = raw.ReadAll(15000);
    EXPECT_EQ(RawStatus(reply), c.status) << c.what << ": " << reply.left(200).toStdString();
  }
  // None of them was taken as an upload.
  EXPECT_TRUE(listSettings().isEmpty());
  // The same upload arriving whole is stored.
  RawConnection whole(host_->Port());
  whole.Send(postHead("/App2Server/UpdateTax.asp", body.size()) + body);
  const QByteArray reply = whole.ReadUntil("Result=OK", 15000);
  EXPECT_EQ(RawStatus(reply), 200) << reply.toStdString();
  EXPECT_TRUE(reply.contains("Result=OK"));
  EXPECT_TRUE(listSettings().contains("UpdateTax TaxFreightDomestic=0.1"));
}

// A connection kept open for several requests gets a whole request time for each of them: a request that
// starts after the first one's deadline has passed is still served, and one that then stalls is refused once
// its own time is up, not earlier and not never.
TEST_F(TallyHostHostile, EachRequestOfAKeptConnectionHasItsOwnDeadline) {
  start({"--request-timeout", "2"});
  RawConnection raw(host_->Port());
  ASSERT_TRUE(raw.Connected());
  const QByteArray get = "GET /nothing HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
  for (int i = 0; i < 3; ++i) {
    if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    raw.Send(get);
    const QByteArray reply = raw.ReadUntil("Not found.\r\n", 5000);
    ASSERT_EQ(RawStatus(reply), 404) << "request " << i + 1 << ": " << reply.toStdString();
  }
  // 2.4 s after the first request: now one that stops half-way.
  const auto stalled = std::chrono::steady_clock::now();
  raw.Send("GET /nothing HTTP/1.1\r\nHost: 127.0");
  const QByteArray reply = raw.ReadAll(15000);
  const auto waited = std::chrono::steady_clock::now() - stalled;
  EXPECT_EQ(RawStatus(reply), 400) << reply.toStdString();
  EXPECT_GE(waited, std::chrono::milliseconds(1500));
  EXPECT_LT(waited, std::chrono::milliseconds(10000));
}

// Slow clients hold only their own connections: with a hundred of them stalled half-way, a shopper's request
// is answered at once, before the server has given up on any of them.
TEST_F(TallyHostHostile, SlowConnectionsDoNotHoldUpOthers) {
  start({});
  std::vector<std::unique_ptr<RawConnection>> slow;
  for (int i = 0; i < 100; ++i) {
    auto raw = std::make_unique<RawConnection>(host_->Port());
    ASSERT_TRUE(raw->Connected()) << i;
    // Half of them stop inside the header, half inside a body.
    raw->Send(i % 2 ? QByteArray("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Ag")
                    : postHead("/App2Server/GetSingleOrder.asp", 500) + "Merchantid=");
    slow.push_back(std::move(raw));
  }
  const HttpReply r = HttpPost(host_->BaseUrl() + "/App2Server/GetSingleOrder.asp",
                               FormBody({{"Merchantid", mid()}, {"username", "alice"}, {"password", "pw"}, {"Version", "x"}}));
  EXPECT_EQ(r.curlCode, 0);
  EXPECT_EQ(r.status, 200);
  EXPECT_TRUE(r.body.contains("<ordersleft>0</ordersleft>")) << r.body.toStdString();
  // Every slow connection is still waiting: nothing had to time out for the shopper to be served.
  int answered = 0;
  for (auto &raw : slow) answered += raw->Readable(0) ? 1 : 0;
  EXPECT_EQ(answered, 0);
}

// Many shoppers connecting at the same moment are all answered; none is turned away or reset.
TEST_F(TallyHostHostile, ACrowdConnectingAtOnceIsAllAnswered) {
  start({});
  constexpr int kCrowd = 300;
  std::vector<std::unique_ptr<RawConnection>> crowd;
  for (int i = 0; i < kCrowd; ++i) crowd.push_back(std::make_unique<RawConnection>(host_->Port()));
  for (auto &raw : crowd) raw->Send("GET /nothing HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
  int answered = 0;
  for (auto &raw : crowd) answered += RawStatus(raw->ReadAll(20000)) == 404 ? 1 : 0;
  EXPECT_EQ(answered, kCrowd);
}

// One client address keeps only so many checkouts open; completing one frees its place.
TEST_F(TallyHostHostile, OpenCheckoutsPerAddressAreBounded) {
  start({"--open-carts-per-address", "2"});
  const auto checkout = [this] {
    return HttpPost(host_->BaseUrl() + "/Tallystoreserver/GetOrderInfoFwd.asp?MerchantID=" + mid(),
                    FormBody({{"quantity0", "1"}, {"prodcode0", "T1"}, {"prodname0", "Tea"}, {"unitprice0", "4.00"},
                              {"MerchantID", mid()}, {"ProductCount", "1"}, {"Version", "x"}}));
  };
  const HttpReply first = checkout();
  EXPECT_EQ(first.status, 200);
  EXPECT_EQ(checkout().status, 200);
  const HttpReply refused = checkout();
  EXPECT_EQ(refused.status, 429);
  EXPECT_TRUE(refused.body.contains("Too many")) << refused.body.toStdString();
  // Placing the first order frees its place.
  static const QRegularExpression tokenForm("name=\"CartToken\" value=\"([0-9a-f]{32})\"");
  const QString token = tokenForm.match(QString::fromUtf8(first.body)).captured(1);
  const HttpReply placed = HttpPost(host_->BaseUrl() + "/Tallystoreserver/PlaceOrder.asp",
                                    FormBody({{"CartToken", token}, {"CustomerName", "Ann"},
                                              {"CustomerEmail", "ann@example.com"}, {"Address1", "1 Road"},
                                              {"City", "Town"}, {"Country", "Land"}, {"Geography", "1"},
                                              {"PaymentMethod", "4"}}));
  EXPECT_TRUE(placed.body.contains("id=\"ordernumber\"")) << placed.body.toStdString();
  EXPECT_EQ(checkout().status, 200);
  EXPECT_EQ(checkout().status, 429);
}

// A second server on a port that one already listens on is refused, and the first goes on answering.
TEST_F(TallyHostHostile, SecondServerOnAPortInUseIsRefused) {
  start({});
  const QString other = folder_ + "/other.db";
  TallyHostProcess second(other, QString(), {}, QString("127.0.0.1:%1").arg(host_->Port()));
  EXPECT_FALSE(second.Running());
  EXPECT_EQ(second.WaitForExit(10000), 1);
  EXPECT_TRUE(second.Output().contains("address in use")) << second.Output().toStdString();
  const HttpReply r = HttpGet(host_->BaseUrl() + "/nothing");
  EXPECT_EQ(r.status, 404);
  EXPECT_TRUE(host_->Running());
}

} // namespace
