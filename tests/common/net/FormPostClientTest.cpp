// The form-post client against real peers on loopback: TallyHost over HTTPS with its self-made certificate,
// and the scripted peer where the test must see what was sent or shape the reply.
#include "RegistryStore.h"
#include "ScriptedPeer.h"
#include "TFormPostClient.h"
#include "THostingServer.h"
#include "TallyHostProcess.h"
#include "TestEnvironment.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <chrono>
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <thread>

using namespace kelvo::net;
using namespace kelvo::test;
using namespace std::chrono_literals;

namespace {

// Spaces become '+', reserved characters become upper-case %XX, and the third case's characters
// pass through unchanged. Control characters and '~' are encoded too. Non-ASCII text is encoded
// byte by byte from its UTF-8 form.
TEST(FormEncoding, EveryFieldIsPercentEncoded) {
  const std::pair<const char *, const char *> cases[] = {
      {"Tea & Coffee", "Tea+%26+Coffee"},
      {"a=b+c%d/e:f", "a%3Db%2Bc%25d%2Fe%3Af"},
      {"!$'()*-.@_AZaz09", "!$'()*-.@_AZaz09"},
      {"line\r\nnext\t", "line%0D%0Anext%09"},
      {"caf\xC3\xA9 \xE7\x8E\x8B", "caf%C3%A9+%E7%8E%8B"},
      {"~#?[]\"<>", "%7E%23%3F%5B%5D%22%3C%3E"},
      {"", ""},
  };
  for (const auto &[plain, encoded] : cases) EXPECT_EQ(EncodeFormText(QString::fromUtf8(plain)), QByteArray(encoded)) << plain;

  // Field order and duplicates are kept: the second "username" stays a separate, last pair. An
  // empty value gives "empty=", and '*' is left as it is. Decoding gives back the same list,
  // duplicate included.
  const TFormFields fields = {{"username", "ann lee"}, {"password", "p&w=1"}, {"Version", "tallybrisk*4.2*1028"},
                              {"empty", ""}, {"username", "second"}};
  const QByteArray body = EncodeFormFields(fields);
  EXPECT_EQ(body, "username=ann+lee&password=p%26w%3D1&Version=tallybrisk*4.2*1028&empty=&username=second");
  EXPECT_EQ(DecodeFormFields(body), fields);
  EXPECT_EQ(EncodeFormFields({}), QByteArray());
  EXPECT_EQ(CodePageHeaderLine(), "CodePage: 65001");
}

// TallyHost over HTTPS with a merchant whose password needs every kind of encoding.
class FormPostOverHttps : public ::testing::Test {
protected:
  // One certificate, one merchant and one host process serve every test in the suite. The merchant
  // is written to the database before the host starts on it. Failures are asserted in SetUp
  // instead, so each test reports them.
  static void SetUpTestSuite() {
    folder_ = new QString(MakeTempFolder("netclient"));
    ca_ = new QString(TallyHostProcess::MakeCertificate(*folder_));
    merchant_ = TallyHostProcess::AddMerchant(*folder_ + "/host.db", "ann", kPassword);
    host_ = new TallyHostProcess(*folder_ + "/host.db", *folder_);
  }
  // The objects are released in the reverse order of their creation.
  static void TearDownTestSuite() {
    delete host_;
    delete ca_;
    delete folder_;
  }
  void SetUp() override {
    ASSERT_FALSE(ca_->isEmpty());
    ASSERT_GT(merchant_, 0);
    ASSERT_TRUE(host_->Running()) << host_->Output().toStdString();
  }
  // These are the fields of a single-order fetch; only the password changes between posts.
  static TFormFields fetchFields(const QString &password) {
    return {{"Merchantid", QString::number(merchant_)}, {"username", "ann"}, {"password", password},
            {"Version", VersionText()}};
  }
  static QString fetchUrl() { return host_->BaseUrl() + kGetSingleOrderPath; }

