#pragma once
// The settings upload: sends groups of the store's settings to the hosting server's "App2Server/" scripts,
// one form post per group in a fixed order, after the merchant's login, and reports what the server said.
//
// - Every field is percent-encoded, the account fields ("username", "password", "MerchantID") included, so a
//   "&" or "=" in a password stays part of it.
// - HTTPS with the server's certificate verified (the "TrustedCertificates" setting trusts a self-made one).
//   A "*" in the "servername" setting (plain HTTP) is accepted only for a server on this computer.
// - A cancelled upload is not a success: the groups sent are evaluated, nothing else.
// - A merchant ID the server returns (digits only) replaces the store's.
// The login, the step window and the messages come from a TUploadServerUi: the windows, or the command line.
#include "MessageReporter.h"
#include "TServerGroups.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

class TTallyshop_2;
class TdmTables;

// What the upload asks and shows (its messages: warnings and the evaluation's information).
class TUploadServerUi : public kelvo::MessageReporter {
public:
  // The window "Internet Connection required"; returns whether it is to be shown next time.
  virtual bool InternetWarning() { return true; }
  // The dialog "Login"; false when the merchant cancelled.
  virtual bool AskLogin(QString *user, QString *password) = 0;
  // The step window "Uploading...": opened before the first post, each group's label marked as it is sent,
  // closed before the evaluation.
  virtual void ShowSteps(int groups) { (void)groups; }
  virtual void StepStarted(int group) { (void)group; }
  // The group's post is over (`accepted`: the server took it).
  virtual void StepFinished(int group, bool accepted) { (void)group, (void)accepted; }
  virtual void CloseSteps() {}
  // Called about every 50 ms while a post waits (a window repaints there).
  virtual void Waiting() {}
  // True once the merchant pressed "Cancel" in the step window.
  virtual bool CancelRequested() { return false; }
  // The window "Upload Problem" with the list of problems.
  virtual void ShowProblems(const QString &problems) = 0;
};

// The server's reply: lines of a name, "=" and a value.
struct TServerReply {
  QByteArray body;
  QMap<QString, QString> values; // by upper-cased name; the first line of a name counts
  QString Value(const QString &name) const { return values.value(name.toUpper()); }
  // "Result", trimmed and upper-cased, is "OK".
  bool Ok() const { return Value(QStringLiteral("Result")).trimmed().toUpper() == u"OK"; }
  static TServerReply Parse(const QByteArray &body);
};

// One group sent.
struct TGroupOutcome {
  int group = 0;
  int errorCode = 0; // 0 when the post went through; otherwise the code of the transfer error texts
  QString errorText; // the transfer library's own words, for the log
  TServerReply reply;
  bool Accepted() const { return errorCode == 0 && reply.Ok(); }
};

struct TUploadResult {
  bool accepted = false;      // every group asked for was sent and accepted
  bool loginCancelled = false;
  bool cancelled = false;     // "Cancel" in the step window
  bool refused = false;       // nothing was sent (plain HTTP to another computer)
  int acceptedGroups = 0;
  QList<TGroupOutcome> outcomes;
  QString merchantId;         // returned by the server, when it returned one
  QString message;            // the evaluation as shown
};

class TUploadServerData {
public:
  TUploadServerData(TTallyshop_2 &store, TdmTables &tables);

  // The settings key of the warnings ("\Software\Kelvo\TallyBrisk\").
  QString RegistryPath() const { return m_registryPath; }
  void SetRegistryPath(const QString &path) { m_registryPath = path; }

  // Runs one upload of `groups` (TServerGroup bits); true when every group was sent and accepted.
  bool Upload(int groups, TUploadServerUi &ui);
  const TUploadResult &LastResult() const { return m_result; }

  // The whole body of one group's post: the account fields, then the group's fields, all encoded.
  QByteArray PostBody(int group, const QString &user, const QString &password) const;
  // The text for a transfer error code ("Internet Timeout.", or "Unspecified Error: " + code).
  static QString TransferErrorText(int code);
  // The transfer error code for a libcurl result (its error text tells a certificate's name from its
  // authority).
  static int TransferErrorCode(int curlCode, const QString &curlText);
  // Whether a host (optionally with ":port") is this computer.
  static bool IsLoopbackHost(const QString &hostAndPort);

private:
  QString Evaluate(int groups, TUploadServerUi &ui);

  TTallyshop_2 &m_store;
  TdmTables &m_tables;
  QString m_registryPath = QStringLiteral("\\Software\\Kelvo\\TallyBrisk\\");
  TUploadResult m_result;
};
