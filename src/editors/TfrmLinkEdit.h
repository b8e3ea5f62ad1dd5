#pragma once
// The additional-page dialog: one row of the additional-pages table (name, link, where it opens, whether
// it is a navigation button and part of the site), on the current row that the caller has put into insert
// or edit state. OK checks the name and the link; the caller posts (or cancels) afterwards.
//
//   kelvo::Table &pages = *tables.tblAdditionalPages;
//   pages.Append();                                    // or pages.Edit()
//   TfrmLinkEdit dialog(pages, session.CatalogueFolder(), parent);
//   if (dialog.exec() == QDialog::Accepted) pages.Post(); else pages.Cancel();
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TForbiddenKeys;
namespace kelvo {
class Table;
}

class TfrmLinkEdit : public QDialog {
  Q_OBJECT
public:
  // `catalogueFolder` ends with a separator; pages and files of the links live there.
  TfrmLinkEdit(kelvo::Table &pages, const QString &catalogueFolder, QWidget *parent = nullptr);

  QLineEdit *edtPageName = nullptr;
  QLineEdit *edtURL = nullptr;
  QPushButton *btnNewPage = nullptr;
  QPushButton *btnSelectFile = nullptr;
  QPushButton *btnInsertEmail = nullptr;
  QPushButton *btnEditPage = nullptr;
  QPushButton *btnViewPage = nullptr;
  QComboBox *cbURLTarget = nullptr; // "Inside Contents Frame" 0, "Full Page" 1, "New Web Browser" 2
  QCheckBox *chkButtonItem = nullptr;
  QCheckBox *chkPageEnable = nullptr;
  QPushButton *btnOK = nullptr;
  QPushButton *btnCancel = nullptr;

  // The five link buttons by tag: 0 New HTML Page, 1 Select File, 2 Insert Email, 3 Edit HTML Page,
  // 4 View HTML Page.
  void RunLinkButton(int tag);
  // Leaving the URL box: an address beginning with "www." gets "http://" in front.
  void CompleteWebAddress();
  void CheckAndAccept();

protected:
  void changeEvent(QEvent *event) override;

private:
  void RetranslateUi();
  void LoadFromRow();
  void SetField(const QString &field, const QVariant &value);
  kelvo::Table &m_table;
  QString m_folder;
  bool m_loading = false;
  QLabel *m_lblName = nullptr, *m_lblURL = nullptr, *m_lblTarget = nullptr;
};
