#pragma once
// One download of the orders waiting on the hosting server: fetch an order, check it, store it, confirm it,
// and again until the server has none left. The exchange:
//
//   fetch    POST https://SERVER/App2Server/GetSingleOrder.asp    Merchantid, username, password, Version
//            -> an XML document with the next waiting order and "ordersleft" (this one included)
//   confirm  POST https://SERVER/App2Server/ConfirmSingleOrder.asp Merchantid, username, password, orderid,
//            Version -> exactly "Result=OK" CR LF when the server took the order off its list
//
// The order confirmed is always the one whose number the reply just stored; a failed request ends the
// download with its reason; each step reads the bytes of its own reply only (nothing is written to disk);
// an order is confirmed only once it is committed; "ordersleft" is read from every reply. An order the
// server offers again after confirming it ends the download instead of going round for ever.
#include "TFormPostClient.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <functional>

class TApp;

class TOrderDownload : public QObject {
  Q_OBJECT
public:
  static constexpr const char *kUserAgent = "Tallyshop Professional 3.00";

  // `serverHost`: host and optional port of the hosting server (HTTPS is always used); `trustedCertificates`:
  // an extra certificate file (PEM) trusted beside the system's authorities, or empty.
  TOrderDownload(TApp &app, const QString &serverHost, const QString &trustedCertificates, QObject *parent = nullptr);

  // Runs the whole download with the merchant's login on the server (kept for this run only) and returns
  // the message for the merchant (never empty). Orders stored before a failure stay stored.
  QString Run(const QString &userName, const QString &password);
  // Ends the download between steps (a request waiting for its reply ends at once). Safe from any thread.
  void Cancel() { m_client.Cancel(); }

  int OrdersDone() const { return m_done; }
  int OrdersTotal() const { return m_total; }
  // The numbers of the orders stored and confirmed in this run, in order.
  QList<quint32> Confirmed() const { return m_confirmed; }

  // The texts the merchant sees.
  static QString NoOrdersMessage();
  static QString AllDownloadedMessage();
  static QString CancelledMessage();
  // "Downloading Order N of M"
  static QString ProgressText(int done, int total);

signals:
  // After each reply that carried an order: orders done so far and the orders of this download in all.
  void Progress(int done, int total);
  // About every 50 ms while a request waits for its reply (a window repaints and takes its Cancel here).
  void Waiting();

private:
  kelvo::net::TFormFields accountFields(const QString &userName, const QString &password) const;
  QString failureText(const kelvo::net::TPostReply &reply, const QString &prefix) const;

  TApp &m_app;
  QString m_host;
  kelvo::net::TFormPostClient m_client;
  int m_done = 0;
  int m_total = 0;
  QList<quint32> m_confirmed;
};
