/*
 * The category dialog over the current row of tblCategories: name, start-open flag, where the
 * category sits (top level or under a parent), its node type, and for each type one page of a
 * stacked widget (a description preview, a note, or a URL with link helper buttons).
 * PrepareNewCategory or PrepareEditCategory must run before the dialog is shown; each puts the row
 * into edit state and loads the widgets. While the dialog is open, every user change is written
 * straight into the row through SetField, and m_loading keeps programmatic widget changes from
 * writing back. Type changes are checked against the category's products and sub-categories, and
 * OK posts the row and closes the dialog only when posting succeeds.
 */
#include "TfrmCategory.h"

#include "TCategoryTreeControl.h"
#include "TDescriptionPreview.h"
#include "THtmlEditorLink.h"
#include "TLinkHelpers.h"
#include "TMessageDlg.h"
#include "TdmTables.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

using kelvo::DataSetState;

TfrmCategory::TfrmCategory(TdmTables &tables, TCategoryTreeControl &tree, const QString &catalogueFolder,
                           QWidget *parent)
    : QDialog(parent), m_tables(tables), m_tree(tree), m_folder(catalogueFolder) {
  setObjectName("frmCategory");
  auto *layout = new QVBoxLayout(this);

  auto *top = new QHBoxLayout;
  grpWhereToAdd = new QGroupBox(this);
  auto *whereLayout = new QVBoxLayout(grpWhereToAdd);
  rbCreateAtTop = new QRadioButton(grpWhereToAdd);
  rbCreateAtTop->setObjectName("rbCreateAtTop");
  rbCreateSubCategory = new QRadioButton(grpWhereToAdd);
  rbCreateSubCategory->setObjectName("rbCreateSubCategory");
  whereLayout->addWidget(rbCreateAtTop);
  whereLayout->addWidget(rbCreateSubCategory);
  top->addWidget(grpWhereToAdd);

  grpTypeToAdd = new QGroupBox(this);
  auto *typeLayout = new QVBoxLayout(grpTypeToAdd);
  m_typeGroup = new QButtonGroup(this);
  rbProductCategory = new QRadioButton(grpTypeToAdd);
  rbProductCategory->setObjectName("rbProductCategory");
  rbStandardCategory = new QRadioButton(grpTypeToAdd);
  rbStandardCategory->setObjectName("rbStandardCategory");
  rbLinkItem = new QRadioButton(grpTypeToAdd);
  rbLinkItem->setObjectName("rbLinkItem");
  // The button ids are the NodeType values stored in the table, so checkedId and button()
  // translate between radio buttons and types directly.
  m_typeGroup->addButton(rbProductCategory, ProductCategory);
  m_typeGroup->addButton(rbStandardCategory, StandardCategory);
  m_typeGroup->addButton(rbLinkItem, LinkItem);
  typeLayout->addWidget(rbProductCategory);
  typeLayout->addWidget(rbStandardCategory);
  typeLayout->addWidget(rbLinkItem);
  top->addWidget(grpTypeToAdd);
  layout->addLayout(top);

  auto *form = new QFormLayout;
  m_lblCatName = new QLabel(this);
  edtCatName = new QLineEdit(this);
  edtCatName->setObjectName("edtCatName");
  edtCatName->setMaxLength(100);
  m_lblCatName->setBuddy(edtCatName);
  form->addRow(m_lblCatName, edtCatName);
  chkStartOpen = new QCheckBox(this);
  chkStartOpen->setObjectName("chkStartOpen");
  form->addRow(QString(), chkStartOpen);
  layout->addLayout(form);

  // LoadFromRow and NodeTypeChange pick the page by the NodeType value, so pages are added in type
  // order: product, standard, link.
  pgTypes = new QStackedWidget(this);
  pgTypes->setObjectName("pgTypes");
  // Product category page.
  auto *pageProduct = new QWidget(pgTypes);
  auto *productLayout = new QVBoxLayout(pageProduct);
  m_lblProductHeading = new QLabel(pageProduct);
  m_lblProductHeading->setStyleSheet("font-weight: bold; font-size: 12pt;");
  productLayout->addWidget(m_lblProductHeading);
  m_lblDescription = new QLabel(pageProduct);
  productLayout->addWidget(m_lblDescription);
  htmlDescription = new TDescriptionPreview(pageProduct);
  htmlDescription->setObjectName("htmlDescription");
  // The preview gets the Res sub-folder and the catalogue folder itself, which is expected to end
  // with a separator.
  htmlDescription->SetFolders(m_folder + "Res/", m_folder);
  htmlDescription->setMinimumHeight(140);
  productLayout->addWidget(htmlDescription, 1);
  btnEditDescription = new QPushButton(pageProduct);
  btnEditDescription->setObjectName("btnEditDescription");
  auto *descButtons = new QHBoxLayout;
  descButtons->addStretch();
  descButtons->addWidget(btnEditDescription);
  productLayout->addLayout(descButtons);
  pgTypes->addWidget(pageProduct);
  // Standard category page.
  auto *pageStandard = new QWidget(pgTypes);
  auto *standardLayout = new QVBoxLayout(pageStandard);
  m_lblStandardHeading = new QLabel(pageStandard);
  m_lblStandardHeading->setStyleSheet("font-weight: bold; font-size: 12pt;");
  m_lblStandardNote1 = new QLabel(pageStandard);
  m_lblStandardNote1->setWordWrap(true);
  m_lblStandardNote2 = new QLabel(pageStandard);
  m_lblStandardNote2->setWordWrap(true);
  standardLayout->addWidget(m_lblStandardHeading);
  standardLayout->addWidget(m_lblStandardNote1);
  standardLayout->addWidget(m_lblStandardNote2);
  standardLayout->addStretch();
  pgTypes->addWidget(pageStandard);
  // Link item page.
  auto *pageLink = new QWidget(pgTypes);
  auto *linkLayout = new QVBoxLayout(pageLink);
  m_lblLinkHeading = new QLabel(pageLink);
  m_lblLinkHeading->setStyleSheet("font-weight: bold; font-size: 12pt;");
  linkLayout->addWidget(m_lblLinkHeading);
  auto *urlRow = new QHBoxLayout;
  m_lblURL = new QLabel(pageLink);
  edtURL = new QLineEdit(pageLink);
  edtURL->setObjectName("edtURL");
  edtURL->setMaxLength(255);
  m_lblURL->setBuddy(edtURL);
  urlRow->addWidget(m_lblURL);
  urlRow->addWidget(edtURL, 1);
  linkLayout->addLayout(urlRow);
  m_lblLinkNote = new QLabel(pageLink);
  linkLayout->addWidget(m_lblLinkNote);
  auto *linkButtons = new QHBoxLayout;
  btnNewPage = new QPushButton(pageLink);
  btnNewPage->setObjectName("btnNewPage");
  btnSelectFile = new QPushButton(pageLink);
  btnSelectFile->setObjectName("btnSelectFile");
  btnInsertEmail = new QPushButton(pageLink);
  btnInsertEmail->setObjectName("btnInsertEmail");
  btnEditPage = new QPushButton(pageLink);
  btnEditPage->setObjectName("btnEditPage");
  btnViewPage = new QPushButton(pageLink);
  btnViewPage->setObjectName("btnViewPage");
  // Each button's tag is its position in this list, which is the case number RunLinkCommand
  // handles: new page 0, select file 1, e-mail 2, edit page 3, view page 4.
  int tag = 0;
  for (QPushButton *b : {btnNewPage, btnSelectFile, btnInsertEmail, btnEditPage, btnViewPage}) {
    linkButtons->addWidget(b);
    // The tag is captured by value, so each button keeps its own number after the loop moves on.
    connect(b, &QPushButton::clicked, this, [this, tag] { RunLinkCommand(tag); });
    ++tag;
  }
  linkLayout->addLayout(linkButtons);
  linkLayout->addStretch();
  pgTypes->addWidget(pageLink);
  layout->addWidget(pgTypes, 1);

  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  btnOK = new QPushButton(this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnCancel = new QPushButton(this);
  btnCancel->setObjectName("btnCancel");
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);

  // Only the button being switched on acts, and only for the user's choice, not while Prepare*
  // sets the radio.
  connect(rbCreateAtTop, &QRadioButton::toggled, this, [this](bool on) {
    if (on && !m_loading) MoveToTopLevel();
  });
  connect(rbCreateSubCategory, &QRadioButton::toggled, this, [this](bool on) {
    if (on && !m_loading) KeepUnderFormerParent();
  });
  connect(m_typeGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on && !m_loading) NodeTypeChange(id);
  });
  connect(edtCatName, &QLineEdit::textEdited, this, [this](const QString &t) { SetField("CatName", t); });
  connect(edtURL, &QLineEdit::textEdited, this, [this](const QString &t) { SetField("URL", t); });
  // toggled also fires on setChecked, so the check on m_loading is needed here; textEdited above
  // fires only for typing.
  connect(chkStartOpen, &QCheckBox::toggled, this, [this](bool on) {
    if (!m_loading) SetField("StartOpen", on);
  });
  connect(btnEditDescription, &QPushButton::clicked, this, &TfrmCategory::EditDescription);
  connect(htmlDescription, &TDescriptionPreview::DoubleClicked, this, &TfrmCategory::EditDescription);
  connect(btnOK, &QPushButton::clicked, this, &TfrmCategory::AcceptCategory);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  // The preview starts with a white default background.
  SetPreviewBackground(Qt::white);
  resize(560, 480);
  // RetranslateUi runs last, once every label and button exists.
  RetranslateUi();
}

