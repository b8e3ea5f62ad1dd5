#pragma once
// What the catalogue operations need from whoever started them: questions and messages. The catalogue window
// answers with message boxes; the command line answers without asking (see TConsoleCatalogueUi).
#include <QString>

enum class TMessageKind { Information, Warning, Error };
enum class TSaveAnswer { Yes, No, Cancel };

class TCatalogueUi {
public:
  virtual ~TCatalogueUi() = default;
  // "Save changes to catalogue '%s?'" with Yes, No and Cancel.
  virtual TSaveAnswer AskSaveChanges(const QString &catalogueName) = 0;
  // Shows a message of the given kind and waits until the merchant has read it.
  virtual void ShowMessage(TMessageKind kind, const QString &text) = 0;
};
