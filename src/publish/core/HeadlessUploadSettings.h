#pragma once
// "TallyBrisk --upload-settings CATALOGUE.tally GROUPS|changed --user NAME": the "Update Server" buttons
// without a window.
#include <QString>
#include <QStringList>

class QTextStream;

// Sends the groups (a comma list of company, freight, promotions, workflow, tax, cart; or "changed" for the
// groups marked as changed since their last upload) to the hosting server with the login NAME and the
// password from the first line of `in`; prints the evaluation, clears the markers of the groups the server
// accepted and keeps a merchant ID it returned (the catalogue file is saved then). Exit codes: 0 when every
// group was accepted (or none was marked), 1 when the catalogue cannot be used or anything was refused or
// failed, 2 wrong arguments.
int RunHeadlessUploadSettings(const QStringList &args, QTextStream &in, QTextStream &out, QTextStream &err);
QString HeadlessUploadSettingsUsage();
QString HeadlessUploadSettingsHelp();
// The groups named by a comma list; 0 when a name is unknown.
int ParseServerGroups(const QString &list);