void TfrmCategory::SetPreviewBackground(const QColor &color) { htmlDescription->SetDefaultBackground(color); }

void TfrmCategory::PrepareNewCategory() {
  kelvo::Table &cat = *m_tables.tblCategories;
  const int selected = m_tree.SelectedCategoryID();
  // A sub-category is offered only when SubCategoryAllowed is set and the tree has a category
  // selected (an id of 0 or more); otherwise the new category goes to the top level with a null
  // ParentID.
  const bool asChild = SubCategoryAllowed && selected >= 0;
  // Checking the radio here must not move the new row, so its toggled handler is silenced.
  m_loading = true;
  (asChild ? rbCreateSubCategory : rbCreateAtTop)->setChecked(true);
  m_loading = false;
  cat.Append();
  cat.SetValue("CatName", tr("New category"));
  cat.SetValue("ParentID", asChild ? QVariant(selected) : QVariant());
  cat.SetValue("NodeType", int(ProductCategory));
  cat.SetValue("StartOpen", false);
  // The new row is posted at once with its defaults, so it gets a CategoryID and can be selected
  // in the tree before the merchant edits it.
  cat.Post();
  const int id = int(cat.Value("CategoryID").toLongLong());
  m_tree.SelectCategory(id);
  // The table cursor is placed on the new row again before editing starts, so the dialog edits the
  // row just created.
  cat.Locate("CategoryID", id);
  cat.Edit();
  LoadFromRow();
}

