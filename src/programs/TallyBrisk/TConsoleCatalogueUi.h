#pragma once
#include "TCatalogueUi.h"

#include <QTextStream>

// Answers the catalogue operations on the command line: messages go to the error stream, the save question
// is answered No (headless commands save explicitly).
class TConsoleCatalogueUi : public TCatalogueUi {
public:
  explicit TConsoleCatalogueUi(QTextStream &err) : m_err(err) {}
  TSaveAnswer AskSaveChanges(const QString &) override { return TSaveAnswer::No; }
  void ShowMessage(TMessageKind, const QString &text) override {
    QString line = text;
    line.replace("\r\n", "\n");
    m_err << line << Qt::endl;
  }

private:
  QTextStream &m_err;
};
