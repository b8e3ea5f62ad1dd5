#pragma once
// The translation context of the import's texts (messages, summary, source errors).
#include <QCoreApplication>

class TImport {
  Q_DECLARE_TR_FUNCTIONS(TImport)
};
