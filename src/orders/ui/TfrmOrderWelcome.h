#pragma once
// The order manager's welcome dialog, shown when it starts without an account file: open an existing
// account, the last one, or create a new one.
#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QRadioButton;

class TfrmOrderWelcome : public QDialog {
  Q_OBJECT
public:
  enum Choice { NoChoice = -1, OpenExisting = 0, OpenLast = 1, CreateNew = 2 };

  // `hasLastAccount`: the reopen list has an entry, so "Open Your Last Account" is checked first.
  explicit TfrmOrderWelcome(bool hasLastAccount, QWidget *parent = nullptr);
  // The checked choice after OK; NoChoice after Cancel.
  Choice SelectedChoice() const;
  void SetChoice(Choice choice);

  QRadioButton *rbOpenExisting = nullptr;
  QRadioButton *rbOpenLast = nullptr;
  QRadioButton *rbCreateNew = nullptr;
  QDialogButtonBox *btnBox = nullptr;

protected:
  void changeEvent(QEvent *event) override;

private:
  void RetranslateUi();
  QLabel *m_lblSplash = nullptr;
  QLabel *m_lblPrompt = nullptr;
};
