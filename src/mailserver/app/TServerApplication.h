#pragma once
// Start-up of KelvoSMTPServer: the command-line switches, the server object, the automation interface on
// the session bus, the queue window, and an orderly shut-down on SIGTERM or SIGINT.
#include <QStringList>

class TServerApplication {
public:
  enum class TSwitch { None, RegServer, UnregServer, Automation, Help, Unknown };
  // "REGSERVER", "UNREGSERVER", "AUTOMATION", "EMBEDDING", alone or after "-", "--" or "/", in any case.
  static TSwitch ParseSwitch(const QStringList &arguments);
  static int Run(int argc, char **argv);
};
