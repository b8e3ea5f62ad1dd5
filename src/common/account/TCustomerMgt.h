#pragma once
// The customer-management account object, kept in the account file (NAME.ord) as an object stream with the
// root class "TCustomerMgt" and the properties RegistrationID, Password, language, MerchantName, EmailAddress.
//
// The account password is never held or stored in the clear: SetPassword keeps a salted digest (TPasswordDigest:
// "$pbkdf2-sha256$ITERATIONS$SALT$DIGEST"), which is what the Password text
// property of the file holds; CheckPassword compares a typed password with it. An account file that still
// holds a plain password is read as that password and digested on reading.
#include "TStreamObject.h"

class TCustomerMgt : public TStreamObject {
  KELVO_STREAM_CLASS(TCustomerMgt)
public:
  TCustomerMgt();

  KELVO_PROPERTY(QString, RegistrationID)
  KELVO_PROPERTY(quint16, language, 0)
  KELVO_PROPERTY(QString, MerchantName)
  KELVO_PROPERTY(QString, EmailAddress)

public:
  // Sets the account password (digested at once; an empty password clears it).
  void SetPassword(const QString &plain);
  // True when `typed` is the account password (false when no password is set).
  bool CheckPassword(const QString &typed) const;
  bool HasPassword() const { return !m_passwordDigest.isEmpty(); }

  // The Password property of the account file: the digest form. Assigning a digest keeps it; assigning any
  // other text takes it as a plain password and digests it.
  QString StoredPassword() const { return m_passwordDigest; }
  void SetStoredPassword(const QString &text);

  // Reads or writes the account file. False on failure, `error` receiving the reason; the caller shows the
  // system's message. Writing is atomic.
  bool LoadSettings(const QString &path, QString *error = nullptr);
  bool SaveSettings(const QString &path, QString *error = nullptr) const;
  // Texts of an older account file that are not UTF-8 are in the code page of the account's language.
  int LegacyCodePage() const override;

  // Whether a text has the digest form.
  static bool IsPasswordDigest(const QString &text);
  // The digest form of a password with a fresh random salt.
  static QString DigestPassword(const QString &plain);

private:
  QString m_passwordDigest;
};
