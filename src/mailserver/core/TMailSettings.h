#pragma once
// The mail server's settings, shared with the order manager: the settings store's file for
// "SOFTWARE\Kelvo\TallyMailer" (four values at its top level, plus a few for tests). Every accessor
// reads the store afresh, so a change made by the settings dialog (in either program) takes effect
// with the next use.
#include <QString>
#include <optional>

class TMailSettings {
public:
  static const QString Key; // "SOFTWARE\\Kelvo\\TallyMailer"

  // While one lives on a thread, the settings files are looked at once (on the first read) instead of at
  // every read: the reads of one delivery see one version of the settings, and cost no file system calls.
  class TReadScope {
  public:
    TReadScope();
    ~TReadScope();
    TReadScope(const TReadScope &) = delete;
    TReadScope &operator=(const TReadScope &) = delete;
  };

  // The mail root, ending with a separator: "MailPath", or the default mail root in the user's data folder.
  static QString MailRoot();
  static QString DefaultMailRoot();
  // "UseOption": 0 direct delivery, greater than 0 the smart host. 0 when missing or not a number.
  static int UseOption();
  // "SmartHost" and "NameServer": host[:port]; empty when missing.
  static QString SmartHost();
  static QString NameServer();
  // The smart host's login: "SmartHostUser" (empty: no login) and its password, kept in the keyring or the
  // owner-only secrets file (TSecretStore), never in this file. The password is read once for each change
  // of the settings file; empty when none is stored.
  static QString SmartHostUser();
  static QString SmartHostPassword();
  // "SmartHostCAFile": the certificate authorities (a PEM file) to check the smart host's certificate
  // against, for a server certified by a private authority; empty: the system's.
  static QString SmartHostCAFile();
  // The port of the mail exchangers for direct delivery ("DirectPort", 25 when missing or invalid).
  static int DirectPort();
  // Retry schedule of temporary failures: the first wait ("RetryInterval", seconds), doubled after each
  // failure up to "RetryMaxInterval", and the age of a queue file after which it is given up
  // ("RetryGiveUp", seconds).
  static int RetryInterval();
  static int RetryMaxInterval();
  static int RetryGiveUp();

  // Writes the dialog's three values. Returns false when the store cannot be written.
  static bool WriteDeliveryMethod(int useOption, const QString &nameServer, const QString &smartHost);
  // Writes the smart host's login: the user name, and the password when one is given (an empty user name
  // removes the stored password). False with the reason when it cannot be stored.
  static bool WriteSmartHostLogin(const QString &user, const std::optional<QString> &password, QString *error = nullptr);
  // Whether a password is stored for the smart host's login.
  static bool HasSmartHostPassword();
  static bool WriteMailPath(const QString &mailPath);
};

// Splits "host", "host:port", "[v6]:port" or a bare IPv6 address into host and port.
struct THostAndPort {
  QString host;
  int port = 0;
};
THostAndPort SplitHostAndPort(const QString &text, int defaultPort);

// Where the smart host is reached: a port written after the host is used as given; without one, 25, or the
// submission port 587 when a login is set.
THostAndPort SmartHostAddress(const QString &smartHost, bool login);
