/*
 * Orders collection over the CustomerOrders table, keyed and sorted by OrderNumber, plus the order
 * download, which runs synchronously inside DownloadOrders and forwards its progress and waiting
 * signals.
 */
#include "TOrders.h"

#include "TApp.h"
#include "TFormPostClient.h"
#include "THostingServer.h"
#include "TOrderDownload.h"
#include "TOrderTables.h"
#include "Table.h"

TOrders::TOrders(TApp &app) : TCollectionOf(app, TOrderTables::CustomerOrders, "OrderNumber") {
  DataSet()->SetOrder({"OrderNumber"});
}

TOrders::ItemPtr TOrders::Add() const {
  ItemPtr order = newItem();
  order->SetStatus(TOrder::Incomplete);
  return order;
}

QString TOrders::DownloadOrders(const QString &userName, const QString &password) {
  RequireOpen();
  const kelvo::net::THostingServerAddress server =
      kelvo::net::HostingServerFromSettings(kelvo::net::kCustomerMgtSettingsKey, kelvo::net::TSchemeRule::AlwaysHttps);
  TOrderDownload download(*App(), server.host,
                          kelvo::net::TFormPostClient::TrustedCertificatesFromSettings(kelvo::net::kCustomerMgtSettingsKey));
  connect(&download, &TOrderDownload::Progress, this, &TOrders::DownloadProgress);
  connect(&download, &TOrderDownload::Waiting, this, &TOrders::DownloadWaiting);
  // m_download points at the stack object only while Run executes, so CancelDownload and
  // DownloadRunning can reach it; if Run throws, the object is destroyed and the QPointer clears
  // itself.
  m_download = &download;
  const QString message = download.Run(userName, password);
  m_download = nullptr;
  return message;
}

void TOrders::CancelDownload() {
  if (m_download) m_download->Cancel();
}
