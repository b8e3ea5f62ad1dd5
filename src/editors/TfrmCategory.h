#pragma once
// The category dialog: adds or modifies one row of the category table (title, type, place in the tree,
// start-open flag, description of a product category, link of a link item). The dialog prepares the row
// itself (PrepareNewCategory / PrepareEditCategory) and posts it on OK; on Cancel the caller deletes the
// new row or cancels the edit.
#include <QColor>
#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class TCategoryTreeControl;
class TDescriptionPreview;
class TdmTables;

class TfrmCategory : public QDialog {
  Q_OBJECT
public:
  enum NodeType { ProductCategory = 0, StandardCategory = 1, LinkItem = 2 };

  TfrmCategory(TdmTables &tables, TCategoryTreeControl &tree, const QString &catalogueFolder,
               QWidget *parent = nullptr);

  // Set by the caller: a new category may become a sub-category of the selected node.
  bool SubCategoryAllowed = true;
  // Background of the description preview (the content frame's colour of the store's theme).
  void SetPreviewBackground(const QColor &color);

  // Adds a category "New category" (a child of the selected node when allowed, else at the top), selects
  // its node and puts the row into edit state.
  void PrepareNewCategory();
  // Puts the current row into edit state and shows its values.
  void PrepareEditCategory();

  // Controls.
  QGroupBox *grpWhereToAdd = nullptr;
  QRadioButton *rbCreateAtTop = nullptr;
  QRadioButton *rbCreateSubCategory = nullptr;
  QGroupBox *grpTypeToAdd = nullptr;
  QRadioButton *rbProductCategory = nullptr;
  QRadioButton *rbStandardCategory = nullptr;
  QRadioButton *rbLinkItem = nullptr;
  QLineEdit *edtCatName = nullptr;
  QCheckBox *chkStartOpen = nullptr;
  QStackedWidget *pgTypes = nullptr;
  TDescriptionPreview *htmlDescription = nullptr;
  QPushButton *btnEditDescription = nullptr;
  QLineEdit *edtURL = nullptr;
  QPushButton *btnNewPage = nullptr;
  QPushButton *btnSelectFile = nullptr;
  QPushButton *btnInsertEmail = nullptr;
  QPushButton *btnEditPage = nullptr;
  QPushButton *btnViewPage = nullptr;
  QPushButton *btnOK = nullptr;
  QPushButton *btnCancel = nullptr;

  // Handlers.
  void MoveToTopLevel();
  void KeepUnderFormerParent();
  // A change of "Type to Add" (also run once when the window is shown).
  void NodeTypeChange(int type);
  void EditDescription();
  // The five link buttons by tag: 0 New Page, 1 Select File, 2 Insert Email, 3 Edit Page, 4 View Page.
  void RunLinkCommand(int tag);
  void AcceptCategory();

protected:
  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;

private:
  void RetranslateUi();
  void EnsureEditing();
  void LoadFromRow();
  void SetTypeRadio(int type);
  int CheckedType() const;
  void RefreshDescription();
  void SetField(const QString &field, const QVariant &value);

  TdmTables &m_tables;
  TCategoryTreeControl &m_tree;
  QString m_folder;
  int m_formerParent = 0;
  bool m_loading = false;
  QButtonGroup *m_typeGroup = nullptr;
  QLabel *m_lblCatName = nullptr;
  QLabel *m_lblProductHeading = nullptr, *m_lblDescription = nullptr;
  QLabel *m_lblStandardHeading = nullptr, *m_lblStandardNote1 = nullptr, *m_lblStandardNote2 = nullptr;
  QLabel *m_lblLinkHeading = nullptr, *m_lblURL = nullptr, *m_lblLinkNote = nullptr;
};
