#include "THostServer.h"

#include "TCheckout.h"
#include "TCheckoutPages.h"
#include "TFormFields.h"
#include "TMerchantSettings.h"
#include "TOrderXml.h"
#include "TPasswordHash.h"
#include "TSettingsUpload.h"

#include <httplib.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace kelvo::hosting {
namespace {

constexpr qint64 kCartLifetimeSeconds = 24 * 60 * 60;
constexpr int kMaxVerifiedLogins = 1000;
constexpr size_t kWorkerThreads = 64;

QByteArray randomBytes(int n) {
  QByteArray b(n, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char *>(b.data()), n) != 1) throw THostError(QString("no random bytes"));
  return b;
}

THostReply html(int status, const QByteArray &body) { return THostReply{status, "text/html; charset=utf-8", body}; }
THostReply text(const QByteArray &body, int status = 200) { return THostReply{status, "text/plain; charset=utf-8", body}; }

THostReply refused(const QString &message) {
  return html(400, MessagePage("Your order could not be taken", message));
}

const QString kWrongLogin = "Invalid user name or password.";
const QString kWrongLoginHint = "Check the user name and password of your account on the hosting server.";

} // namespace

THostServer::THostServer(THostDatabase &db) : db_(db), cacheKey_(randomBytes(32)) {}

THostServer::~THostServer() = default;

std::optional<qint64> THostServer::Authenticate(const QString &userName, const QString &password) {
  if (userName.isEmpty() || password.isEmpty()) return std::nullopt;
  const auto login = db_.FindLogin(userName);
  if (!login) {
    // Spend about the time of a real check, so a wrong user name looks like a wrong password.
    static const TPasswordHash dummy = TPasswordHash::Make("not a password");
    dummy.Verify(password);
    return std::nullopt;
  }
  const QByteArray pw = password.toUtf8();
  QByteArray digest(EVP_MAX_MD_SIZE, '\0');
  unsigned int len = 0;
  HMAC(EVP_sha256(), cacheKey_.constData(), int(cacheKey_.size()), reinterpret_cast<const unsigned char *>(pw.constData()),
       size_t(pw.size()), reinterpret_cast<unsigned char *>(digest.data()), &len);
  digest.truncate(int(len));
  const QString cacheEntry = QString::number(login->merchantId) + '\n' + login->passwordHash;
  {
    std::lock_guard lock(cacheMutex_);
    const auto it = verified_.constFind(cacheEntry);
    if (it != verified_.constEnd() && it->size() == digest.size() &&
        CRYPTO_memcmp(it->constData(), digest.constData(), size_t(digest.size())) == 0)
      return login->merchantId;
  }
  const auto hash = TPasswordHash::Parse(login->passwordHash);
  if (!hash || !hash->Verify(password)) return std::nullopt;
  std::lock_guard lock(cacheMutex_);
  if (verified_.size() >= kMaxVerifiedLogins) verified_.clear();
  verified_.insert(cacheEntry, digest);
  return login->merchantId;
}

THostReply THostServer::Handle(const QByteArray &method, const QByteArray &target, const QByteArray &body,
                               int codePage) {
  try {
    const qsizetype q = target.indexOf('?');
    const QByteArray path = (q < 0 ? target : target.left(q)).toLower();
    const QByteArray query = q < 0 ? QByteArray() : target.mid(q + 1);
    const bool post = method == "POST";
    const bool known = path == "/tallystoreserver/getorderinfofwd.asp" || path == "/tallystoreserver/placeorder.asp" ||
                       path.startsWith("/app2server/");
    if (known && !post) return text("This address takes form posts only.\r\n", 405);
    if (path == "/tallystoreserver/getorderinfofwd.asp") return checkout(query, body, codePage);
    if (path == QByteArray(kPlaceOrderPath).toLower()) return placeOrder(body);
    if (path == "/app2server/getsingleorder.asp") return getSingleOrder(body, codePage);
    if (path == "/app2server/confirmsingleorder.asp") return confirmSingleOrder(body, codePage);
    for (const QString &script : UploadScripts())
      if (path == "/app2server/" + script.toLower().toUtf8() + ".asp") return upload(script, body, codePage);
    return text("Not found.\r\n", 404);
  } catch (const THostError &e) {
    return text(("The server could not answer: " + e.Text() + "\r\n").toUtf8(), 500);
  } catch (const std::exception &e) {
    return text(QByteArray("The server could not answer: ") + e.what() + "\r\n", 500);
  }
}

