#pragma once
// "TallyBrisk --settings CATALOGUE.tally [get PATH... | set PATH=VALUE... | set-secret PATH]": the store
// settings of a catalogue without a window, through the same settings layer as the Administration window.
//
//   (no verb)        every setting as "Path=Value", written or default, empty ones included;
//   get PATH...      the named settings;
//   set PATH=VALUE.. changes settings with the window's rules and normalisations and saves the catalogue file
//                    atomically; prints the settings as stored. Any refused value (unknown path, wrong kind,
//                    outside the control's range, a secret) refuses the whole command: exit 2, nothing written;
//   set-secret PATH  reads the secret from the first line of standard input and saves it.
#include <QStringList>

class QTextStream;

namespace kelvo::admin {

// `args` are the arguments after "--settings". Exit code: 0 done, 1 the catalogue could not be read or
// written, 2 wrong arguments or a refused value.
int RunSettingsCommand(const QStringList &args, QTextStream &in, QTextStream &out, QTextStream &err);

QString SettingsCommandUsage();
QString SettingsCommandHelp();

} // namespace kelvo::admin
