/*
 * Routes each whole request by its lower-cased path to the checkout, order placing, settings
 * uploads, order download and confirmation, or the served site's files, and turns any exception
 * into a 500 reply. Logins are checked through Authenticate, which keeps keyed digests of verified
 * passwords under a random key made in the constructor, so the constructor must finish before any
 * request is handled. Merchant settings are loaded through merchantSettings and kept with the
 * database's settings generation; a kept copy is used only while that generation is unchanged.
 * Checkout and order placing take a write intent first, and the order download reads inside one
 * read view.
 */
#include "THostServer.h"

#include "TCheckout.h"
#include "TCheckoutPages.h"
#include "TFormFields.h"
#include "TMerchantSettings.h"
#include "TOrderXml.h"
#include "TPasswordHash.h"
#include "TSettingsUpload.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/core_names.h>
#include <openssl/params.h>
#include <openssl/rand.h>

namespace kelvo::hosting {
namespace {

// When a cache reaches its bound it is emptied whole rather than trimmed entry by entry.
constexpr int kMaxVerifiedLogins = 1000;
constexpr qsizetype kMaxKeptSettings = 10000;

// Failing to get random bytes throws instead of returning a buffer of zeros.
QByteArray randomBytes(int n) {
  QByteArray b(n, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char *>(b.data()), n) != 1) throw THostError(QString("no random bytes"));
  return b;
}

// The content types are made once and shared by the replies.
THostReply html(int status, const QByteArray &body) {
  static const QByteArray type = "text/html; charset=utf-8";
  return THostReply{status, type, body};
}
THostReply text(const QByteArray &body, int status = 200) {
  static const QByteArray type = "text/plain; charset=utf-8";
  return THostReply{status, type, body};
}


// The same text answers an unknown user name and a wrong password, so the reply does not tell
// which was wrong.
const QString kWrongLogin = "Invalid user name or password.";
const QString kWrongLoginHint = "Check the user name and password of your account on the hosting server.";

} // namespace

// The listener hands each request to Handle. The 32-byte key exists only in this process's memory,
// so digests kept by one run never match another's. The fetched MAC is freed once the context has
// been made from it; the keyed context is made once here and duplicated for each digest.
THostServer::THostServer(THostDatabase &db, const THttpLimits &limits)
    : db_(db), listener_([this](THostRequest &&request) { return Handle(request); }, limits) {
  const QByteArray key = randomBytes(32);
  EVP_MAC *mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
  loginMac_ = mac ? EVP_MAC_CTX_new(mac) : nullptr;
  EVP_MAC_free(mac);
  // A writable array, since the parameter builder takes a non-const string; length 0 lets it
  // measure the string.
  char digestName[] = "SHA256";
  const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digestName, 0),
                               OSSL_PARAM_construct_end()};
  if (!loginMac_ ||
      EVP_MAC_init(loginMac_, reinterpret_cast<const unsigned char *>(key.constData()), size_t(key.size()), params) != 1)
    throw THostError(QString("The server's login check could not be set up."));
}

void THostServer::ServeSite(const QString &folder) { site_.emplace(folder); }

QString THostServer::shopAddress(const TMerchantSettings *settings) const {
  if (settings && !settings->mainUrl.isEmpty()) return settings->mainUrl;
  return site_ ? QStringLiteral("/") : QString();
}

THostReply THostServer::refused(const QString &message, const TMerchantSettings *settings) const {
  return html(400, MessagePage("Your order could not be taken", message, shopAddress(settings)));
}

THostServer::~THostServer() {
  EVP_MAC_CTX_free(loginMac_);
}

// A keyed digest (HMAC-SHA-256 under a per-process random key) of a password that was verified; the keyed
// state is made once and copied for each digest.
QByteArray THostServer::loginDigest(const QString &password) const {
  const QByteArray pw = password.toUtf8();
  // The buffer is sized for the largest digest and cut to the length the MAC reports, 32 bytes for
  // SHA-256.
  QByteArray digest(EVP_MAX_MD_SIZE, '\0');
  size_t len = 0;
  EVP_MAC_CTX *ctx = EVP_MAC_CTX_dup(loginMac_);
  if (!ctx || EVP_MAC_update(ctx, reinterpret_cast<const unsigned char *>(pw.constData()), size_t(pw.size())) != 1 ||
      EVP_MAC_final(ctx, reinterpret_cast<unsigned char *>(digest.data()), &len, size_t(digest.size())) != 1) {
    EVP_MAC_CTX_free(ctx);
    throw THostError(QString("The login could not be checked."));
  }
  EVP_MAC_CTX_free(ctx);
  digest.truncate(qsizetype(len));
  return digest;
}

