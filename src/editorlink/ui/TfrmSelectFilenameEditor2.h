#pragma once
// "Editor Details": the name and program of an editor the merchant adds to the list. OK is enabled exactly
// while both boxes hold more than blanks; "&Browse" picks the program and fills a blank name from it.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmSelectFilenameEditor2 : public QDialog {
  Q_OBJECT
public:
  explicit TfrmSelectFilenameEditor2(QWidget *parent = nullptr);

  QString EditorName() const;
  QString EditorLocation() const;
  // Takes a program chosen by "&Browse": it becomes the location and, while the name is blank, its file
  // name without extension becomes the name.
  void TakeChosenProgram(const QString &path);

  QLineEdit *edtName = nullptr;
  QLineEdit *edtLocation = nullptr;
  QPushButton *btnBrowse = nullptr;
  QPushButton *btnOK = nullptr;
  QPushButton *btnCancel = nullptr;

  void BrowseForProgram();

protected:
  void changeEvent(QEvent *event) override;

private:
  void RetranslateUi();
  void UpdateOk();
  QLabel *m_lblIntro = nullptr, *m_lblName = nullptr, *m_lblLocation = nullptr;
};
