#pragma once
#include <QString>

namespace kelvo {

// The folder of the suite's shipped data (with a trailing separator): Themes/, Common/, newdb.dat,
// translations, help. Never written to. In a build tree and a relocated program folder the data lives beside
// the programs; in an installed suite (programs in PREFIX/bin) it lives in PREFIX/share/kelvo/.
QString ProgramFolder();

// The folder holding the suite's programs (with a trailing separator): where one program looks for another.
QString ProgramBinFolder();

// The data folder that belongs to the programs in `binFolder` (see ProgramFolder), with a trailing separator.
QString DataFolderOf(const QString &binFolder);

// Overrides both folders (tests run from their own folder but use the built programs and their data).
void SetProgramFolder(const QString &folder);

// The user's writable data folder for a program ($XDG_DATA_HOME/Kelvo/PROGRAM/), created on demand.
QString UserDataFolder(const QString &program);

} // namespace kelvo
