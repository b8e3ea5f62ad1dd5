#pragma once
// What the catalogue operations need from whoever started them: questions and messages. The catalogue window
// answers with message boxes; the command line answers without asking (TConsoleCatalogueUi).
#include "MessageReporter.h"

#include <QString>

enum class TSaveAnswer { Yes, No, Cancel };
enum class TDeleteAnswer { Yes, No, YesToAll };

class TCatalogueUi : public kelvo::MessageReporter {
public:
  // "Save changes to catalogue '%s?'" with Yes, No and Cancel.
  virtual TSaveAnswer AskSaveChanges(const QString &catalogueName) = 0;
  // "Are you sure you want to delete this image%s?" (the file name in quotes) with Yes, No and Yes to All,
  // asked for each picture of a product being deleted. Without a window every picture goes with its product.
  virtual TDeleteAnswer AskDeleteImage(const QString &fileName) {
    (void)fileName;
    return TDeleteAnswer::YesToAll;
  }
};
