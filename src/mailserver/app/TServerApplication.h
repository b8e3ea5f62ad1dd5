#pragma once
// Start-up of KelvoSMTPServer: the command-line switches, the server object, the automation interface on
// the session bus, the queue window, and an orderly shut-down on SIGTERM or SIGINT.
#include <QStringList>

class TServerApplication {
public:
  enum class TSwitch { None, RegServer, UnregServer, Automation, Help, Version, Unknown };
  // "REGSERVER", "UNREGSERVER", "AUTOMATION", "EMBEDDING", alone or after "-", "--" or "/", in any case;
  // "--help", "-h", "--version". Qt's "-platform NAME" is left to Qt. Anything else, or a second switch, is
  // Unknown (`unknown` names it).
  static TSwitch ParseSwitch(const QStringList &arguments, QString *unknown = nullptr);
  static int Run(int argc, char **argv);
};
