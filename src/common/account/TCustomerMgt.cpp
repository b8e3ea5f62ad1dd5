/*
 * Binds the account object's fields to named stream properties and keeps the password only as an
 * encoded PBKDF2 digest, so loading, saving and checking all go through that one text.
 */
#include "TCustomerMgt.h"

#include "TLanguages.h"
#include "TObjectStream.h"
#include "TPasswordDigest.h"

const TClassInfo &TCustomerMgt::StaticClassInfo() {
  using C = TCustomerMgt;
  // Function-local static, so the table is built once on first use. The Password property is wired
  // to StoredPassword/SetStoredPassword rather than SetPassword, so a digest read back from the
  // file is kept as it is and not digested a second time.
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

bool TCustomerMgt::IsPasswordDigest(const QString &text) { return kelvo::TPasswordDigest::IsDigest(text); }

QString TCustomerMgt::DigestPassword(const QString &plain) { return kelvo::TPasswordDigest::Make(plain).Encoded(); }

void TCustomerMgt::SetPassword(const QString &plain) {
  // Each call draws a fresh salt, so the same password set twice gives two different digests; both
  // verify.
  m_passwordDigest = plain.isEmpty() ? QString() : DigestPassword(plain);
}

void TCustomerMgt::SetStoredPassword(const QString &text) {
  // An empty text clears the password. CheckPassword is then false for every input, because Parse
  // refuses an empty text.
  if (text.isEmpty() || IsPasswordDigest(text)) m_passwordDigest = text;
  else SetPassword(text); // an account file that still holds the password itself
}

bool TCustomerMgt::CheckPassword(const QString &typed) const {
  const auto digest = kelvo::TPasswordDigest::Parse(m_passwordDigest);
  // A stored text that does not parse as a digest makes every check fail.
  return digest && digest->Verify(typed);
}

int TCustomerMgt::LegacyCodePage() const { return kelvo::LanguageByLcid(language()).codePage; }

bool TCustomerMgt::LoadSettings(const QString &path, QString *error) {
  return TObjectStream::LoadFromFile(path, *this, error);
}

bool TCustomerMgt::SaveSettings(const QString &path, QString *error) const {
  return TObjectStream::SaveToFile(path, *this, error);
}
