#pragma once
// The programs' client for form posts to the hosting server (libcurl): TallyCustMngmt's order download and
// TallyBrisk's settings upload.
//
// - HTTPS certificates and host names are always verified. Beside the system's authorities one more
//   certificate file (PEM) can be trusted: the setting "TrustedCertificates" next to "servername" in the
//   program's settings (an installation whose server has its own authority, and the tests' TallyHost pair).
// - Only http:// and https:// addresses are accepted; redirections are not followed (a post carrying a
//   password never goes anywhere else); loopback addresses never go through a proxy.
// - Every form field is percent-encoded (TFormEncoding). Extra header lines (such as "CodePage: 65001"), a
//   user agent, a connect time-out and an overall time-out apply to every post; cookies a reply sets are kept
//   for the next post of the same client when switched on.
// - A post blocks its thread; while it waits, the wait hook is called about every 50 ms on that thread (a
//   window repaints there) and Cancel() (from any thread, the hook included) ends it at once. A cancelled
//   client refuses every further post, so a run of posts stops between steps too.
// - The reply's bytes are returned (and handed to the receive hook as they arrive); nothing is written to disk.
#include "TFormEncoding.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

namespace kelvo::net {

enum class TPostOutcome {
  Completed, // the server answered (any HTTP status); the body is its reply
  Failed,    // no reply: no connection, time-out, certificate refused, bad address ...
  Cancelled  // Cancel() was called
};

struct TPostReply {
  TPostOutcome outcome = TPostOutcome::Failed;
  int errorCode = 0;    // libcurl's result code; 0 when the transfer completed
  QString errorText;    // why the post failed or was cancelled, in words; empty when completed
  long httpStatus = 0;  // the HTTP status of a completed post
  QByteArray body;      // the reply's bytes as received

  bool Completed() const { return outcome == TPostOutcome::Completed; }
};

class TFormPostClient {
public:
  static constexpr std::chrono::milliseconds kDefaultConnectTimeout{30000};
  static constexpr std::chrono::milliseconds kDefaultTimeout{180000};

  TFormPostClient();
  ~TFormPostClient();
  TFormPostClient(const TFormPostClient &) = delete;
  TFormPostClient &operator=(const TFormPostClient &) = delete;

  void SetUserAgent(const QString &userAgent);
  // Header lines sent with every post, each "Name: value".
  void SetHeaderLines(const QList<QByteArray> &lines);
  // A certificate file (PEM) trusted beside the system's authorities; empty for the system's only.
  void SetTrustedCertificates(const QString &pemFile);
  QString TrustedCertificates() const { return m_trustedFile; }
  void SetConnectTimeout(std::chrono::milliseconds timeout);
  // The longest a whole post may take.
  void SetTimeout(std::chrono::milliseconds timeout);
  void SetCookiesEnabled(bool enabled);
  // Called on the posting thread about every 50 ms while a post waits.
  void SetWaitHook(std::function<void()> hook);
  // Called on the posting thread with every piece of the reply as it arrives.
  void SetReceiveHook(std::function<void(const QByteArray &)> hook);

  // Posts the fields as an encoded form to `url`. Never throws.
  TPostReply Post(const QString &url, const TFormFields &fields);

  // Ends a running post at once and refuses every later one. Safe from any thread.
  void Cancel();
  bool IsCancelled() const { return m_cancelled.load(); }

  // The "TrustedCertificates" value under a program's settings key (for example
  // "SOFTWARE\Kelvo\CustomerMgt\settings"); empty when not set.
  static QString TrustedCertificatesFromSettings(const QString &settingsKey);
  static constexpr const char *kTrustedCertificatesValue = "TrustedCertificates";

private:
  struct Handles;
  std::unique_ptr<Handles> m_handles;
  QString m_userAgent;
  QList<QByteArray> m_headerLines;
  QString m_trustedFile;
  std::chrono::milliseconds m_connectTimeout = kDefaultConnectTimeout;
  std::chrono::milliseconds m_timeout = kDefaultTimeout;
  bool m_cookies = false;
  std::function<void()> m_waitHook;
  std::function<void(const QByteArray &)> m_receiveHook;
  std::atomic<bool> m_cancelled{false};
};

} // namespace kelvo::net