THostReply THostServer::checkout(const QByteArray &query, const QByteArray &body, int codePage) {
  const auto address = TFormFields::Parse(query, codePage);
  const auto post = TFormFields::Parse(body, codePage);
  if (!address || !post) return refused("The order form could not be read.");
  QString mid = address->Value("MerchantID").trimmed();
  if (mid.isEmpty()) mid = post->Value("MerchantID").trimmed();
  if (!IsDigitsOnly(mid) || !db_.MerchantExists(mid.toLongLong()))
    return refused("This store is not known to the server.");
  TCart cart;
  try {
    cart = ParseCartPost(*post, mid.toLongLong());
  } catch (const THostError &e) {
    return refused(e.Text());
  }
  if (cart.lines.isEmpty())
    return html(200, MessagePage("Your shopping cart is empty", "There are no products in your shopping cart."));
  cart.token = QString::fromLatin1(randomBytes(16).toHex());
  cart.created = QDateTime::currentDateTime();
  db_.StoreCart(cart);
  const TMerchantSettings settings = TMerchantSettings::Load(db_, cart.merchantId);
  return html(200, CheckoutPage(cart, settings, TFormFields(), {}));
}

THostReply THostServer::placeOrder(const QByteArray &body) {
  // The checkout page is this server's own UTF-8 page.
  const auto form = TFormFields::Parse(body, 65001);
  if (!form) return refused("The checkout form could not be read.");
  const QString token = form->Value("CartToken").trimmed();
  const auto cart = token.size() == 32 ? db_.LoadCart(token) : std::nullopt;
  if (!cart || cart->created.secsTo(QDateTime::currentDateTime()) > kCartLifetimeSeconds)
    return refused("This checkout has expired. Please go back to the shop and check out again.");
  const TMerchantSettings settings = TMerchantSettings::Load(db_, cart->merchantId);
  if (cart->orderNumber) {
    auto placed = db_.Order(*cart->orderNumber);
    if (placed) return html(200, OrderPlacedPage(*placed, settings));
  }
  QStringList errors;
  TOrder order = BuildOrder(*cart, settings, *form, &errors);
  if (!errors.isEmpty()) return html(200, CheckoutPage(*cart, settings, *form, errors));
  try {
    order.orderNumber = db_.PlaceOrder(cart->token, order);
  } catch (const THostError &e) {
    return refused(e.Text());
  }
  return html(200, OrderPlacedPage(order, settings));
}

THostReply THostServer::upload(const QString &script, const QByteArray &body, int codePage) {
  const auto fields = TFormFields::Parse(body, codePage);
  if (!fields) return text(FailureReply("The form could not be read.", "Send the settings again."), 400);
  const auto merchant = Authenticate(fields->Value("username"), fields->Value("password"));
  if (!merchant) return text(FailureReply(kWrongLogin, kWrongLoginHint));
  const QString named = fields->Value("MerchantID").trimmed();
  if (named.isEmpty()) {
    if (script != "UpdateRegistration")
      return text(FailureReply("No merchant ID was sent.",
                               "Send the company information first; its reply gives the merchant ID."));
  } else if (named != QString::number(*merchant)) {
    return text(FailureReply(QString("This login does not belong to merchant %1.").arg(named.left(20)),
                             "Check the merchant ID on the company page."));
  }
  return text(HandleUpload(db_, *merchant, script, *fields));
}

// The order download's requests name a merchant and carry its login; the reply when they do not match.
std::optional<THostReply> THostServer::authenticateOrderRequest(const QByteArray &body, int codePage,
                                                               std::optional<TFormFields> &fields, qint64 &merchant) {
  fields = TFormFields::Parse(body, codePage);
  if (!fields) return text("The request could not be read.\r\n", 400);
  const auto login = Authenticate(fields->Value("username"), fields->Value("password"));
  if (!login) return text(kWrongLogin.toUtf8() + "\r\n");
  const QString named = fields->Value("Merchantid").trimmed();
  if (named != QString::number(*login))
    return text(QString("This login does not belong to merchant %1.\r\n").arg(named.left(20)).toUtf8());
  merchant = *login;
  return std::nullopt;
}

THostReply THostServer::getSingleOrder(const QByteArray &body, int codePage) {
  std::optional<TFormFields> fields;
  qint64 merchant = 0;
  if (auto refusal = authenticateOrderRequest(body, codePage, fields, merchant)) return *refusal;
  qint64 waiting = 0;
  const auto order = db_.NextWaitingOrder(merchant, &waiting);
  return THostReply{200, "text/xml; charset=utf-8", OrderReplyXml(order, waiting)};
}

