// Points this user's TallyBrisk and TallyCustMngmt at the demo's TallyHost (scripts/run.sh calls it each time
// the host's addresses may have changed):
//   kelvo_demo_link --shop HOST:PORT --orders HOST:PORT --trust CERTIFICATE.pem
// TallyBrisk's "servername" becomes "*HOST:PORT" (plain HTTP, allowed for this computer only): the cart pages of
// the generated site post there and the settings uploads go there. TallyCustMngmt's "servername" becomes the
// secure address and its "TrustedCertificates" the demo's own certificate. Only loopback addresses are taken,
// so the demo can never redirect a merchant's real settings to another machine.
// Exit status: 0 done, 1 the settings could not be written, 2 wrong arguments.
#include "RegistryStore.h"
#include "THostingServer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHostAddress>
#include <cstdio>

namespace {

int wrong(const char *text) {
  std::fprintf(stderr, "kelvo_demo_link: %s\nUsage: kelvo_demo_link --shop HOST:PORT --orders HOST:PORT --trust CERT\n",
               text);
  return 2;
}

// "127.0.0.1:8080" with a loopback host and a port from 1 to 65535.
bool isLoopbackAddress(const QString &text) {
  const qsizetype colon = text.lastIndexOf(':');
  if (colon <= 0) return false;
  bool ok = false;
  const int port = text.mid(colon + 1).toInt(&ok);
  const QString host = text.left(colon);
  return ok && port > 0 && port < 65536 && (host == "localhost" || QHostAddress(host).isLoopback());
}

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  QString shop, orders, trust;
  const QStringList args = app.arguments().mid(1);
  if (args.size() != 6) return wrong("wrong number of arguments.");
  for (qsizetype i = 0; i + 1 < args.size(); i += 2) {
    if (args[i] == "--shop") shop = args[i + 1];
    else if (args[i] == "--orders") orders = args[i + 1];
    else if (args[i] == "--trust") trust = args[i + 1];
    else return wrong("unknown option.");
  }
  if (!isLoopbackAddress(shop) || !isLoopbackAddress(orders)) return wrong("the addresses must be loopback HOST:PORT.");
  if (!QFileInfo(trust).isFile()) return wrong("the certificate file does not exist.");
  using namespace kelvo::net;
  const bool written =
      WriteRegistryValue(TRegistryRoot::CurrentUser, kTallyBriskSettingsKey, kServerNameValue, TRegistryValueType::Text,
                         "*" + shop) &&
      WriteRegistryValue(TRegistryRoot::CurrentUser, kCustomerMgtSettingsKey, kServerNameValue,
                         TRegistryValueType::Text, orders) &&
      WriteRegistryValue(TRegistryRoot::CurrentUser, kCustomerMgtSettingsKey, "TrustedCertificates",
                         TRegistryValueType::Text, QFileInfo(trust).absoluteFilePath());
  if (!written) {
    std::fprintf(stderr, "kelvo_demo_link: the settings could not be written.\n");
    return 1;
  }
  return 0;
}