  // The password holds '&', space, '=', '+', '%' and '/', each of which must be percent-encoded to
  // arrive intact.
  static constexpr const char *kPassword = "s3cret& pw=+%/";
  static QString *folder_, *ca_;
  static qint64 merchant_;
  static TallyHostProcess *host_;
};
QString *FormPostOverHttps::folder_ = nullptr;
QString *FormPostOverHttps::ca_ = nullptr;
qint64 FormPostOverHttps::merchant_ = 0;
TallyHostProcess *FormPostOverHttps::host_ = nullptr;

TEST_F(FormPostOverHttps, PostsTheFormAndReturnsTheReplyBytes) {
  TFormPostClient client;
  client.SetTrustedCertificates(*ca_);
  client.SetUserAgent("Tallyshop Professional 3.00");
  client.SetHeaderLines({CodePageHeaderLine()});
  QByteArray pieces;
  // The hook's pieces are joined here. Their equality with reply.body shows the hook saw every
  // received byte, in order.
  client.SetReceiveHook([&pieces](const QByteArray &piece) { pieces += piece; });

  TPostReply reply = client.Post(fetchUrl(), fetchFields(kPassword));
  ASSERT_TRUE(reply.Completed()) << reply.errorText.toStdString();
  EXPECT_EQ(reply.errorCode, 0);
  EXPECT_EQ(reply.httpStatus, 200);
  EXPECT_TRUE(reply.body.contains("<ordersleft>0</ordersleft>")) << reply.body.toStdString();
  EXPECT_EQ(pieces, reply.body);

  // The same client posts again; a wrong password is the server's plain-text answer, not a failure.
  reply = client.Post(fetchUrl(), fetchFields("s3cret& pw=+"));
  ASSERT_TRUE(reply.Completed());
  EXPECT_EQ(reply.body.trimmed(), "Invalid user name or password.");
}

TEST_F(FormPostOverHttps, UnknownCertificatesAreRefused) {
  const QString otherFolder = MakeTempFolder("otherpair");
  const QString otherCa = TallyHostProcess::MakeCertificate(otherFolder);
  ASSERT_FALSE(otherCa.isEmpty());
  struct Case {
    const char *name;
    QString trusted;
    int code;
  };
  // An empty trust setting leaves only the system authorities, and a certificate made in another
  // folder is not the host's signer; both fail verification. A missing file fails with a different
  // code, before the peer is judged.
  const Case cases[] = {
      {"system authorities only", QString(), CURLE_PEER_FAILED_VERIFICATION},
      {"another self-made pair", otherCa, CURLE_PEER_FAILED_VERIFICATION},
      {"missing certificate file", otherFolder + "/none.crt", CURLE_SSL_CACERT_BADFILE},
  };
  for (const Case &c : cases) {
    TFormPostClient client;
    client.SetTrustedCertificates(c.trusted);
    const TPostReply reply = client.Post(fetchUrl(), fetchFields(kPassword));
    EXPECT_EQ(reply.outcome, TPostOutcome::Failed) << c.name;
    EXPECT_EQ(reply.errorCode, c.code) << c.name << ": " << reply.errorText.toStdString();
    EXPECT_FALSE(reply.errorText.isEmpty()) << c.name;
    EXPECT_TRUE(reply.body.isEmpty()) << c.name;
  }
  // The host name is checked too: the certificate names 127.0.0.1 and localhost, not this address.
  TFormPostClient client;
  client.SetTrustedCertificates(*ca_);
  // The port is the part of HostAndPort after ':'. The trusted certificate is right, so only the
  // host-name check can fail; the test therefore asserts only a non-zero code.
  const QString port = host_->HostAndPort().section(':', 1);
  const TPostReply reply = client.Post("https://127.0.0.2:" + port + kGetSingleOrderPath, fetchFields(kPassword));
  EXPECT_EQ(reply.outcome, TPostOutcome::Failed);
  EXPECT_NE(reply.errorCode, 0);
}

// Nothing is stored at first, so the result is empty. A stored value has its surrounding spaces
// trimmed, and it is read only under the key asked for. It is deleted afterwards so later tests
// start with nothing stored.
TEST(FormPostClient, TrustedCertificatesComeFromTheProgramsSettings) {
  EXPECT_EQ(TFormPostClient::TrustedCertificatesFromSettings(kCustomerMgtSettingsKey), QString());
  ASSERT_TRUE(WriteRegistryValue(TRegistryRoot::CurrentUser, kCustomerMgtSettingsKey, "TrustedCertificates",
                                 TRegistryValueType::Text, " /etc/kelvo/host.pem "));
  EXPECT_EQ(TFormPostClient::TrustedCertificatesFromSettings(kCustomerMgtSettingsKey), "/etc/kelvo/host.pem");
  EXPECT_EQ(TFormPostClient::TrustedCertificatesFromSettings(kTallyBriskSettingsKey), QString());
  DeleteRegistryValue(TRegistryRoot::CurrentUser, kCustomerMgtSettingsKey, "TrustedCertificates");
}

class FormPostToScriptedPeer : public ::testing::Test {
protected:
  // Each test gets a fresh folder, certificate and peer, so the peer's request record holds only
  // that test's posts.
  void SetUp() override {
    folder_ = MakeTempFolder("scripted");
    ca_ = TallyHostProcess::MakeCertificate(folder_);
    ASSERT_FALSE(ca_.isEmpty());
    peer_ = std::make_unique<ScriptedPeer>(folder_);
    ASSERT_TRUE(peer_->Running());
    client_.SetTrustedCertificates(ca_);
  }
  QString url(const QString &path = "/echo") const { return peer_->BaseUrl() + path; }