std::optional<qint64> THostServer::Authenticate(const QString &userName, const QString &password) {
  // Empty names or passwords fail before any database read.
  if (userName.isEmpty() || password.isEmpty()) return std::nullopt;
  const auto login = db_.FindLogin(userName);
  if (!login) {
    // Spend about the time of a real check, so a wrong user name looks like a wrong password.
    static const TPasswordHash dummy = TPasswordHash::Make("not a password");
    dummy.Verify(password);
    return std::nullopt;
  }
  const QByteArray digest = loginDigest(password);
  // Keyed by merchant and stored hash together: once the stored hash changes, older entries no
  // longer match and the slow check runs again.
  const QString cacheEntry = QString::number(login->merchantId) + '\n' + login->passwordHash;
  {
    std::lock_guard lock(cacheMutex_);
    const auto it = verified_.constFind(cacheEntry);
    // Sizes are compared first so that CRYPTO_memcmp, which takes the same time whatever the
    // bytes, reads equal lengths.
    if (it != verified_.constEnd() && it->size() == digest.size() &&
        CRYPTO_memcmp(it->constData(), digest.constData(), size_t(digest.size())) == 0)
      return login->merchantId;
  }
  // A stored hash that cannot be parsed fails the login like a wrong password.
  const auto hash = TPasswordHash::Parse(login->passwordHash);
  if (!hash || !hash->Verify(password)) return std::nullopt;
  std::lock_guard lock(cacheMutex_);
  // At 1000 entries the cache is cleared, then this login is inserted, leaving one entry.
  if (verified_.size() >= kMaxVerifiedLogins) verified_.clear();
  verified_.insert(cacheEntry, digest);
  return login->merchantId;
}

THostReply THostServer::Handle(const THostRequest &request) {
  const QByteArray &method = request.method;
  const QByteArray &target = request.target;
  const QByteArray &body = request.body;
  const int codePage = request.codePage;
  try {
    // Only the path is lower-cased; "/App2Server/GetSingleOrder.asp?a=B" gives path
    // "/app2server/getsingleorder.asp" and query "a=B".
    const qsizetype q = target.indexOf('?');
    const QByteArray path = (q < 0 ? target : target.left(q)).toLower();
    const QByteArray query = q < 0 ? QByteArray() : target.mid(q + 1);
    const bool post = method == "POST";
    // Every address under /app2server/ counts as known, so an unknown script name there gets 404
    // and is never looked up in the site.
    const bool known = path == "/tallystoreserver/getorderinfofwd.asp" || path == "/tallystoreserver/placeorder.asp" ||
                       path.startsWith("/app2server/");
    if (known && !post) return text("This address takes form posts only.\r\n", 405);
    if (path == "/tallystoreserver/getorderinfofwd.asp") return checkout(query, body, codePage, request.client);
    static const QByteArray placeOrderPath = QByteArray(kPlaceOrderPath).toLower();
    if (path == placeOrderPath) return placeOrder(body);
    if (path == "/app2server/getsingleorder.asp") return getSingleOrder(body, codePage);
    if (path == "/app2server/confirmsingleorder.asp") return confirmSingleOrder(body, codePage);
    for (const QString &script : UploadScripts())
      if (path == "/app2server/" + script.toLower().toUtf8() + ".asp") return upload(script, body, codePage);
    // The site gets the path with its case as sent.
    if (site_ && !known) return siteFile(method, q < 0 ? target : target.left(q));
    return text("Not found.\r\n", 404);
  } catch (const THostError &e) {
    return text(("The server could not answer: " + e.Text() + "\r\n").toUtf8(), 500);
  } catch (const std::exception &e) {
    return text(QByteArray("The server could not answer: ") + e.what() + "\r\n", 500);
  }
}

