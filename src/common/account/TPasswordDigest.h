#pragma once
// Passwords that are only ever checked are kept as a salted, slow digest: PBKDF2 with HMAC-SHA-256
// (OpenSSL libcrypto), 16 random salt bytes, the iteration count stored beside them, and a comparison in
// constant time. The written form is "$pbkdf2-sha256$ITERATIONS$SALT$DIGEST" with SALT and DIGEST in
// Base64 without padding; the form without the leading "$" and with padding is read as well. Used for the
// account password (TCustomerMgt) and the merchants' passwords of the hosting stand-in.
#include <QByteArray>
#include <QString>
#include <optional>

namespace kelvo {

class TPasswordDigest {
public:
  static constexpr int kDefaultIterations = 600000;
  // Digests claiming more iterations are refused, so a hostile file cannot keep a check busy for hours.
  static constexpr int kMaxIterations = 10000000;

  // The iterations Make uses when none are given: kDefaultIterations unless changed for the process (test
  // programs lower it so that they stay fast; the count is stored with every digest, so digests made with
  // any count verify).
  static int DefaultIterations();
  static void SetDefaultIterations(int iterations);

  // A digest of `password` with a fresh salt; `iterations` <= 0 takes DefaultIterations(). Throws
  // std::runtime_error when the system has no random bytes for the salt.
  static TPasswordDigest Make(const QString &password, int iterations = 0);
  // Nothing when the text is not a digest of this kind (or claims more than kMaxIterations).
  static std::optional<TPasswordDigest> Parse(const QString &encoded);
  static bool IsDigest(const QString &text) { return Parse(text).has_value(); }

  // Whether `password` is the password this digest was made from.
  bool Verify(const QString &password) const;
  QString Encoded() const;
  int Iterations() const { return iterations_; }

private:
  static QByteArray derive(const QString &password, const QByteArray &salt, int iterations);
  QByteArray salt_;
  QByteArray hash_;
  int iterations_ = 0;
};

} // namespace kelvo