  QString folder_, ca_;
  std::unique_ptr<ScriptedPeer> peer_;
  TFormPostClient client_;
};

TEST_F(FormPostToScriptedPeer, SendsHeaderLinesUserAgentAndTheEncodedForm) {
  // The peer answers posts to "/echo" with this body.
  peer_->SetReplies("/echo", {{"Result=OK\r\n"}});
  client_.SetUserAgent("Tallyshop Professional 3.00");
  client_.SetHeaderLines({CodePageHeaderLine(), "X-Extra: yes"});
  const TFormFields fields = {{"Merchantid", "1001"}, {"username", QString::fromUtf8("\xE7\x8E\x8B")},
                              {"password", "a&b c"}, {"orderid", "17"}};
  const TPostReply reply = client_.Post(url(), fields);
  ASSERT_TRUE(reply.Completed()) << reply.errorText.toStdString();
  EXPECT_EQ(reply.body, "Result=OK\r\n");

  const QList<RecordedRequest> sent = peer_->Requests();
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0].method, "POST");
  // Header names are looked up in lower case. Content-Type is expected even though the test never
  // sets it, so the client adds it itself.
  EXPECT_EQ(sent[0].headers.value("codepage"), "65001");
  EXPECT_EQ(sent[0].headers.value("x-extra"), "yes");
  EXPECT_EQ(sent[0].headers.value("user-agent"), "Tallyshop Professional 3.00");
  EXPECT_EQ(sent[0].headers.value("content-type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(sent[0].body, "Merchantid=1001&username=%E7%8E%8B&password=a%26b+c&orderid=17");
  EXPECT_EQ(DecodeFormFields(sent[0].body), fields);
}

// The first reply sets a cookie. With cookies switched on, the second post sends back only
// "session=abc", without the Path attribute. The second client never switches them on and sends no
// cookie on its second post.
TEST_F(FormPostToScriptedPeer, CookiesAreKeptOnlyWhenSwitchedOn) {
  ScriptedReply setCookie{"first"};
  setCookie.headers["Set-Cookie"] = "session=abc; Path=/";
  peer_->SetReplies("/echo", {setCookie, {"second"}});
  client_.SetCookiesEnabled(true);
  ASSERT_TRUE(client_.Post(url(), {}).Completed());
  ASSERT_TRUE(client_.Post(url(), {}).Completed());

  TFormPostClient plain;
  plain.SetTrustedCertificates(ca_);
  peer_->SetReplies("/plain", {setCookie});
  ASSERT_TRUE(plain.Post(url("/plain"), {}).Completed());
  ASSERT_TRUE(plain.Post(url("/plain"), {}).Completed());

  const QList<RecordedRequest> sent = peer_->Requests();
  ASSERT_EQ(sent.size(), 4);
  EXPECT_FALSE(sent[0].headers.contains("cookie"));
  EXPECT_EQ(sent[1].headers.value("cookie"), "session=abc");
  EXPECT_FALSE(sent[3].headers.contains("cookie"));
}

// The 302 comes back as it is, and "/elsewhere" is never requested: the record holds just two
// posts, the second to "/broken". A 500 is still a completed post, and its body is kept.
TEST_F(FormPostToScriptedPeer, RedirectionsAreNotFollowedAndStatusesAreReturned) {
  ScriptedReply moved{"moved", 302};
  moved.headers["Location"] = "/elsewhere";
  peer_->SetReplies("/echo", {moved});
  peer_->SetReplies("/elsewhere", {{"elsewhere"}});
  peer_->SetReplies("/broken", {{"Internal trouble", 500}});

  TPostReply reply = client_.Post(url(), {{"password", "secret"}});
  ASSERT_TRUE(reply.Completed());
  EXPECT_EQ(reply.httpStatus, 302);
  reply = client_.Post(url("/broken"), {});
  ASSERT_TRUE(reply.Completed());
  EXPECT_EQ(reply.httpStatus, 500);
  EXPECT_EQ(reply.body, "Internal trouble");
  const QList<RecordedRequest> sent = peer_->Requests();
  ASSERT_EQ(sent.size(), 2);
  EXPECT_EQ(sent[1].path, "/broken");
}

TEST_F(FormPostToScriptedPeer, CancelEndsTheWaitingPostAndEveryLaterOne) {
  peer_->SetReplies("/slow", {{"late", 200, 20.0}});
  int waits = 0;
  // The hook runs while the post waits. Cancelling on its fourth call ends the post long before
  // the slow reply is sent.
  client_.SetWaitHook([&] {
    if (++waits == 4) client_.Cancel();
  });
  QElapsedTimer timer;
  timer.start();
  TPostReply reply = client_.Post(url("/slow"), {});
  EXPECT_EQ(reply.outcome, TPostOutcome::Cancelled);
  EXPECT_EQ(waits, 4);
  EXPECT_LT(timer.elapsed(), 10000);
  EXPECT_FALSE(reply.errorText.isEmpty());

  // Between steps: the next post is refused without being sent. (The cancelled post may reach the peer's
  // record only now, so the record is looked at for the refused post's address alone.)
  reply = client_.Post(url("/echo"), {});
  EXPECT_EQ(reply.outcome, TPostOutcome::Cancelled);
  for (const RecordedRequest &request : peer_->Requests()) EXPECT_NE(request.path, "/echo");
}

TEST_F(FormPostToScriptedPeer, CancelFromAnotherThread) {
  peer_->SetReplies("/slow", {{"late", 200, 20.0}});
  // Cancel is called from this thread while Post blocks the test thread. The thread is joined
  // before the checks so it has finished.
  std::thread canceller([this] {
    std::this_thread::sleep_for(300ms);
    client_.Cancel();
  });
  QElapsedTimer timer;
  timer.start();
  const TPostReply reply = client_.Post(url("/slow"), {});
  canceller.join();
  EXPECT_EQ(reply.outcome, TPostOutcome::Cancelled);
  EXPECT_LT(timer.elapsed(), 10000);
}

TEST_F(FormPostToScriptedPeer, TimeOutsBadAddressesAndRefusedConnections) {
  peer_->SetReplies("/slow", {{"late", 200, 10.0}});
  // A 700 ms limit is shorter than the scripted delay, so the post fails with
  // CURLE_OPERATION_TIMEDOUT.
  client_.SetTimeout(700ms);
  TPostReply reply = client_.Post(url("/slow"), {});
  EXPECT_EQ(reply.outcome, TPostOutcome::Failed);
  EXPECT_EQ(reply.errorCode, CURLE_OPERATION_TIMEDOUT) << reply.errorText.toStdString();

  // A port nobody listens on: bind one, note it, close it.
  QTcpServer probe;
  // Port 0 lets the system pick a free port, which is noted and then closed.
  ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
  const quint16 closedPort = probe.serverPort();
  probe.close();

  const std::pair<QString, int> cases[] = {
      {"ftp://127.0.0.1/file", CURLE_UNSUPPORTED_PROTOCOL},
      {"file:///etc/passwd", CURLE_UNSUPPORTED_PROTOCOL},
      {"https://127.0.0.1:" + QString::number(closedPort) + "/x", CURLE_COULDNT_CONNECT},
  };
  TFormPostClient fresh;
  for (const auto &[address, code] : cases) {
    reply = fresh.Post(address, {{"a", "b"}});
    EXPECT_EQ(reply.outcome, TPostOutcome::Failed) << address.toStdString();
    EXPECT_EQ(reply.errorCode, code) << address.toStdString() << ": " << reply.errorText.toStdString();
    EXPECT_FALSE(reply.errorText.isEmpty());
  }
}

} // namespace
