#pragma once
// The welcome dialog shown when TallyBrisk starts without a catalogue: open an existing catalogue, the last
// one, or create a new one.
#include <QDialog>

class QLabel;
class QRadioButton;
class QDialogButtonBox;

class TfrmWelcome : public QDialog {
  Q_OBJECT
public:
  enum Choice { NoChoice = -1, OpenExisting = 0, OpenLast = 1, CreateNew = 2 };

  // `hasLastCatalogue`: the reopen list has an entry, so "Open Your Last Catalogue" is checked first.
  explicit TfrmWelcome(bool hasLastCatalogue, QWidget *parent = nullptr);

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
