#pragma once
class QDialog;
class QBoxLayout;

// Adds the OK and Cancel buttons of the editor's dialogs to `layout`, wired to accept and reject.
void AddOkCancelButtons(QDialog *dialog, QBoxLayout *layout);
