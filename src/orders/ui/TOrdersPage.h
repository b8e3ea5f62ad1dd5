#pragma once
// Page 0 of the main window: the orders, with "Download Orders", "Print" and "Delete". "Print" and "Delete"
// are enabled exactly while the orders collection has a row.
#include "TOrderManagerPage.h"

class TOrdersPage : public TOrderManagerPage {
  Q_OBJECT
public:
  explicit TOrdersPage(TOrderManagerSession &session, QWidget *parent = nullptr);

  void InitPage() override;
  // Enables "Print" and "Delete" when there is an order (runs whenever the orders change).
  void UpdateCommands();
  // Opens the download dialog, runs the download and shows its outcome.
  void StartDownload();

  QPushButton *btnDownload = nullptr;
  QPushButton *btnPrint = nullptr;
  QPushButton *btnDelete = nullptr;

protected:
  void RetranslateUi() override;
};
