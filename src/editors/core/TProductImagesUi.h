#pragma once
// What the product's picture operations need from whoever started them: input boxes, questions and
// messages. The product window answers with its dialogs; the command line answers without asking.
#include "Table.h"

#include <QString>

class TProductImagesUi {
public:
  enum class TAnswer { Yes, No, YesToAll };
  virtual ~TProductImagesUi() = default;
  // An input box with `text` filled in; false when cancelled.
  virtual bool AskText(const QString &caption, const QString &prompt, QString &text) = 0;
  // A Yes/No question; true for Yes.
  virtual bool Confirm(const QString &text) = 0;
  // A question with Yes, No and Yes to All.
  virtual TAnswer ConfirmEach(const QString &text) = 0;
  // Shows a message and waits until the merchant has read it.
  virtual void ShowMessage(kelvo::MessageKind kind, const QString &text) = 0;
};