void TfrmCategory::PrepareEditCategory() {
  m_loading = true;
  (m_tree.SelectedLevel() > 0 ? rbCreateSubCategory : rbCreateAtTop)->setChecked(true);
  m_loading = false;
  EnsureEditing();
  LoadFromRow();
}

void TfrmCategory::LoadFromRow() {
  kelvo::Table &cat = *m_tables.tblCategories;
  // Setting the boxes and radios must not write back into the row or start type checks.
  m_loading = true;
  edtCatName->setText(cat.Value("CatName").toString());
  chkStartOpen->setChecked(cat.Value("StartOpen").toBool());
  edtURL->setText(cat.Value("URL").toString());
  const int type = int(cat.Value("NodeType").toLongLong());
  SetTypeRadio(type);
  // A stored type outside 0 to 2 is clamped for both the radio and the page, so 5 shows the link
  // page.
  pgTypes->setCurrentIndex(qBound(0, type, 2));
  m_loading = false;
  RefreshDescription();
}

void TfrmCategory::RefreshDescription() {
  htmlDescription->SetHtml(m_tables.tblCategories->Value("Desc").toString());
}

void TfrmCategory::EnsureEditing() {
  kelvo::Table &cat = *m_tables.tblCategories;
  if (cat.State() == DataSetState::Browse) cat.Edit();
}

