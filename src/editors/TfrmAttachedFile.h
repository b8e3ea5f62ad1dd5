#pragma once
// The attached-file dialog ("Product File"): the title, kind ("File" or "URL") and location of one file
// that shoppers can download with a product, on the current attachments row (insert or edit state). OK
// checks the title and the kind; the caller posts.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace kelvo {
class Table;
}

class TfrmAttachedFile : public QDialog {
  Q_OBJECT
public:
  TfrmAttachedFile(kelvo::Table &attachments, QWidget *parent = nullptr);

  QLineEdit *edtTitle = nullptr;
  QComboBox *cbFileType = nullptr; // "File", "URL" (stored as those words)
  QLineEdit *edtLocation = nullptr;
  QPushButton *btnBrowse = nullptr;
  QPushButton *btnOK = nullptr;
  QPushButton *btnCancel = nullptr;

  // Takes a file chosen with the browse button: its whole path becomes the location, letter case kept.
  void TakeChosenFile(const QString &path);
  void BrowseForFile();
  void CheckAndAccept();

protected:
  void changeEvent(QEvent *event) override;

private:
  void RetranslateUi();
  void LoadFromRow();
  void SetField(const QString &field, const QVariant &value);
  kelvo::Table &m_table;
  bool m_loading = false;
  QLabel *m_lblHeading = nullptr, *m_lblTitle = nullptr, *m_lblType = nullptr, *m_lblLocation = nullptr;
};
