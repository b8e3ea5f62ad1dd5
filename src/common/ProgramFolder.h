#pragma once
#include <QString>

namespace kelvo {

// The folder of the running program (with a trailing separator): where its shipped data lives
// (Themes/, Common/, newdb.dat, translations, help). Never written to.
QString ProgramFolder();

// Overrides the program folder (tests run from their own folder but use the built one).
void SetProgramFolder(const QString &folder);

// The user's writable data folder for a program ($XDG_DATA_HOME/Kelvo/PROGRAM/), created on demand.
QString UserDataFolder(const QString &program);

} // namespace kelvo
