#pragma once
// Secrets of the mail server (the smart host's login password). Kept in the desktop's keyring (the Secret
// Service or KWallet, through qtkeychain) where one answers; otherwise in the file
// "$XDG_CONFIG_HOME/Kelvo/<service>.secrets", which only its owner can read. A secret is never logged.
//
// Every call blocks until the keyring answers, at most `timeoutMs`; any thread may call, including threads
// without an event loop of their own.
#include <QString>
#include <optional>

class TSecretStore {
public:
  enum class TPlace { Nowhere, Keyring, File };

  explicit TSecretStore(const QString &service = QStringLiteral("TallyMailer"), int timeoutMs = 10000);

  // Stores the secret: in the keyring (and then takes any copy out of the file), or in the file when no
  // keyring takes it. False with the reason when neither could.
  bool Write(const QString &key, const QString &secret, QString *error = nullptr);
  // The secret from the keyring, or from the file when the keyring has none; nothing when neither has it.
  std::optional<QString> Read(const QString &key);
  // Removes the secret from the keyring and the file.
  void Remove(const QString &key);

  // Where the last Write or Read found room or the secret.
  TPlace LastPlace() const { return m_lastPlace; }
  // The file that holds secrets where no keyring runs.
  QString FallbackFile() const;

private:
  enum class TKeyringResult { Done, NotFound, Unavailable };
  TKeyringResult KeyringRead(const QString &key, QString &secret);
  TKeyringResult KeyringWrite(const QString &key, const QString &secret);
  void KeyringRemove(const QString &key);

  std::optional<QString> FileRead(const QString &key) const;
  // Sets (or with no value removes) a key in the file; false with the reason on failure.
  bool FileWrite(const QString &key, const std::optional<QString> &secret, QString *error) const;

  QString m_service;
  int m_timeoutMs;
  TPlace m_lastPlace = TPlace::Nowhere;
};
