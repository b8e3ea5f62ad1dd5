#pragma once
// "Editing the page": stays open while the merchant works in the external editor. The editor is started
// when the window first appears; the single button "&Page has been edited and saved." closes it with OK.
#include "THtmlEditorUi.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

class TfrmWaitforEditor2 : public QDialog {
  Q_OBJECT
public:
  TfrmWaitforEditor2(const TEditorWait &wait, std::function<void()> startEditor, QWidget *parent = nullptr);

  QLabel *imgEditor = nullptr;
  QLabel *lblLastUpdate = nullptr;
  QLabel *lblFileSize = nullptr;
  QPushButton *btnEdited = nullptr;

protected:
  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;

private:
  void RetranslateUi();
  std::function<void()> m_start;
  bool m_started = false;
  QLabel *m_lblIntro = nullptr, *m_lblLastUpdateCaption = nullptr, *m_lblFileSizeCaption = nullptr;
};
