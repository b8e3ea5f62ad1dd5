#pragma once
// What the product's picture operations need from whoever started them: input boxes, questions and
// messages (the reporter of every core). The product window answers with its dialogs; the command line
// answers without asking.
#include "MessageReporter.h"

#include <QString>

class TProductImagesUi : public kelvo::MessageReporter {
public:
  // An input box with `text` filled in; false when cancelled.
  virtual bool AskText(const QString &caption, const QString &prompt, QString &text) = 0;
  // A Yes/No question; true for Yes.
  virtual bool Confirm(const QString &text) = 0;
};