THostReply THostServer::confirmSingleOrder(const QByteArray &body, int codePage) {
  std::optional<TFormFields> fields;
  qint64 merchant = 0;
  if (auto refusal = authenticateOrderRequest(body, codePage, fields, merchant)) return *refusal;
  const QString id = fields->Value("orderid").trimmed();
  if (!IsDigitsOnly(id)) return text(FailureReply("The order number is missing or not a number."));
  switch (db_.ConfirmOrder(merchant, id.toLongLong())) {
  case TConfirmResult::Confirmed:
  case TConfirmResult::AlreadyConfirmed: return text("Result=OK\r\n");
  case TConfirmResult::NotFound: break;
  }
  return text(FailureReply(QString("Order %1 is not an order of this merchant.").arg(id)));
}

int THostServer::Bind(const QString &host, int port, const QString &certFile, const QString &keyFile) {
  if (!certFile.isEmpty() || !keyFile.isEmpty()) {
    auto ssl = std::make_unique<httplib::SSLServer>(certFile.toLocal8Bit().constData(), keyFile.toLocal8Bit().constData());
    if (!ssl->is_valid())
      throw THostError(QString("The certificate \"%1\" and key \"%2\" could not be loaded.").arg(certFile, keyFile));
    server_ = std::move(ssl);
    secure_ = true;
  } else {
    server_ = std::make_unique<httplib::Server>();
    secure_ = false;
  }
  // One worker per open connection (kept alive between requests); enough for a benchmark's connections.
  server_->new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
  server_->set_payload_max_length(kMaxBodyBytes);
  server_->set_read_timeout(30);
  server_->set_write_timeout(30);
  auto handler = [this](const httplib::Request &req, httplib::Response &res) {
    const int codePage = QByteArray::fromStdString(req.get_header_value("CodePage")).trimmed().toInt();
    const THostReply r = Handle(QByteArray::fromStdString(req.method), QByteArray::fromStdString(req.target),
                                QByteArray::fromStdString(req.body), codePage);
    res.status = r.status;
    res.set_content(r.body.toStdString(), r.contentType.toStdString());
  };
  server_->Get(".*", handler);
  // Posts are read through a content reader, so the body limit is ours and no form is parsed twice.
  server_->Post(".*", [this](const httplib::Request &req, httplib::Response &res,
                             const httplib::ContentReader &reader) {
    if (req.is_multipart_form_data()) {
      res.status = 415;
      res.set_content("Form posts must be application/x-www-form-urlencoded.\r\n", "text/plain; charset=utf-8");
      return;
    }
    QByteArray body;
    bool tooLarge = false;
    reader([&](const char *data, size_t length) {
      if (size_t(body.size()) + length > kMaxBodyBytes) {
        tooLarge = true;
        return false;
      }
      body.append(data, qsizetype(length));
      return true;
    });
    if (tooLarge) {
      res.status = 413;
      res.set_content("The request is too large.\r\n", "text/plain; charset=utf-8");
      return;
    }
    const int codePage = QByteArray::fromStdString(req.get_header_value("CodePage")).trimmed().toInt();
    const THostReply r = Handle("POST", QByteArray::fromStdString(req.target), body, codePage);
    res.status = r.status;
    res.set_content(r.body.toStdString(), r.contentType.toStdString());
  });
  server_->set_keep_alive_max_count(1000);
  // Header and body go out in separate writes; without this, small replies wait for the peer's delayed ACK.
  server_->set_tcp_nodelay(true);
  server_->set_error_handler([](const httplib::Request &, httplib::Response &res) {
    if (res.body.empty()) {
      res.set_content(res.status == 413 ? "The request is too large.\r\n" : "The request could not be read.\r\n",
                      "text/plain; charset=utf-8");
    }
  });
  int bound = port;
  if (port == 0) {
    bound = server_->bind_to_any_port(host.toStdString());
    if (bound <= 0) bound = -1;
  } else if (!server_->bind_to_port(host.toStdString(), port)) {
    bound = -1;
  }
  if (bound < 0) throw THostError(QString("Cannot listen on %1:%2.").arg(host).arg(port));
  return bound;
}

bool THostServer::Run() { return server_ && server_->listen_after_bind(); }

void THostServer::Stop() {
  if (server_) server_->stop();
}

} // namespace kelvo::hosting
