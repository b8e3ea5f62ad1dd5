#pragma once
// What the editor hand-off needs from whoever started it: the editor-choice window, the window that waits
// while the merchant works in the editor, and message boxes. The windows of the editor link implement it;
// tests answer with a script.
#include "MessageReporter.h"

#include <QString>
#include <functional>

class TEditorChoice;

// What the waiting window shows, taken once before it opens.
struct TEditorWait {
  QString editorPath;
  QString filePath;
  QString lastUpdate; // the file's modification time (short date, long time); empty when it cannot be found
  QString fileSize;   // the size in KB ("%4.2fKb"); empty when the file cannot be found
};

class THtmlEditorUi : public kelvo::MessageReporter {
public:
  // Shows "Select Editor" on `choice`; true when the merchant closed it with OK.
  virtual bool ChooseEditor(TEditorChoice &choice) = 0;
  // Shows "Editing the page" and runs `startEditor` once when it first appears; true when the merchant
  // confirmed with "Page has been edited and saved.", false when the window was closed otherwise.
  virtual bool WaitForEditor(const TEditorWait &wait, const std::function<void()> &startEditor) = 0;
};
