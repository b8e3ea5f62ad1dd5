#include "TCustomerMgt.h"

#include "TObjectStream.h"

#include <QRegularExpression>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

constexpr int kIterations = 600000;
constexpr int kMaxIterations = 10000000;
constexpr int kSaltBytes = 16;
constexpr int kDigestBytes = 32;
const char kScheme[] = "$pbkdf2-sha256$";

constexpr auto kBase64 = QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals;

QByteArray pbkdf2(const QByteArray &password, const QByteArray &salt, int iterations) {
  QByteArray out(kDigestBytes, Qt::Uninitialized);
  if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                        reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()), iterations,
                        EVP_sha256(), kDigestBytes, reinterpret_cast<unsigned char *>(out.data())) != 1)
    return {};
  return out;
}

struct Digest {
  int iterations = 0;
  QByteArray salt;
  QByteArray hash;
};

bool parseDigest(const QString &text, Digest *d) {
  static const QRegularExpression re(
      QStringLiteral("^\\$pbkdf2-sha256\\$([0-9]{1,9})\\$([A-Za-z0-9+/]+)\\$([A-Za-z0-9+/]+)$"));
  const QRegularExpressionMatch m = re.match(text);
  if (!m.hasMatch()) return false;
  d->iterations = m.captured(1).toInt();
  const auto salt = QByteArray::fromBase64Encoding(m.captured(2).toLatin1(), kBase64);
  const auto hash = QByteArray::fromBase64Encoding(m.captured(3).toLatin1(), kBase64);
  if (!salt || !hash) return false;
  d->salt = *salt;
  d->hash = *hash;
  return d->iterations >= 1 && d->iterations <= kMaxIterations && !d->salt.isEmpty() &&
         d->hash.size() == kDigestBytes;
}

} // namespace

const TClassInfo &TCustomerMgt::StaticClassInfo() {
  using C = TCustomerMgt;
  static const TClassInfo info("TCustomerMgt", {
      TPropInfo::Text("RegistrationID", &C::RegistrationID, &C::SetRegistrationID),
      TPropInfo::Text("Password", &C::StoredPassword, &C::SetStoredPassword),
      TPropInfo::Word("language", &C::language, &C::Setlanguage),
      TPropInfo::Text("MerchantName", &C::MerchantName, &C::SetMerchantName),
      TPropInfo::Text("EmailAddress", &C::EmailAddress, &C::SetEmailAddress),
  });
  return info;
}

TCustomerMgt::TCustomerMgt() = default;

bool TCustomerMgt::IsPasswordDigest(const QString &text) {
  Digest d;
  return parseDigest(text, &d);
}

QString TCustomerMgt::DigestPassword(const QString &plain) {
  QByteArray salt(kSaltBytes, Qt::Uninitialized);
  if (RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), kSaltBytes) != 1) return {};
  const QByteArray hash = pbkdf2(plain.toUtf8(), salt, kIterations);
  if (hash.isEmpty()) return {};
  return QString::fromLatin1(kScheme) + QString::number(kIterations) + '$' +
         QString::fromLatin1(salt.toBase64(kBase64)) + '$' + QString::fromLatin1(hash.toBase64(kBase64));
}

void TCustomerMgt::SetPassword(const QString &plain) {
  m_passwordDigest = plain.isEmpty() ? QString() : DigestPassword(plain);
}

void TCustomerMgt::SetStoredPassword(const QString &text) {
  if (text.isEmpty() || IsPasswordDigest(text)) m_passwordDigest = text;
  else SetPassword(text); // an account file that still holds the password itself
}

bool TCustomerMgt::CheckPassword(const QString &typed) const {
  Digest d;
  if (!parseDigest(m_passwordDigest, &d)) return false;
  const QByteArray hash = pbkdf2(typed.toUtf8(), d.salt, d.iterations);
  return hash.size() == d.hash.size() && CRYPTO_memcmp(hash.constData(), d.hash.constData(), hash.size()) == 0;
}

bool TCustomerMgt::LoadSettings(const QString &path, QString *error) {
  return TObjectStream::LoadFromFile(path, *this, error);
}

bool TCustomerMgt::SaveSettings(const QString &path, QString *error) const {
  return TObjectStream::SaveToFile(path, *this, error);
}
