#pragma once
// "Select Editor": the list of HTML editors (found on the machine and added by the merchant), the chosen
// one's name and program, "Always use this editor to edit html files", adding and deleting editors.
#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class TEditorChoice;

class TfrmSelectWhichEditor2 : public QDialog {
  Q_OBJECT
public:
  TfrmSelectWhichEditor2(TEditorChoice &choice, QWidget *parent = nullptr);

  QListWidget *lstEditors = nullptr;
  QLabel *lblEditorName = nullptr;
  QLabel *lblEditorPath = nullptr;
  QCheckBox *chkAlwaysUse = nullptr;
  QPushButton *btnAddEditor = nullptr;
  QPushButton *btnDeleteEditor = nullptr;
  QPushButton *btnOK = nullptr;
  QPushButton *btnCancel = nullptr;

  void AddEditor();
  void DeleteEditor();

  void accept() override;

protected:
  void changeEvent(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void RetranslateUi();
  void FillList();
  void ShowSelected();
  TEditorChoice &m_choice;
  QLabel *m_lblIntro = nullptr;
};