void TfrmCategory::SetField(const QString &field, const QVariant &value) {
  if (m_loading) return;
  EnsureEditing();
  m_tables.tblCategories->SetValue(field, value);
}

void TfrmCategory::SetTypeRadio(int type) {
  // The previous flag is restored rather than cleared, so a call from inside LoadFromRow leaves
  // that call's suppression in place.
  const bool was = m_loading;
  m_loading = true;
  if (QAbstractButton *b = m_typeGroup->button(qBound(0, type, 2))) b->setChecked(true);
  m_loading = was;
}

// With no type button checked (checkedId -1) the product type is assumed.
int TfrmCategory::CheckedType() const { return qMax(0, m_typeGroup->checkedId()); }

void TfrmCategory::MoveToTopLevel() {
  kelvo::Table &cat = *m_tables.tblCategories;
  // The current parent is remembered so that switching back to "Create Sub-Category" can restore
  // it.
  m_formerParent = int(cat.Value("ParentID").toLongLong());
  EnsureEditing();
  cat.SetValue("ParentID", 0);
}

void TfrmCategory::KeepUnderFormerParent() {
  kelvo::Table &cat = *m_tables.tblCategories;
  // The parent is put back only while the row is being edited or inserted.
  if (cat.State() == DataSetState::Edit || cat.State() == DataSetState::Insert)
    cat.SetValue("ParentID", m_formerParent);
}

void TfrmCategory::NodeTypeChange(int type) {
  EnsureEditing();
  kelvo::Table &cat = *m_tables.tblCategories;
  // The category's own products count, whatever the product view shows ("Filter On" cleared shows them all).
  const QVariant id = cat.Value("CategoryID");
  const bool hasProducts = m_tables.tblProducts->Active() && !id.isNull() &&
                           !m_tables.tblProducts->Query(kelvo::TableFilter::Equals("CategoryID", id)).isEmpty();
  // A category with products can only be a product category: the choice is reverted on the radio
  // and the merchant is warned.
  if (type != ProductCategory && hasProducts) {
    type = ProductCategory;
    SetTypeRadio(type);
    TMessageDlg::Warning(tr("This category has products. Please remove all products under this ") + "\r\n" +
                             tr("category before changing its type."),
                         this);
  } else if (type == LinkItem && m_tree.HasChildren(int(cat.Value("CategoryID").toLongLong()))) {
    type = ProductCategory;
    SetTypeRadio(type);
    TMessageDlg::Warning(tr("This category has sub-categories. Remove all sub-categories before trying again."),
                         this);
  }
  // NodeType is written only when it differs from the chosen type or is still null.
  if (cat.Value("NodeType").toLongLong() != type || cat.Value("NodeType").isNull()) cat.SetValue("NodeType", type);
  // The page always follows the type that survived the checks.
  pgTypes->setCurrentIndex(type);
}

void TfrmCategory::EditDescription() {
  kelvo::Table &cat = *m_tables.tblCategories;
  EnsureEditing();
  // The description goes to the merchant's HTML editor; what comes back replaces it.
  try {
    // The edited text replaces Desc in the row; a table error is shown and the dialog stays open.
    THtmlEditorLink::EditMemo(cat, "Desc", m_folder, this);
  } catch (const kelvo::TableError &e) {
    TMessageDlg::ShowTableError(e, this);
  }
  // The preview is refreshed whether or not the edit succeeded.
  RefreshDescription();
}

