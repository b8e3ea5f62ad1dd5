/*
 * Runs a blocking form post on one reused libcurl easy handle driven through a multi handle, so
 * the posting thread wakes at least every 50 ms to call the wait hook and notice Cancel. Setters
 * only store options; Post applies them all to the easy handle each time and points the write
 * callback at the reply being filled. It then loops perform, message read and poll until the
 * transfer ends or a cancel is seen, and detaches the per-call buffers. The cancel flag is never
 * reset, so once it is set every later Post is refused.
 */
#include "TFormPostClient.h"

#include "RegistryStore.h"

#include <QCoreApplication>
#include <QFile>
#include <curl/curl.h>
#include <mutex>

namespace kelvo::net {
namespace {

void initialiseCurl() {
  static std::once_flag once;
  // Global initialisation must run before the first easy handle is made; call_once runs it a
  // single time even when clients are built on several threads.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The poll interval of a waiting post: how often the wait hook runs and a cancel is noticed at the latest.
constexpr int kPollMilliseconds = 50;

} // namespace

struct TFormPostClient::Handles {
  CURL *easy = nullptr;
  CURLM *multi = nullptr;
  QByteArray *body = nullptr; // the reply being collected
  const std::function<void(const QByteArray &)> *receiveHook = nullptr;

  // Appends each piece to the reply being filled and hands it to the receive hook. Returning the
  // full size tells libcurl every byte was taken; any other value would abort the transfer.
  static size_t collect(char *data, size_t size, size_t count, void *user) {
    auto *self = static_cast<Handles *>(user);
    const QByteArray piece(data, qsizetype(size * count));
    self->body->append(piece);
    if (*self->receiveHook) (*self->receiveHook)(piece);
    return size * count;
  }
};

TFormPostClient::TFormPostClient() : m_handles(std::make_unique<Handles>()) {
  initialiseCurl();
  m_handles->easy = curl_easy_init();
  m_handles->multi = curl_multi_init();
}

TFormPostClient::~TFormPostClient() {
  if (m_handles->easy) curl_easy_cleanup(m_handles->easy);
  if (m_handles->multi) curl_multi_cleanup(m_handles->multi);
}

void TFormPostClient::SetUserAgent(const QString &userAgent) { m_userAgent = userAgent; }
void TFormPostClient::SetHeaderLines(const QList<QByteArray> &lines) { m_headerLines = lines; }
void TFormPostClient::SetTrustedCertificates(const QString &pemFile) { m_trustedFile = pemFile; }
void TFormPostClient::SetConnectTimeout(std::chrono::milliseconds timeout) { m_connectTimeout = timeout; }
void TFormPostClient::SetTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }
void TFormPostClient::SetWaitHook(std::function<void()> hook) { m_waitHook = std::move(hook); }
void TFormPostClient::SetReceiveHook(std::function<void(const QByteArray &)> hook) { m_receiveHook = std::move(hook); }

void TFormPostClient::SetCookiesEnabled(bool enabled) {
  m_cookies = enabled;
  if (!m_handles->easy) return;
  // An empty cookie file switches on the cookie engine without reading a file. Because the easy
  // handle is reused, cookies persist between posts until cookies are switched off, which erases
  // them all.
  if (enabled) curl_easy_setopt(m_handles->easy, CURLOPT_COOKIEFILE, ""); // the cookie engine, in memory only
  else curl_easy_setopt(m_handles->easy, CURLOPT_COOKIELIST, "ALL");
}

void TFormPostClient::Cancel() {
  m_cancelled.store(true);
  // Wakes a curl_multi_poll in progress, so the post sees the flag at once rather than after the
  // poll interval.
  if (m_handles->multi) curl_multi_wakeup(m_handles->multi);
}

QString TFormPostClient::TrustedCertificatesFromSettings(const QString &settingsKey) {
  return ReadRegistryValue(TRegistryRoot::CurrentUser, settingsKey, kTrustedCertificatesValue,
                           TRegistryValueType::Text, QString())
      .toString()
      .trimmed();
}

TPostReply TFormPostClient::Post(const QString &url, const TFormFields &fields) {
  TPostReply reply;
  auto fail = [&reply](int code, const QString &text) {
    reply.outcome = TPostOutcome::Failed;
    reply.errorCode = code;
    reply.errorText = text;
    return reply;
  };
  if (m_cancelled.load()) {
    reply.outcome = TPostOutcome::Cancelled;
    reply.errorCode = CURLE_ABORTED_BY_CALLBACK;
    reply.errorText = QCoreApplication::translate("kelvo::net::TFormPostClient", "The transfer was cancelled.");
    return reply;
  }
  CURL *easy = m_handles->easy;
  CURLM *multi = m_handles->multi;
  // A handle that failed to initialise in the constructor makes every post fail here.
  if (!easy || !multi) return fail(CURLE_FAILED_INIT, QCoreApplication::translate("kelvo::net::TFormPostClient", "The Internet functions could not be started."));
  const QString lower = url.trimmed().toLower();
  if (!lower.startsWith("https://") && !lower.startsWith("http://"))
    return fail(CURLE_UNSUPPORTED_PROTOCOL, QCoreApplication::translate("kelvo::net::TFormPostClient", "The address '%1' is not an http or https address.").arg(url));

  // The authorities trusted: the system's bundle, plus the configured certificate file.
  QByteArray authorities;
  if (!m_trustedFile.isEmpty()) {
    QFile extra(m_trustedFile);
    if (!extra.open(QIODevice::ReadOnly))
      return fail(CURLE_SSL_CACERT_BADFILE,
                  QCoreApplication::translate("kelvo::net::TFormPostClient", "The trusted certificate file '%1' could not be read.").arg(m_trustedFile));
    // The blob set below replaces the bundle libcurl would otherwise read, so the default bundle's
    // contents are copied in before the extra file. If that bundle cannot be read, only the extra
    // file's certificates are in the blob.
    char *systemBundle = nullptr;
    curl_easy_getinfo(easy, CURLINFO_CAINFO, &systemBundle);
    if (systemBundle) {
      QFile bundle(QString::fromLocal8Bit(systemBundle));
      if (bundle.open(QIODevice::ReadOnly)) authorities = bundle.readAll() + '\n';
    }
    authorities += extra.readAll();
  }

  const QByteArray urlBytes = url.trimmed().toUtf8();
  const QByteArray body = EncodeFormFields(fields);
  const QByteArray agent = m_userAgent.toUtf8();
  char errorBuffer[CURL_ERROR_SIZE] = {0};

  curl_slist *headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
  headers = curl_slist_append(headers, "Cache-Control: no-cache");
  // An empty Expect header keeps libcurl from sending "Expect: 100-continue" and waiting for the
  // server before sending the body.
  headers = curl_slist_append(headers, "Expect:");
  for (const QByteArray &line : m_headerLines) headers = curl_slist_append(headers, line.constData());

  curl_easy_setopt(easy, CURLOPT_URL, urlBytes.constData());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_POST, 1L);
  // The size is set before COPYPOSTFIELDS so libcurl copies exactly that many bytes. Because
  // libcurl keeps its own copy, the local body may go out of scope.
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
  curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.constData());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, agent.isEmpty() ? nullptr : agent.constData());
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!authorities.isEmpty()) {
    curl_blob blob{authorities.data(), size_t(authorities.size()), CURL_BLOB_COPY};
    curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
  } else {
    // Clears a blob left by an earlier post, so a client whose trusted file was cleared uses the
    // system's authorities again.
    curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, nullptr);
  }
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(m_connectTimeout.count()));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(m_timeout.count()));
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Handles::collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, m_handles.get());
  // These pointers are valid only during this call; collect writes through them.
  m_handles->body = &reply.body;
  m_handles->receiveHook = &m_receiveHook;

  CURLcode result = CURLE_OK;
  bool finished = false;
  curl_multi_add_handle(multi, easy);
  while (!m_cancelled.load()) {
    int running = 0;
    if (curl_multi_perform(multi, &running) != CURLM_OK) {
      result = CURLE_FAILED_INIT;
      finished = true;
      break;
    }
    int queued = 0;
    while (CURLMsg *msg = curl_multi_info_read(multi, &queued)) {
      if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy) {
        result = msg->data.result;
        finished = true;
      }
    }
    if (finished || running == 0) {
      finished = true;
      break;
    }
    if (m_waitHook) m_waitHook();
    // Checked after the wait hook, so a Cancel made from inside the hook ends the post before the
    // next poll.
    if (m_cancelled.load()) break;
    curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
  }
  curl_multi_remove_handle(multi, easy);
  // The error buffer and header list live only in this call, so the handle's references to them
  // are cleared before the list is freed and before returning.
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, nullptr);
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, nullptr);
  curl_slist_free_all(headers);
  m_handles->body = nullptr;

  // Only leaving the loop because of the cancel flag leaves finished false.
  if (!finished) {
    reply.outcome = TPostOutcome::Cancelled;
    reply.errorCode = CURLE_ABORTED_BY_CALLBACK;
    reply.errorText = QCoreApplication::translate("kelvo::net::TFormPostClient", "The transfer was cancelled.");
    return reply;
  }
  if (result != CURLE_OK) {
    QString text = QString::fromUtf8(curl_easy_strerror(result));
    const QString detail = QString::fromUtf8(errorBuffer).trimmed();
    // The error buffer's detail is appended only when it adds something to the generic text for
    // the code.
    if (!detail.isEmpty() && detail != text) text += " (" + detail + ")";
    return fail(int(result), text);
  }
  // Any HTTP status counts as completed; judging the status is left to the caller.
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &reply.httpStatus);
  reply.outcome = TPostOutcome::Completed;
  return reply;
}

} // namespace kelvo::net