THostReply THostServer::checkout(const QByteArray &query, const QByteArray &body, int codePage,
                                 const QString &client) {
  // A checkout post ends in a write after a little reading: a commit under way waits for it.
  const auto intent = db_.ExpectWrite();
  const auto address = TFormFields::Parse(query, codePage);
  const auto post = TFormFields::Parse(body, codePage);
  if (!address || !post) return refused("The order form could not be read.");
  // The merchant ID in the address wins; the posted one is used only when the address has none.
  QString mid = address->Value("MerchantID").trimmed();
  if (mid.isEmpty()) mid = post->Value("MerchantID").trimmed();
  // Checked as digits before toLongLong, so text never becomes a merchant number.
  if (!IsDigitsOnly(mid) || !merchantExists(mid.toLongLong()))
    return refused("This store is not known to the server.");
  TCart cart;
  // ParseCartPost's errors are meant for the buyer and are shown on the refusal page.
  try {
    cart = ParseCartPost(*post, mid.toLongLong());
  } catch (const THostError &e) {
    return refused(e.Text());
  }
  // An empty cart is answered with a page and nothing is stored.
  if (cart.lines.isEmpty())
    return html(200, MessagePage("Your shopping cart is empty", "There are no products in your shopping cart.",
                                 shopAddress(merchantSettings(cart.merchantId).get())));
  cart.token = NewCartToken();
  cart.created = QDateTime::currentDateTimeUtc();
  // No settings are passed for the 429 page, so its link goes to the served site's home or
  // nowhere.
  if (!db_.StoreCart(cart, client))
    return html(429, MessagePage("Too many open checkouts",
                                 "Too many checkouts from your address are still open. Please complete one of "
                                 "them, or try again tomorrow.",
                                 shopAddress(nullptr)));
  const auto settings = merchantSettings(cart.merchantId);
  return html(200, CheckoutPage(cart, *settings, TFormFields(), {}, shopAddress(settings.get())));
}

THostReply THostServer::placeOrder(const QByteArray &body) {
  const auto intent = db_.ExpectWrite();
  // The checkout page is this server's own UTF-8 page.
  const auto form = TFormFields::Parse(body, 65001);
  if (!form) return refused("The checkout form could not be read.");
  const QString token = form->Value("CartToken").trimmed();
  // Any token that is not 32 characters long is treated as expired without reading the database.
  const auto cart = token.size() == 32 ? db_.LoadCart(token) : std::nullopt;
  if (!cart)
    return refused("This checkout has expired. Please go back to the shop and check out again.");
  const auto kept = merchantSettings(cart->merchantId);
  const TMerchantSettings &settings = *kept;
  // A cart already turned into an order shows that order again instead of placing a second one.
  if (cart->orderNumber) {
    auto placed = db_.Order(*cart->orderNumber);
    if (placed) return html(200, OrderPlacedPage(*placed, settings, cart->money, shopAddress(&settings)));
  }
  QStringList errors;
  // When the form has errors, the checkout page is shown again with what was posted and the
  // errors.
  TOrder order = BuildOrder(*cart, settings, *form, &errors);
  if (!errors.isEmpty()) return html(200, CheckoutPage(*cart, settings, *form, errors, shopAddress(&settings)));
  try {
    // PlaceOrder throws when the cart already became an order, as when two posts of one cart race;
    // the buyer gets the refusal page.
    order.orderNumber = db_.PlaceOrder(cart->token, order);
  } catch (const THostError &e) {
    return refused(e.Text(), &settings);
  }
  return html(200, OrderPlacedPage(order, settings, cart->money, shopAddress(&settings)));
}

bool THostServer::merchantExists(qint64 merchantId) {
  {
    // Merchants are never removed: one whose settings are kept exists.
    std::lock_guard lock(settingsMutex_);
    if (settings_.contains(merchantId)) return true;
  }
  return db_.MerchantExists(merchantId);
}

std::shared_ptr<const TMerchantSettings> THostServer::merchantSettings(qint64 merchantId) {
  const quint64 generation = db_.SettingsGeneration();
  {
    std::lock_guard lock(settingsMutex_);
    const auto it = settings_.constFind(merchantId);
    // The generation counts uploads of every merchant, so any committed upload makes every kept
    // copy stale.
    if (it != settings_.constEnd() && it->generation == generation) return it->settings;
  }
  // Read after taking the generation: an upload committed meanwhile leaves this copy marked as older.
  auto loaded = std::make_shared<const TMerchantSettings>(TMerchantSettings::Load(db_, merchantId));
  std::lock_guard lock(settingsMutex_);
  // At 10000 kept merchants the whole table is emptied before this one is inserted.
  if (settings_.size() >= kMaxKeptSettings) settings_.clear();
  settings_.insert(merchantId, TKeptSettings{generation, loaded});
  return loaded;
}

