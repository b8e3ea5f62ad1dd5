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

// Runs the command named in argv[1] when there is one ("--help", "-h" and "--version" included; any other
// option is refused with exit code 2); returns -1 when argv holds no option at all.
int RunHeadlessCommand(const QStringList &arguments);

// The usage text of "TallyBrisk --help".
void PrintUsage(QTextStream &out);
