#pragma once
// "Create New Catalogue": the catalogue's file name, its folder (folder tree with "New Folder") and its
// language.
#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

class TfrmNewCatalogue : public QDialog {
  Q_OBJECT
public:
  // `proposedFolder`: the folder proposed (already created) for the new catalogue.
  explicit TfrmNewCatalogue(const QString &proposedFolder, QWidget *parent = nullptr);

  // After OK: the chosen folder with a trailing separator, the file name without extension, the LCID.
  QString CatalogueFolder() const;
  QString CatalogueName() const;
  int Language() const;
  // The folder currently chosen (without separator).
  QString Folder() const { return m_folder; }
  void SetFolder(const QString &folder);

  QLineEdit *edtFileName = nullptr;
  QLineEdit *edtFolder = nullptr;
  QTreeView *tvFolders = nullptr;
  QPushButton *btnNewFolder = nullptr;
  QComboBox *cbLanguage = nullptr;
  QPushButton *btnOK = nullptr;
  QPushButton *btnCancel = nullptr;
  QPushButton *btnHelp = nullptr;

  void CreateFolder();
  void AcceptNewCatalogue();

protected:
  void changeEvent(QEvent *event) override;

private:
  void RetranslateUi();
  QFileSystemModel *m_folders = nullptr;
  QString m_folder;
  QLabel *m_lblFileName = nullptr, *m_lblFolder = nullptr, *m_lblLanguage = nullptr;
};