THostReply THostServer::siteFile(const QByteArray &method, const QByteArray &path) {
  // The reply carries no body, only the file's path, size and content type for the front to send.
  if (method != "GET" && method != "HEAD") return text("The site's pages are read with GET only.\r\n", 405);
  const auto file = site_->Resolve(path);
  if (!file) return text("Not found.\r\n", 404);
  THostReply r;
  r.contentType = file->contentType;
  r.file = file->path;
  r.fileSize = file->size;
  return r;
}

THostReply THostServer::upload(const QString &script, const QByteArray &body, int codePage) {
  const auto fields = TFormFields::Parse(body, codePage);
  // An unreadable form gets status 400, while a wrong login gets status 200 with a failure reply.
  if (!fields) return text(FailureReply("The form could not be read.", "Send the settings again."), 400);
  const auto merchant = Authenticate(fields->Value("username"), fields->Value("password"));
  if (!merchant) return text(FailureReply(kWrongLogin, kWrongLoginHint));
  const QString named = fields->Value("MerchantID").trimmed();
  // Only UpdateRegistration may come without a merchant ID.
  if (named.isEmpty()) {
    if (script != "UpdateRegistration")
      return text(FailureReply("No merchant ID was sent.",
                               "Send the company information first; its reply gives the merchant ID."));
  } else if (named != QString::number(*merchant)) {
    // The echoed ID is cut to 20 characters.
    return text(FailureReply(QString("This login does not belong to merchant %1.").arg(named.left(20)),
                             "Check the merchant ID on the company page."));
  }
  return text(HandleUpload(db_, *merchant, script, *fields));
}

// The order download's requests name a merchant and carry its login; the reply when they do not match.
std::optional<THostReply> THostServer::authenticateOrderRequest(const QByteArray &body, int codePage,
                                                               std::optional<TFormFields> &fields, qint64 &merchant) {
  // On success `fields` and `merchant` are filled and nothing is returned; otherwise the reply to
  // send back is returned.
  fields = TFormFields::Parse(body, codePage);
  if (!fields) return text("The request could not be read.\r\n", 400);
  const auto login = Authenticate(fields->Value("username"), fields->Value("password"));
  if (!login) return text(kWrongLogin.toUtf8() + "\r\n");
  // A missing ID never matches, since the number of a merchant is never empty.
  const QString named = fields->Value("Merchantid").trimmed();
  if (named != QString::number(*login))
    return text(QString("This login does not belong to merchant %1.\r\n").arg(named.left(20)).toUtf8());
  merchant = *login;
  return std::nullopt;
}

THostReply THostServer::getSingleOrder(const QByteArray &body, int codePage) {
  // The login and the order are read in one read transaction.
  const THostDatabase::TReadView view(db_);
  std::optional<TFormFields> fields;
  qint64 merchant = 0;
  if (auto refusal = authenticateOrderRequest(body, codePage, fields, merchant)) return *refusal;
  qint64 waiting = 0;
  const auto order = db_.NextWaitingOrder(merchant, &waiting);
  // The order may be absent; the XML is built from the optional and the waiting count.
  return THostReply{200, "text/xml; charset=utf-8", OrderReplyXml(order, waiting)};
}

THostReply THostServer::confirmSingleOrder(const QByteArray &body, int codePage) {
  std::optional<TFormFields> fields;
  qint64 merchant = 0;
  if (auto refusal = authenticateOrderRequest(body, codePage, fields, merchant)) return *refusal;
  const QString id = fields->Value("orderid").trimmed();
  // A missing or non-numeric order number is refused before the database is asked.
  if (!IsDigitsOnly(id)) return text(FailureReply("The order number is missing or not a number."));
  switch (db_.ConfirmOrder(merchant, id.toLongLong())) {
  case TConfirmResult::Confirmed:
  // Confirming an order again also answers OK, so a repeated confirmation succeeds.
  case TConfirmResult::AlreadyConfirmed: return text("Result=OK\r\n");
  case TConfirmResult::NotFound: break;
  }
  return text(FailureReply(QString("Order %1 is not an order of this merchant.").arg(id)));
}

int THostServer::Bind(const QString &host, int port, const QString &certFile, const QString &keyFile) {
  return listener_.Bind(host, port, certFile, keyFile);
}

void THostServer::Run() { listener_.Run(); }

void THostServer::Stop() { listener_.Stop(); }

} // namespace kelvo::hosting
