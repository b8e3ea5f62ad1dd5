/*
 * Derives, encodes, parses and verifies PBKDF2-HMAC-SHA-256 digests with OpenSSL. Make draws a
 * salt and derives a hash, and Encoded writes the text form. Parse reads that form back within
 * strict bounds, and Verify derives again with the stored salt and count and compares the results.
 */
#include "TPasswordDigest.h"

#include <QRegularExpression>
#include <atomic>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace kelvo {
namespace {

constexpr int kSaltBytes = 16;
constexpr int kDigestBytes = 32;
constexpr auto kBase64 = QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals;

// Atomic, so reading and changing the count from different threads is well defined.
std::atomic<int> g_defaultIterations{TPasswordDigest::kDefaultIterations};

} // namespace

int TPasswordDigest::DefaultIterations() { return g_defaultIterations.load(); }

void TPasswordDigest::SetDefaultIterations(int iterations) {
  // A count outside 1..kMaxIterations restores kDefaultIterations instead of keeping the previous
  // value.
  g_defaultIterations.store(iterations >= 1 && iterations <= kMaxIterations ? iterations : kDefaultIterations);
}

QByteArray TPasswordDigest::derive(const QString &password, const QByteArray &salt, int iterations) {
  const QByteArray pw = password.toUtf8();
  QByteArray out(kDigestBytes, Qt::Uninitialized);
  // The password is fed in as its UTF-8 bytes, so the same text digests identically on every
  // platform. Any result other than 1 from OpenSSL becomes an exception.
  if (PKCS5_PBKDF2_HMAC(pw.constData(), int(pw.size()), reinterpret_cast<const unsigned char *>(salt.constData()),
                        int(salt.size()), iterations, EVP_sha256(), kDigestBytes,
                        reinterpret_cast<unsigned char *>(out.data())) != 1)
    throw std::runtime_error("PBKDF2 failed");
  return out;
}

TPasswordDigest TPasswordDigest::Make(const QString &password, int iterations) {
  TPasswordDigest d;
  // Example: 0 or -5 takes DefaultIterations(), and 20000000 is cut to 10000000.
  d.iterations_ = iterations > 0 ? std::min(iterations, kMaxIterations) : DefaultIterations();
  d.salt_.resize(kSaltBytes);
  if (RAND_bytes(reinterpret_cast<unsigned char *>(d.salt_.data()), kSaltBytes) != 1)
    throw std::runtime_error("no random bytes for the password salt");
  d.hash_ = derive(password, d.salt_, d.iterations_);
  return d;
}

std::optional<TPasswordDigest> TPasswordDigest::Parse(const QString &encoded) {
  static const QRegularExpression re(
      QStringLiteral("^\\$?pbkdf2-sha256\\$([0-9]{1,9})\\$([A-Za-z0-9+/]+={0,2})\\$([A-Za-z0-9+/]+={0,2})$"));
  const QRegularExpressionMatch m = re.match(encoded);
  if (!m.hasMatch()) return std::nullopt;
  TPasswordDigest d;
  d.iterations_ = m.captured(1).toInt();
  const auto salt = QByteArray::fromBase64Encoding(m.captured(2).toLatin1(), kBase64);
  const auto hash = QByteArray::fromBase64Encoding(m.captured(3).toLatin1(), kBase64);
  if (!salt || !hash) return std::nullopt;
  d.salt_ = *salt;
  d.hash_ = *hash;
  // A digest with an empty salt, or a hash that is not 32 bytes long, is refused, so Verify only
  // ever compares full-length values.
  if (d.iterations_ < 1 || d.iterations_ > kMaxIterations || d.salt_.isEmpty() || d.hash_.size() != kDigestBytes)
    return std::nullopt;
  return d;
}

bool TPasswordDigest::Verify(const QString &password) const {
  // Guards a default-constructed digest, whose count is 0 and whose hash is empty.
  if (iterations_ < 1 || hash_.size() != kDigestBytes) return false;
  const QByteArray d = derive(password, salt_, iterations_);
  // CRYPTO_memcmp takes the same time wherever the bytes differ.
  return CRYPTO_memcmp(d.constData(), hash_.constData(), size_t(kDigestBytes)) == 0;
}

QString TPasswordDigest::Encoded() const {
  // With 16 salt bytes and 32 hash bytes, unpadded Base64 gives 22 and 43 characters, following
  // "$pbkdf2-sha256$600000$" for the default count.
  return QStringLiteral("$pbkdf2-sha256$%1$%2$%3")
      .arg(iterations_)
      .arg(QString::fromLatin1(salt_.toBase64(kBase64)), QString::fromLatin1(hash_.toBase64(kBase64)));
}

} // namespace kelvo
