#pragma once
// The orders: the rows of "CustomerOrders", and the order download (TOrderDownload) run on them.
#include "TCollectionOf.h"
#include "TOrder.h"

#include <QPointer>

class TOrderDownload;

class TOrders : public TCollectionOf<TOrder> {
  Q_OBJECT
public:
  explicit TOrders(TApp &app);

  // The order of that number anywhere in the table (the filter does not apply).
  ItemPtr ItemByID(quint32 number) const { return itemByKey(qint64(number)); }
  // A new order with status 0; the caller sets its number and the rest, then Update.
  ItemPtr Add() const;

  // Downloads the waiting orders with the merchant's login on the hosting server (the account's
  // RegistrationID is the merchant identifier; "servername" and "TrustedCertificates" come from the
  // order manager's settings). Returns the message for the merchant. The rows show in this collection as
  // each order is stored.
  QString DownloadOrders(const QString &userName, const QString &password);
  // Ends a running download between steps.
  void CancelDownload();
  bool DownloadRunning() const { return !m_download.isNull(); }

signals:
  // Orders done so far and the orders of this download in all.
  void DownloadProgress(int done, int total);
  // About every 50 ms while the download waits for the server.
  void DownloadWaiting();

private:
  QPointer<TOrderDownload> m_download;
};
