#pragma once
// Merchant passwords are kept only as a salted, slow hash: PBKDF2 with HMAC-SHA-256 (OpenSSL), a random
// 16-byte salt per merchant and a stored iteration count, written as
// "pbkdf2-sha256$ITERATIONS$SALT$HASH" with SALT and HASH in Base64.
#include <QByteArray>
#include <QString>
#include <optional>

namespace kelvo::hosting {

class TPasswordHash {
public:
  static constexpr int kDefaultIterations = 600000;

  static TPasswordHash Make(const QString &password, int iterations = kDefaultIterations);
  // Nothing when the text is not a hash this server wrote.
  static std::optional<TPasswordHash> Parse(const QString &encoded);

  // Constant-time comparison of the derived key.
  bool Verify(const QString &password) const;
  QString Encoded() const;
  int Iterations() const { return iterations_; }

private:
  static QByteArray derive(const QString &password, const QByteArray &salt, int iterations);
  QByteArray salt_;
  QByteArray hash_;
  int iterations_ = 0;
};

} // namespace kelvo::hosting
