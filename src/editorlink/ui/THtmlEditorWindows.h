#pragma once
// The editor hand-off's windows: "Select Editor", "Editing the page" and message boxes, over `parent`.
#include "THtmlEditorUi.h"

class QWidget;

class THtmlEditorWindows : public THtmlEditorUi {
public:
  explicit THtmlEditorWindows(QWidget *parent) : m_parent(parent) {}
  bool ChooseEditor(TEditorChoice &choice) override;
  bool WaitForEditor(const TEditorWait &wait, const std::function<void()> &startEditor) override;
  void ShowMessage(kelvo::MessageKind kind, const QString &text) override;

private:
  QWidget *m_parent;
};
