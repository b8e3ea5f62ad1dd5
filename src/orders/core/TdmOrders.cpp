/*
 * Owns the order database connection: opening first closes any previous one, and a failed connect
 * closes the tables again before rethrowing.
 */
#include "TdmOrders.h"

#include "TApp.h"

TdmOrders::~TdmOrders() { CloseDatabase(); }

void TdmOrders::OpenDatabase(const QString &folder) {
  CloseDatabase();
  m_database.Open(folder);
  try {
    m_app.Connect(m_database);
  } catch (...) {
    m_database.Close();
    throw;
  }
}

void TdmOrders::CloseDatabase() {
  if (m_app.Database() == &m_database) m_app.Disconnect();
  m_database.Close();
}
