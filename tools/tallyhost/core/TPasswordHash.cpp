/*
 * Keeps a password as a PBKDF2-HMAC-SHA256 digest with a random salt and its own iteration count.
 * Make draws a 16-byte salt and derives a 32-byte digest. Encoded writes
 * "pbkdf2-sha256$iterations$salt$digest" with salt and digest in Base64, and Parse reads that text
 * back. Parse refuses a different scheme name, a count below 1, an empty salt or a digest that is
 * not 32 bytes. Verify derives again with the stored salt and count and compares the result in
 * constant time.
 */
#include "TPasswordHash.h"

#include <QStringList>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace kelvo::hosting {

// Throws instead of returning the zero-filled buffer, so a failed derivation is never stored by
// Make and never compared by Verify.
QByteArray TPasswordHash::derive(const QString &password, const QByteArray &salt, int iterations) {
  const QByteArray pw = password.toUtf8();
  QByteArray out(32, '\0');
  if (PKCS5_PBKDF2_HMAC(pw.constData(), int(pw.size()), reinterpret_cast<const unsigned char *>(salt.constData()),
                        int(salt.size()), iterations, EVP_sha256(), int(out.size()),
                        reinterpret_cast<unsigned char *>(out.data())) != 1)
    throw std::runtime_error("PBKDF2 failed");
  return out;
}

TPasswordHash TPasswordHash::Make(const QString &password, int iterations) {
  TPasswordHash h;
  h.salt_.resize(16);
  // Creation stops with an exception when OpenSSL cannot supply the random bytes for the salt.
  if (RAND_bytes(reinterpret_cast<unsigned char *>(h.salt_.data()), int(h.salt_.size())) != 1)
    throw std::runtime_error("no random bytes for the salt");
  h.iterations_ = iterations;
  h.hash_ = derive(password, h.salt_, iterations);
  return h;
}

std::optional<TPasswordHash> TPasswordHash::Parse(const QString &encoded) {
  const QStringList parts = encoded.split('$');
  if (parts.size() != 4 || parts[0] != "pbkdf2-sha256") return std::nullopt;
  bool ok = false;
  TPasswordHash h;
  h.iterations_ = parts[1].toInt(&ok);
  if (!ok || h.iterations_ < 1) return std::nullopt;
  h.salt_ = QByteArray::fromBase64(parts[2].toLatin1());
  h.hash_ = QByteArray::fromBase64(parts[3].toLatin1());
  if (h.salt_.isEmpty() || h.hash_.size() != 32) return std::nullopt;
  return h;
}

bool TPasswordHash::Verify(const QString &password) const {
  const QByteArray d = derive(password, salt_, iterations_);
  // Comparing the lengths first keeps CRYPTO_memcmp inside both buffers, and CRYPTO_memcmp takes
  // the same time wherever the first differing byte lies.
  return d.size() == hash_.size() && CRYPTO_memcmp(d.constData(), hash_.constData(), size_t(d.size())) == 0;
}

QString TPasswordHash::Encoded() const {
  return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
      .arg(iterations_)
      .arg(QString::fromLatin1(salt_.toBase64()), QString::fromLatin1(hash_.toBase64()));
}

} // namespace kelvo::hosting
