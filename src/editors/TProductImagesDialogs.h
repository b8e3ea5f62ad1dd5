#pragma once
// The picture operations' questions and messages as the windows show them: input boxes, Yes/No questions
// and message boxes over `parent`.
#include "TProductImagesUi.h"

class QWidget;

class TProductImagesDialogs : public TProductImagesUi {
public:
  explicit TProductImagesDialogs(QWidget *parent) : m_parent(parent) {}
  bool AskText(const QString &caption, const QString &prompt, QString &text) override;
  bool Confirm(const QString &text) override;
  void ShowMessage(kelvo::MessageKind kind, const QString &text) override;

private:
  QWidget *m_parent;
};
