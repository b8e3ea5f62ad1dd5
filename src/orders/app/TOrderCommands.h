#pragma once
// The order manager's command line, for merchants' scripts and cron jobs (TallyCustMngmt --help lists it).
// Secrets are read from standard input, one line each, never from the argument list. Exit codes: 0 done,
// 1 refused or failed (the message on standard error), 2 wrong arguments.
#include <QStringList>
#include <QTextStream>
#include <functional>

struct TOrderCommand {
  QString name;  // "--download"
  QString usage; // "--download ACCOUNT.ord --user USER"
  QString help;
  std::function<int(const QStringList &args, QTextStream &in, QTextStream &out, QTextStream &err)> run;
};

QList<TOrderCommand> OrderCommands();
// Runs the command named by arguments[1] ("--help" included); -1 when arguments[1] is not a command.
int RunOrderCommand(const QStringList &arguments);
