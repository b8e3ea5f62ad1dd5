#pragma once
// TallyBrisk's commands without a window (`TallyBrisk --help` lists them).
#include <QStringList>
#include <QTextStream>
#include <functional>

struct THeadlessCommand {
  QString name;  // "--new-catalogue"
  QString usage; // "--new-catalogue FOLDER NAME [--language LCID]"
  QString help;  // one line
  // Runs with the arguments after the command name; returns the exit code.
  std::function<int(const QStringList &args, QTextStream &out, QTextStream &err)> run;
};

// Every headless command of this build.
QList<THeadlessCommand> HeadlessCommands();

// Runs the command named in argv[1] when there is one; returns -1 when argv holds no headless command.
int RunHeadlessCommand(const QStringList &arguments);
