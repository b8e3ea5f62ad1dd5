/*
 * Posts the selected settings groups of the store to the hosting server's scripts and turns the
 * replies into one result and one message. Upload() resets m_result, resolves the server from the
 * settings and refuses plain HTTP to any host but this computer. It then asks the UI for a login
 * and posts each group in ServerGroups() order through one TFormPostClient, parsing each body with
 * TServerReply::Parse. Evaluate() builds the text shown from the outcomes and stores it in
 * m_result.message. TransferErrorCode() folds libcurl codes into the numbers of kTransferErrors,
 * and TransferErrorText() gives their translated wording.
 */
#include "TUploadServerData.h"

#include "RegistryStore.h"
#include "TCompanyInfo.h"
#include "TFormPostClient.h"
#include "THostingServer.h"
#include "TTallyshop_2.h"

#include <QCoreApplication>
#include <QHash>
#include <QHostAddress>
#include <QRegularExpression>
#include <curl/curl.h>

using namespace kelvo::net;

namespace {

// Looks the text up at run time in the "TUploadServerData" context, the same context the
// QT_TRANSLATE_NOOP entries are marked with, so the tables can hold untranslated literals.
QString Translated(const char *text) { return QCoreApplication::translate("TUploadServerData", text); }

// Each entry pairs a code, written as decimal text, with its untranslated message;
// TransferErrorText parses them once into a hash. Codes missing from the table, such as 12035 or
// 12051, fall back to the "Unspecified Error" text.
const char *kTransferErrors[][2] = {
    {"12001", QT_TRANSLATE_NOOP("TUploadServerData", "Out Of Handles.")},
    {"12002", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Timeout.")},
    {"12003", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Extended Error.")},
    {"12004", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Internal Error.")},
    {"12005", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Invalid Url.")},
    {"12006", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Unrecognized Scheme.")},
    {"12007", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Name Not Resolved.")},
    {"12008", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Protocol Not Found.")},
    {"12009", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Invalid Option.")},
    {"12010", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Bad Option Length.")},
    {"12011", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Option Not Settable.")},
    {"12012", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Shutdown.")},
    {"12013", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Incorrect User Name.")},
    {"12014", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Incorrect Password.")},
    {"12015", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Login Failure.")},
    {"12016", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Invalid Operation.")},
    {"12017", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Operation Cancelled.")},
    {"12018", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Incorrect Handle Type.")},
    {"12019", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Incorrect Handle State.")},
    {"12020", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Not Proxy Request.")},
    {"12021", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Registry Value Not Found.")},
    {"12022", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Bad Registry Parameter.")},
    {"12023", QT_TRANSLATE_NOOP("TUploadServerData", "Internet No Direct Access.")},
    {"12024", QT_TRANSLATE_NOOP("TUploadServerData", "Internet No Context.")},
    {"12025", QT_TRANSLATE_NOOP("TUploadServerData", "Internet No Callback.")},
    {"12026", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Request Pending.")},
    {"12027", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Incorrect Format.")},
    {"12028", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Item Not Found.")},
    {"12029", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Cannot Connect.")},
    {"12030", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Connection Aborted.")},
    {"12031", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Connection Reset.")},
    {"12032", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Force Retry.")},
    {"12033", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Invalid Proxy Request.")},
    {"12034", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Need Ui.")},
    {"12036", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Handle Exists.")},
    {"12037", QT_TRANSLATE_NOOP("TUploadServerData",
                                "The security Certificate has an invalid name - i.e. it's not the same name as the web "
                                "site's one. Check the SecurityFlags property.")},
    {"12038", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Sec Cert Cn Invalid.")},
    {"12039", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Http To Https On Redir.")},
    {"12040", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Https To Http On Redir.")},
    {"12041", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Mixed Security.")},
    {"12042", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Chg Post Is Non Secure.")},
    {"12043", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Post Is Non Secure.")},
    {"12044", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Client Auth Cert Needed.")},
    {"12045", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Invalid Ca.")},
    {"12046", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Client Auth Not Setup.")},
    {"12047", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Async Thread Failed.")},
    {"12048", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Redirect Scheme Change.")},
    {"12049", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Dialog Pending.")},
    {"12050", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Retry Dialog.")},
    {"12052", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Https Http Submit Redir.")},
    {"12053", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Insert Cdrom.")},
    {"12110", QT_TRANSLATE_NOOP("TUploadServerData", "Ftp Transfer In Progress.")},
    {"12111", QT_TRANSLATE_NOOP("TUploadServerData", "Ftp Dropped.")},
    {"12112", QT_TRANSLATE_NOOP("TUploadServerData", "Ftp No Passive Mode.")},
    {"12150", QT_TRANSLATE_NOOP("TUploadServerData", "Http Header Not Found.")},
    {"12151", QT_TRANSLATE_NOOP("TUploadServerData", "Http Downlevel Server.")},
    {"12152", QT_TRANSLATE_NOOP("TUploadServerData", "Http Invalid Server Response.")},
    {"12153", QT_TRANSLATE_NOOP("TUploadServerData", "Http Invalid Header.")},
    {"12154", QT_TRANSLATE_NOOP("TUploadServerData", "Http Invalid Query Request.")},
    {"12155", QT_TRANSLATE_NOOP("TUploadServerData", "Http Header Already Exists.")},
    {"12156", QT_TRANSLATE_NOOP("TUploadServerData", "Http Redirect Failed.")},
    {"12157", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Security Channel Error.")},
    {"12158", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Unable To Cache File.")},
    {"12159", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Tcpip Not Installed.")},
    {"12160", QT_TRANSLATE_NOOP("TUploadServerData", "Http Not Redirected.")},
    {"12161", QT_TRANSLATE_NOOP("TUploadServerData", "Http Cookie Needs Confirmation.")},
    {"12162", QT_TRANSLATE_NOOP("TUploadServerData", "Http Cookie Declined.")},
    {"12163", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Disconnected.")},
    {"12164", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Server Unreachable.")},
    {"12165", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Proxy Server Unreachable.")},
    {"12166", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Bad Auto Proxy Script.")},
    {"12167", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Unable To Download Script.")},
    {"12168", QT_TRANSLATE_NOOP("TUploadServerData", "Http Redirect Needs Confirmation.")},
    {"12169", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Sec Invalid Cert.")},
    {"12170", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Sec Cert Revoked.")},
    {"12171", QT_TRANSLATE_NOOP("TUploadServerData", "Internet Failed Duetosecuritycheck.")},
};

bool IsDigits(const QString &text) {
  // Anchored at both ends, so an empty text or one with spaces, signs or letters fails; " 42"
  // would not match, which is why the caller trims first.
  static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
  return digits.match(text).hasMatch();
}

} // namespace

TServerReply TServerReply::Parse(const QByteArray &body) {
  TServerReply r;
  // The raw body is kept beside the parsed values for Evaluate's problem text.
  r.body = body;
  // Splitting on '\n' and then trimming handles both LF and CR LF endings: "MerchantID=123\r\n"
  // gives the name "MERCHANTID" and the value "123".
  for (const QByteArray &raw : body.split('\n')) {
    const QString line = QString::fromUtf8(raw).trimmed();
    const qsizetype eq = line.indexOf(u'=');
    // Lines without '=', or starting with it, are skipped.
    if (eq <= 0) continue;
    const QString name = line.left(eq).trimmed().toUpper();
    // The first line with a given name wins and later duplicates are ignored; the value is
    // everything after the first '=', so "Reason=a=b" gives "a=b".
    if (!r.values.contains(name)) r.values.insert(name, line.mid(eq + 1));
  }
  return r;
}

TUploadServerData::TUploadServerData(TTallyshop_2 &store, TdmTables &tables) : m_store(store), m_tables(tables) {}

QString TUploadServerData::TransferErrorText(int code) {
  // Built once, on the first call, from the table (a function-local static).
  static const QHash<int, const char *> texts = [] {
    QHash<int, const char *> h;
    for (const auto &e : kTransferErrors) h.insert(QByteArray(e[0]).toInt(), e[1]);
    return h;
  }();
  const auto it = texts.constFind(code);
  // An unlisted code, e.g. a libcurl code passed through unmapped, gives "Unspecified Error: "
  // followed by that number.
  if (it == texts.cend()) return QCoreApplication::translate("TUploadServerData", "Unspecified Error: ") + QString::number(code);
  // The hash holds the untranslated literal, so each call translates it into the current language.
  return Translated(*it);
}

int TUploadServerData::TransferErrorCode(int curlCode, const QString &curlText) {
  // Maps the libcurl codes that have a counterpart in kTransferErrors; CURLE_OK gives 0, which
  // Evaluate treats as no transfer error.
  switch (curlCode) {
  case CURLE_OK: return 0;
  case CURLE_OPERATION_TIMEDOUT: return 12002;
  case CURLE_URL_MALFORMAT: return 12005;
  case CURLE_UNSUPPORTED_PROTOCOL: return 12006;
  case CURLE_COULDNT_RESOLVE_HOST:
  case CURLE_COULDNT_RESOLVE_PROXY: return 12007;
  case CURLE_ABORTED_BY_CALLBACK: return 12017;
  case CURLE_LOGIN_DENIED: return 12015;
  case CURLE_COULDNT_CONNECT: return 12029;
  case CURLE_SEND_ERROR: return 12030;
  case CURLE_RECV_ERROR: return 12031;
  case CURLE_PEER_FAILED_VERIFICATION:
    // A name that does not match, or an authority that is not trusted.
    return curlText.contains(QLatin1String("match"), Qt::CaseInsensitive) ? 12037 : 12045;
  case CURLE_SSL_CONNECT_ERROR: return 12157;
  case CURLE_GOT_NOTHING:
  case CURLE_WEIRD_SERVER_REPLY: return 12152;
  case CURLE_TOO_MANY_REDIRECTS: return 12156;
  }
  // Any other libcurl code is returned as it is and gets the unspecified wording from
  // TransferErrorText.
  return curlCode;
}

bool TUploadServerData::IsLoopbackHost(const QString &hostAndPort) {
  QString host = hostAndPort.trimmed();
  // "[::1]:8080" gives "::1" and "localhost:8080" (one colon) drops the port; an unbracketed IPv6
  // address has several colons and is kept whole.
  if (host.startsWith(u'[')) host = host.mid(1, host.indexOf(u']') - 1);
  else if (host.count(u':') == 1) host = host.left(host.indexOf(u':'));
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

// The account fields come first, then the group's fields, encoded as one form body; the merchant
// ID is read from the store at call time.
QByteArray TUploadServerData::PostBody(int group, const QString &user, const QString &password) const {
  TFormFields fields = {{QStringLiteral("username"), user},
                        {QStringLiteral("password"), password},
                        {QStringLiteral("MerchantID"), m_store.CompanyInfo()->RegistrationID()}};
  fields += ServerGroupFields(group, m_store, m_tables);
  return EncodeFormFields(fields);
}

bool TUploadServerData::Upload(int groups, TUploadServerUi &ui) {
  // Reset on every call, so an early return leaves only the flag set on that path.
  m_result = TUploadResult();
  // Bits outside the six groups are dropped, e.g. 64 | 2 becomes 2; an empty selection returns
  // false before any UI or network step.
  groups &= kAllServerGroups;
  if (!groups) return false;

  const QString warnings = m_registryPath + QStringLiteral("Warnings");
  // The warning flag defaults to true. When it is on and ui.InternetWarning() returns false, it is
  // written false, and from then on the && skips the warning call. The upload goes on either way.
  if (ReadRegistryValue(TRegistryRoot::CurrentUser, warnings, QStringLiteral("InternetConnect"),
                        TRegistryValueType::Boolean, true)
          .toBool() &&
      !ui.InternetWarning())
    WriteRegistryValue(TRegistryRoot::CurrentUser, warnings, QStringLiteral("InternetConnect"),
                       TRegistryValueType::Boolean, false);

  const QString settingsKey = QString::fromLatin1(kTallyBriskSettingsKey);
  const THostingServerAddress server = HostingServerFromSettings(settingsKey, TSchemeRule::StarSelectsHttp);
  // A defaulted server only produces a warning; the upload goes on to that host.
  if (server.defaulted)
    ui.ShowMessage(kelvo::MessageKind::Warning, QCoreApplication::translate("TUploadServerData", "Server not found. Please reinstall Tallyshop.") + QStringLiteral("\r\n") + QCoreApplication::translate("TUploadServerData", "Defaulting to") +
               QStringLiteral(" '") + server.host + u'\'');
  // Checked before the login is asked, so no password is taken for a request that will not be
  // made.
  if (!server.secure && !IsLoopbackHost(server.host)) {
    // Passwords never travel unencrypted to another computer.
    m_result.refused = true;
    m_result.message = QCoreApplication::translate("TUploadServerData", "The server setting asks for plain HTTP to %1. Plain HTTP is used only for a server on "
                          "this computer; nothing was sent.")
                           .arg(server.host);
    ui.ShowMessage(kelvo::MessageKind::Warning, m_result.message);
    return false;
  }

  QString user, password;
  if (!ui.AskLogin(&user, &password)) {
    m_result.loginCancelled = true;
    return false;
  }

  TFormPostClient client;
  client.SetUserAgent(QStringLiteral("Tallyshop pro"));
  client.SetHeaderLines({CodePageHeaderLine()});
  client.SetTrustedCertificates(TFormPostClient::TrustedCertificatesFromSettings(settingsKey));
  client.SetTimeout(std::chrono::seconds(180));
  client.SetCookiesEnabled(false);
  // The hook lets a cancel pressed while a post waits stop that post, not just the groups after
  // it.
  client.SetWaitHook([&ui, &client] {
    ui.Waiting();
    if (ui.CancelRequested()) client.Cancel();
  });

  ui.ShowSteps(groups);
  // ServerGroups() order puts company information first, so a merchant ID it returns reaches every
  // later group.
  for (const TServerGroupInfo &g : ServerGroups()) {
    if (!(groups & g.group)) continue;
    // Groups not sent after a cancel get no outcome, which keeps sent smaller than groups.
    if (ui.CancelRequested()) {
      m_result.cancelled = true;
      break;
    }
    ui.StepStarted(g.group);
    // The merchant ID as it stands now: a first registration earlier in this run has just given it.
    const TFormFields account = {{QStringLiteral("username"), user},
                                 {QStringLiteral("password"), password},
                                 {QStringLiteral("MerchantID"), m_store.CompanyInfo()->RegistrationID()}};
    const TPostReply reply = client.Post(server.Url(QString::fromLatin1(g.script)),
                                         account + ServerGroupFields(g.group, m_store, m_tables));
    if (reply.outcome == TPostOutcome::Cancelled) {
      m_result.cancelled = true;
      break;
    }
    TGroupOutcome outcome;
    outcome.group = g.group;
    // A failed transfer still records an outcome: the libcurl code is mapped to a table code, and
    // the body, possibly empty, is still parsed.
    if (!reply.Completed()) {
      outcome.errorCode = TransferErrorCode(reply.errorCode, reply.errorText);
      outcome.errorText = reply.errorText;
    }
    outcome.reply = TServerReply::Parse(reply.body);
    m_result.outcomes << outcome;
    const QString id = outcome.reply.Value(QStringLiteral("MerchantID")).trimmed();
    // The ID is taken only from an accepted company-information reply that is all digits. It is
    // written to the store at once so the next group's account fields carry it.
    if (g.group == sgCompanyInformation && outcome.Accepted() && IsDigits(id)) {
      m_result.merchantId = id;
      m_store.CompanyInfo()->SetRegistrationID(id);
    }
    ui.StepFinished(g.group, outcome.Accepted());
  }
  ui.CloseSteps();

  // sent collects the bits that received an outcome.
  int sent = 0;
  for (const TGroupOutcome &o : m_result.outcomes) {
    sent |= o.group;
    if (o.Accepted()) m_result.acceptedGroups |= o.group;
  }
  // Evaluate reads only the outcomes and the cancelled flag, so it can run before accepted is set.
  m_result.message = Evaluate(groups, ui);
  // E.g. groups 3 with freight rejected gives sent 3 and acceptedGroups 1, so accepted is false.
  m_result.accepted = !m_result.cancelled && sent == groups && m_result.acceptedGroups == groups;
  return m_result.accepted;
}

QString TUploadServerData::Evaluate(int groups, TUploadServerUi &ui) {
  const QString cancelled = QCoreApplication::translate("TUploadServerData", "The upload was cancelled before every group was sent.");
  // Only a request for company information alone gets this wording with the server's Reason and
  // Hint. If a cancel came before it was sent, the outcomes are empty and the general branch runs.
  if (groups == sgCompanyInformation && !m_result.outcomes.isEmpty()) {
    const TGroupOutcome &o = m_result.outcomes.first();
    QString text;
    if (o.Accepted()) {
      text = QCoreApplication::translate("TUploadServerData", "Your update to your registration details has been completed successfully.") +
             QStringLiteral("\r\n\r\n") +
             QCoreApplication::translate("TUploadServerData", "Please note that when ever you enter or modify any server property on your application") +
             QStringLiteral("\r\n") + QCoreApplication::translate("TUploadServerData", "you will need to register your changes with the Tallyshop server.");
    } else {
      const QString reason = o.reply.Value(QStringLiteral("Reason")).trimmed();
      const QString hint = o.reply.Value(QStringLiteral("Hint")).trimmed();
      text = QCoreApplication::translate("TUploadServerData", "Your server operation could not be completed.") + QStringLiteral("\r\n\r\n") + QCoreApplication::translate("TUploadServerData", "Reason: ") +
             (reason.isEmpty() ? QCoreApplication::translate("TUploadServerData", "Make sure that you are connected to the Internet when attempting to upload "
                                    "information to the Tallyshop secure server.")
                               : reason);
      if (!hint.isEmpty()) text += QStringLiteral("\r\n\r\n") + QCoreApplication::translate("TUploadServerData", "Possible Solution") + QStringLiteral(": ") + hint;
    }
    ui.ShowMessage(kelvo::MessageKind::Information, text);
    return text;
  }

  QStringList problems;
  // Each rejected group contributes its translated problem title, the trimmed reply body and, when
  // a transfer error was recorded, that error's wording.
  for (const TGroupOutcome &o : m_result.outcomes) {
    if (o.Accepted()) continue;
    // Outcome groups come from ServerGroups() entries, so ServerGroupInfo finds each of them.
    QString problem = Translated(ServerGroupInfo(o.group)->problemTitle) + QStringLiteral("\r\n") +
                      QString::fromUtf8(o.reply.body).trimmed();
    if (o.errorCode) problem += QStringLiteral("\r\n") + TransferErrorText(o.errorCode);
    problems << problem;
  }
  // With no rejected group, the text is the cancel notice if some groups went unsent, otherwise
  // the success text.
  if (problems.isEmpty()) {
    const QString text =
        m_result.cancelled ? cancelled : QCoreApplication::translate("TUploadServerData", "Your information was successfully sent to the Tallyshop server.");
    ui.ShowMessage(kelvo::MessageKind::Information, text);
    return text;
  }
  if (m_result.cancelled) problems << cancelled;
  // Problems are separated by a blank line and go to ShowProblems rather than ShowMessage.
  const QString text = problems.join(QStringLiteral("\r\n\r\n"));
  ui.ShowProblems(text);
  return text;
}
