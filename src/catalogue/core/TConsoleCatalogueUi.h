#pragma once
// Answers the catalogue operations on the command line: messages go to the error stream, the save question
// is answered No (the commands save explicitly), and a product's pictures go with it.
#include "TCatalogueUi.h"

#include <QTextStream>

class TConsoleCatalogueUi : public TCatalogueUi {
public:
  explicit TConsoleCatalogueUi(QTextStream &err) : m_reporter(err) {}
  TSaveAnswer AskSaveChanges(const QString &) override { return TSaveAnswer::No; }
  void ShowMessage(kelvo::MessageKind kind, const QString &text) override { m_reporter.ShowMessage(kind, text); }

private:
  kelvo::StreamReporter m_reporter;
};
