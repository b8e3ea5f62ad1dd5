#pragma once
// The data module of the order manager: the connection to the open account's order tables. Opening an
// account's "cmDB/" folder connects the order model (TApp) to it; closing disconnects it.
#include "TOrderDatabase.h"

#include <QString>

class TApp;

class TdmOrders {
public:
  explicit TdmOrders(TApp &app) : m_app(app) {}
  ~TdmOrders();
  TdmOrders(const TdmOrders &) = delete;
  TdmOrders &operator=(const TdmOrders &) = delete;

  // Connects the order model to the tables in `folder` (an account's "cmDB/"), bringing them up to date.
  // Throws kelvo::TableError (the folder or a table is missing, a table is locked); nothing stays open then.
  void OpenDatabase(const QString &folder);
  void CloseDatabase();
  bool IsOpen() const { return m_database.Connected(); }

private:
  TApp &m_app;
  TOrderDatabase m_database;
};
