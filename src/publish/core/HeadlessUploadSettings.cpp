/*
 * Sends chosen groups of store settings to the hosting server from the command line.
 * RunHeadlessUploadSettings parses the catalogue, a group list or "changed", and --user, then
 * opens the catalogue. TUploadServerData does the upload through TConsoleUploadUi, which supplies
 * the user from the arguments and the password from a line of `in`, and prints messages and step
 * labels. After the upload, the change markers of the groups the server accepted are cleared and
 * the catalogue is saved, unless the run was cancelled.
 */
#include "HeadlessUploadSettings.h"

#include "THeadlessCatalogue.h"
#include "TServerGroups.h"
#include "TUploadServerData.h"

#include "TTallyshop_2.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

// Answers the upload on the command line: the login from the arguments and standard input, messages printed.
class TConsoleUploadUi : public TUploadServerUi {
public:
  TConsoleUploadUi(const QString &user, QTextStream &in, QTextStream &out, QTextStream &err)
      : m_user(user), m_in(in), m_out(out), m_err(err) {}
  // Warnings go to the error stream, the evaluation to standard output.
  void ShowMessage(kelvo::MessageKind kind, const QString &text) override {
    (kind == kelvo::MessageKind::Information ? m_out : m_err) << kelvo::StreamReporter::PlainText(text) << Qt::endl;
  }
  // The fixed explanation line comes before the server's problem text, and both go to standard
  // output.
  void ShowProblems(const QString &problems) override {
    m_out << kelvo::StreamReporter::PlainText(QCoreApplication::translate(
                 "TfrmUploadProblem", "A problem occurred while trying to send your details to the Tallyshop secure "
                                      "server."))
          << '\n'
          << kelvo::StreamReporter::PlainText(problems) << Qt::endl;
  }
  // The password is the next line of input. At end of input readLine gives a null string and the
  // login is declined, while an empty line is still passed on.
  bool AskLogin(QString *user, QString *password) override {
    *user = m_user;
    *password = m_in.readLine();
    return !password->isNull();
  }
  void StepStarted(int group) override {
    // The group's step label, looked up through ServerGroupInfo and translated, marks progress on
    // the error stream.
    m_err << QCoreApplication::translate("TfrmUploadSteps", ServerGroupInfo(group)->stepLabel) << Qt::endl;
  }

private:
  QString m_user;
  QTextStream &m_in, &m_out, &m_err;
};

} // namespace

QString HeadlessUploadSettingsUsage() {
  return QStringLiteral("--upload-settings CATALOGUE.tally GROUPS|changed --user NAME");
}

QString HeadlessUploadSettingsHelp() {
  return QCoreApplication::translate(
      "HeadlessUploadSettings",
      "Sends store settings to the hosting server, as the Update Server buttons do: GROUPS is a comma list of "
      "company, freight, promotions, workflow, tax and cart, or \"changed\" for the groups changed since their "
      "last upload; the password is read from standard input.");
}

// Turns a comma list into the OR of the matching groups' bits, with names trimmed and compared
// case-insensitively; for example "tax, cart" gives the tax bit OR the cart bit. Any unknown name
// makes the whole result 0, and so does an empty list.
int ParseServerGroups(const QString &list) {
  int groups = 0;
  for (const QString &name : list.split(u',', Qt::SkipEmptyParts)) {
    const TServerGroupInfo *found = nullptr;
    for (const TServerGroupInfo &g : ServerGroups())
      if (name.trimmed().compare(QLatin1String(g.commandName), Qt::CaseInsensitive) == 0) found = &g;
    if (!found) return 0;
    groups |= found->group;
  }
  return groups;
}

int RunHeadlessUploadSettings(const QStringList &args, QTextStream &in, QTextStream &out, QTextStream &err) {
  QStringList positional;
  QString user;
  bool wrong = false;
  for (qsizetype i = 0; i < args.size(); ++i) {
    // A --user with no value after it falls to the next branch and counts as a wrong option.
    if (args[i] == u"--user" && i + 1 < args.size()) user = args[++i];
    else if (args[i].startsWith(QLatin1String("--"))) wrong = true;
    else positional << args[i];
  }
  // "changed" must be written exactly so; it is never passed to ParseServerGroups.
  const bool changed = positional.value(1) == u"changed";
  const int named = changed ? 0 : ParseServerGroups(positional.value(1));
  // A list with an unknown name gives 0 and fails here with exit code 2, as does a missing --user.
  if (wrong || positional.size() != 2 || user.isEmpty() || (!changed && !named)) {
    err << QCoreApplication::translate("HeadlessUploadSettings", "Usage: TallyBrisk %1").arg(HeadlessUploadSettingsUsage())
        << Qt::endl;
    return 2;
  }
  THeadlessCatalogue catalogue(err);
  if (!catalogue.Open(positional[0])) return 1;
  TTallyshop_2 &store = catalogue.Store();
  // With "changed", the groups come from the markers in the store; when none is marked, the run
  // ends with exit code 0 and nothing is sent.
  const int groups = changed ? MarkedServerGroups(store) : named;
  if (!groups) {
    out << QCoreApplication::translate("HeadlessUploadSettings", "No group of settings is marked as changed.")
        << Qt::endl;
    return 0;
  }
  TConsoleUploadUi ui(user, in, out, err);
  TUploadServerData upload(store, catalogue.Tables());
  const bool accepted = upload.Upload(groups, ui);
  const TUploadResult &result = upload.LastResult();
  // The markers of the groups the server took go, and a merchant ID it gave is kept.
  if (result.acceptedGroups && !result.cancelled) {
    ClearServerMarkers(store, result.acceptedGroups);
    if (!catalogue.Save()) return 1;
  }
  // The exit code follows Upload's answer rather than acceptedGroups, so a partly accepted upload
  // can return 1 after its accepted groups were saved.
  return accepted ? 0 : 1;
}