void TfrmCategory::RunLinkCommand(int tag) {
  kelvo::Table &cat = *m_tables.tblCategories;
  // Every command starts editing, including the two that only open a file.
  EnsureEditing();
  QString result;
  switch (tag) {
  case 0:
    // A new page is named by asking the merchant, titled with the category name and opened in the
    // HTML editor.
    result = TLinkHelpers::CreateHtmlPage(m_folder, QString(), cat.Value("CatName").toString(), true, this);
    break;
  case 1: result = TLinkHelpers::SelectLinkFile(m_folder, this); break;
  case 2: result = TLinkHelpers::AskEmailLink(cat.Value("URL").toString(), this); break;
  // Edit and view open the file the URL names inside the catalogue folder and never change the
  // URL.
  case 3: TLinkHelpers::EditHtmlPage(m_folder + cat.Value("URL").toString(), this); return;
  case 4: TLinkHelpers::ViewFile(m_folder + cat.Value("URL").toString(), this); return;
  default: return;
  }
  // A helper that was cancelled or refused gives nothing back; the link typed so far stays.
  if (result.isEmpty()) return;
  // setText does not raise textEdited, so the value is written to the row here as well as shown.
  cat.SetValue("URL", result);
  edtURL->setText(result);
}

void TfrmCategory::AcceptCategory() {
  kelvo::Table &cat = *m_tables.tblCategories;
  // The focus moves to the name box before posting.
  edtCatName->setFocus();
  if (cat.State() == DataSetState::Edit || cat.State() == DataSetState::Insert) {
    try {
      // In browse state there is nothing to post and the dialog simply closes.
      cat.Post();
    } catch (const kelvo::TableError &e) {
      // A refused post keeps the dialog open with the row still in edit or insert state, so the
      // merchant can correct it.
      TMessageDlg::ShowTableError(e, this);
      return;
    } catch (const kelvo::Abort &) {
      // An abort also keeps the dialog open, but shows nothing.
      return;
    }
  }
  accept();
}

void TfrmCategory::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // When shown by the program rather than the window system, the checked type is run through the
  // checks again, so the page, NodeType and the product and sub-category rules are settled as the
  // dialog opens.
  if (!event->spontaneous()) NodeTypeChange(CheckedType());
}

void TfrmCategory::changeEvent(QEvent *event) {
  // A language change re-reads every caption; the base handler still runs.
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void TfrmCategory::RetranslateUi() {
  setWindowTitle(tr("Category"));
  grpWhereToAdd->setTitle(tr("Where to Add"));
  rbCreateAtTop->setText(tr("Create at Top"));
  rbCreateSubCategory->setText(tr("Create Sub-Category"));
  grpTypeToAdd->setTitle(tr("Type to Add"));
  rbProductCategory->setText(tr("Product Category"));
  rbStandardCategory->setText(tr("Standard Category"));
  rbLinkItem->setText(tr("Link Item"));
  m_lblCatName->setText(tr("Category"));
  chkStartOpen->setText(tr("Start in Open Position"));
  m_lblProductHeading->setText(tr("Product Category"));
  m_lblDescription->setText(tr("Category Description"));
  btnEditDescription->setText(tr("Edit Description"));
  m_lblStandardHeading->setText(tr("Standard Category"));
  m_lblStandardNote1->setText(
      tr("This category will enable you to create nested categories. Other Categories can be added beneath"));
  m_lblStandardNote2->setText(tr("NOTE: No page is generated for this category. Clicking the category will only "
                                 "display its sub-categories"));
  m_lblLinkHeading->setText(tr("Link Item"));
  m_lblURL->setText(tr("URL"));
  m_lblLinkNote->setText(tr("Add pages, files, emails and links"));
  btnNewPage->setText(tr("New Page"));
  btnSelectFile->setText(tr("Select File"));
  btnInsertEmail->setText(tr("Insert Email"));
  btnEditPage->setText(tr("Edit Page"));
  btnViewPage->setText(tr("View Page"));
  btnOK->setText(tr("OK"));
  btnCancel->setText(tr("Cancel"));
}
