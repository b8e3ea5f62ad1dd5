#pragma once
// The mail server's settings, shared with the order manager: the settings store's file for
// "SOFTWARE\Kelvo\TallyMailer" (four values at its top level, plus a few for tests). Every accessor
// reads the store afresh, so a change made by the settings dialog (in either program) takes effect
// with the next use.
#include <QString>

class TMailSettings {
public:
  static const QString Key; // "SOFTWARE\\Kelvo\\TallyMailer"

  // The mail root, ending with a separator: "MailPath", or the default mail root in the user's data folder.
  static QString MailRoot();
  static QString DefaultMailRoot();
  // "UseOption": 0 direct delivery, greater than 0 the smart host. 0 when missing or not a number.
  static int UseOption();
  // "SmartHost" and "NameServer": host[:port]; empty when missing.
  static QString SmartHost();
  static QString NameServer();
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
  static bool WriteMailPath(const QString &mailPath);
};

// Splits "host", "host:port", "[v6]:port" or a bare IPv6 address into host and port.
struct THostAndPort {
  QString host;
  int port = 0;
};
THostAndPort SplitHostAndPort(const QString &text, int defaultPort);
