/*
 * Runs the fetch, store and confirm loop over one form-posting client set up in the constructor,
 * whose wait hook emits Waiting. Run resets the counters. Each round then posts the login to the
 * fetch address, parses the reply, stores the order, refreshes the app's collections and posts the
 * confirmation. The failures handled here end the run with a message instead of an exception.
 * Progress is emitted once per reply that carried an order.
 */
#include "TOrderDownload.h"

#include "TApp.h"
#include "TFormEncoding.h"
#include "THostingServer.h"
#include "TOrderImport.h"
#include "TOrderReply.h"
#include "Table.h"

#include <QCoreApplication>

using namespace kelvo::net;

TOrderDownload::TOrderDownload(TApp &app, const QString &serverHost, const QString &trustedCertificates,
                               QObject *parent)
    : QObject(parent), m_app(app), m_host(serverHost) {
  m_client.SetUserAgent(QString::fromLatin1(kUserAgent));
  m_client.SetHeaderLines({CodePageHeaderLine()});
  m_client.SetCookiesEnabled(true);
  m_client.SetTrustedCertificates(trustedCertificates);
  m_client.SetWaitHook([this] { emit Waiting(); });
}

QString TOrderDownload::NoOrdersMessage() { return QCoreApplication::translate("TOrderDownload", "There are no orders on the server"); }
QString TOrderDownload::AllDownloadedMessage() { return QCoreApplication::translate("TOrderDownload", "All Orders successfully downloaded"); }
QString TOrderDownload::CancelledMessage() { return QCoreApplication::translate("TOrderDownload", "The download was cancelled."); }
QString TOrderDownload::ProgressText(int done, int total) {
  return QCoreApplication::translate("TOrderDownload", "Downloading Order %1 of %2").arg(done).arg(total);
}

TFormFields TOrderDownload::accountFields(const QString &userName, const QString &password) const {
  return {{"Merchantid", m_app.Merchant().RegistrationID()}, {"username", userName}, {"password", password}};
}

QString TOrderDownload::failureText(const TPostReply &reply, const QString &prefix) const {
  if (reply.outcome == TPostOutcome::Cancelled) return CancelledMessage();
  return prefix + reply.errorText;
}

QString TOrderDownload::Run(const QString &userName, const QString &password) {
  const THostingServerAddress server = ParseHostingServer(m_host, TSchemeRule::AlwaysHttps, m_host);
  const QString fetchUrl = server.Url(QString::fromLatin1(kGetSingleOrderPath));
  const QString confirmUrl = server.Url(QString::fromLatin1(kConfirmSingleOrderPath));
  const QString version = VersionText();
  m_done = 0;
  m_total = 0;
  m_confirmed.clear();

  for (;;) {
    // Checked at the top of each round, so a Cancel that lands between a confirmation and the next
    // fetch stops before a new request is sent.
    if (m_client.IsCancelled()) return CancelledMessage();
    TFormFields fields = accountFields(userName, password);
    fields.append({"Version", version});
    const TPostReply fetched = m_client.Post(fetchUrl, fields);
    if (!fetched.Completed()) return failureText(fetched, QCoreApplication::translate("TOrderDownload", "Error Retreiving Order "));
    // Only an empty body with an error status gets this message; a non-empty body goes to the
    // parser, whose own error text is returned.
    if (fetched.body.trimmed().isEmpty() && fetched.httpStatus >= 400)
      return QCoreApplication::translate("TOrderDownload", "Error Retreiving Order ") + QCoreApplication::translate("TOrderDownload", "the server answered with HTTP status %1.").arg(fetched.httpStatus);

    TOrderReply reply;
    try {
      reply = TOrderReply::Parse(fetched.body);
    } catch (const TOrderReplyError &e) {
      return e.Message();
    }
    // ordersleft counts the order being offered, so 0 means none was offered: before any order
    // this reports "no orders", afterwards "all downloaded".
    if (reply.ordersLeft == 0) return m_done == 0 ? NoOrdersMessage() : AllDownloadedMessage();

    // Recomputed every round from the server's count; for example, with 2 done and 3 left the
    // total becomes 5 and m_done becomes 3.
    m_total = m_done + reply.ordersLeft;
    ++m_done;
    emit Progress(m_done, m_total);
    // A number already confirmed in this run means the server did not drop it; stopping here keeps
    // the loop from storing and confirming it for ever.
    if (m_confirmed.contains(reply.orderNumber))
      return QCoreApplication::translate("TOrderDownload", "The server offered order %1 again after confirming it; the download has stopped.")
          .arg(reply.orderNumber);

    try {
      TOrderImport::Store(m_app, reply);
    } catch (const kelvo::TableError &e) {
      return QCoreApplication::translate("TOrderDownload", "Order %1 was not stored: %2").arg(reply.orderNumber).arg(e.Message());
    }
    m_app.RefreshCollections();

    fields = accountFields(userName, password);
    fields.append({"orderid", QString::number(reply.orderNumber)});
    fields.append({"Version", version});
    const TPostReply confirmed = m_client.Post(confirmUrl, fields);
    if (!confirmed.Completed())
      return failureText(confirmed, QCoreApplication::translate("TOrderDownload", "Order %1 is stored but could not be confirmed: ").arg(reply.orderNumber));
    // The reply must match byte for byte, CR LF included. Any other non-empty body is shown to the
    // merchant as the server's own text.
    if (confirmed.body != "Result=OK\r\n") {
      if (confirmed.body.trimmed().isEmpty())
        return QCoreApplication::translate("TOrderDownload", "The server did not confirm order %1; it will be offered again.").arg(reply.orderNumber);
      return QString::fromUtf8(confirmed.body);
    }
    m_confirmed << reply.orderNumber;

    // With 1 left, the order just confirmed was the last one, so no further fetch is made.
    if (reply.ordersLeft == 1) return AllDownloadedMessage();
  }
}
