/*
 * Runs the product entry window over the current product row and its child tables (images, custom
 * fields, field links, attachments). Construction begins a TProductEditSession before any change.
 * Image work goes through TProductImages and field and file work through TProductEditor, nearly
 * always inside Run, which shows table errors and reports failure. OK (AcceptProduct) posts
 * everything and commits the session; done() rolls back a session still open, and saves the
 * thumbnail choice and grid column layouts. Grids and tables keep their current rows in step in
 * both directions, and table signals refresh the image panel and which buttons are enabled.
 */
#include "TfrmProducts.h"

#include "HtmlColor.h"
#include "RegistryStore.h"
#include "TCatalogueSession.h"
#include "TBrantleImageDialog.h"
#include "TDescriptionPreview.h"
#include "TForbiddenKeys.h"
#include "THtmlEditorLink.h"
#include "TLookupTableModel.h"
#include "TMessageDlg.h"
#include "TMoneyEdit.h"
#include "TPictureFile.h"
#include "TPicturePreview.h"
#include "TProductEditSession.h"
#include "TProductEditor.h"
#include "TProductImages.h"
#include "TProductImagesDialogs.h"
#include "TTallyshop_2.h"
#include "TdmTables.h"
#include "TfrmAttachedFile.h"
#include "TfrmCustomField.h"
#include "TfrmSelectCustField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using kelvo::DataSetState;
using kelvo::Table;

namespace {

// Registry key for the thumbnail choice and the last picture folder; kGridsKey gets a grid name
// appended per grid, e.g. kGridsKey + "Images".
const QString kTallyBriskKey = QStringLiteral("\\Software\\Kelvo\\TallyBrisk\\");
const QString kGridsKey = QStringLiteral("\\Software\\Kelvo\\Tallypro\\Grids\\");

// Puts "#" in front of ColorToHtml's text and lets QColor read it as a colour name.
QColor ToQColor(TColor color) { return QColor(QLatin1Char('#') + ColorToHtml(color)); }

// Grids select whole single rows, hide row numbers and stretch the last column over the remaining
// width.
QTableView *MakeGrid(const char *name, QWidget *parent) {
  auto *grid = new QTableView(parent);
  grid->setObjectName(name);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->setStretchLastSection(true);
  grid->setAlternatingRowColors(true);
  return grid;
}

// With auto-default off, a focused command button does not take over Enter, which stays with OK.
QPushButton *MakeButton(const char *name, QWidget *parent) {
  auto *b = new QPushButton(parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

} // namespace

TfrmProducts::TfrmProducts(TdmTables &tables, const TTallyshop_2 &store, const QString &catalogueFolder,
                           QWidget *parent)
    : QDialog(parent), m_tables(tables), m_store(store), m_folder(catalogueFolder) {
  setObjectName("frmProducts");
  setSizeGripEnabled(true);
  // The session is created and begun before the helpers and pages. TProductImages receives it, so
  // every change made in the window falls inside it.
  m_session = std::make_unique<TProductEditSession>(tables, ImagesFolder());
  m_session->Begin();
  // The dialogs object must exist before TProductImages, which is built on it.
  m_dialogs = std::make_unique<TProductImagesDialogs>(this);
  m_images = std::make_unique<TProductImages>(tables, catalogueFolder, *m_dialogs, m_session.get());
  m_editor = std::make_unique<TProductEditor>(tables);

  auto *layout = new QVBoxLayout(this);
  pgProduct = new QTabWidget(this);
  pgProduct->setObjectName("pgProduct");
  // RetranslateUi names the tabs through DetailsPage … FilesPage, so the pages must be added in
  // this order.
  pgProduct->addTab(MakeDetailsPage(), QString());
  pgProduct->addTab(MakeImagePage(), QString());
  pgProduct->addTab(MakeFreightPage(), QString());
  pgProduct->addTab(MakeCustomFieldsPage(), QString());
  pgProduct->addTab(MakeFilesPage(), QString());
  layout->addWidget(pgProduct, 1);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  btnOK = new QPushButton(this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnCancel = MakeButton("btnCancel", this);
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  layout->addLayout(buttons);
  // OK goes through AcceptProduct's checks, post and commit rather than closing at once.
  connect(btnOK, &QPushButton::clicked, this, &TfrmProducts::AcceptProduct);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

  // Both page controls start on their first page; the thumbnail box as it was last left.
  pgProduct->setCurrentIndex(DetailsPage);
  pgDescriptions->setCurrentIndex(0);
  // Defaults to ticked when the value was never saved.
  chkAutoThumbnail->setChecked(
      ReadRegistryValue(TRegistryRoot::CurrentUser, kTallyBriskKey, QStringLiteral("AutoGenerateThumbnail"),
                        TRegistryValueType::Boolean, true)
          .toBool());
  // The description viewers in the colours of the product list.
  if (const TTheme *theme = store.Theme(); theme && theme->ProductBriefLayout()) {
    for (TDescriptionPreview *p : {htmlShortDescription, htmlLongDescription}) {
      p->SetDefaultBackground(ToQColor(theme->ProductBriefLayout()->CellColor2()));
      QPalette pal = p->palette();
      pal.setColor(QPalette::Text, ToQColor(theme->ProductBriefLayout()->TextColor()));
      p->setPalette(pal);
    }
  }

  // The grids follow their tables' current rows, and the tables the grids' selection.
  FollowTable(grdImages, *tables.tblImages);
  FollowTable(grdCustomFields, *tables.tblCustomFields);
  FollowTable(grdFiles, *tables.tblAttachments);
  // The image panel is rebuilt when the current image changes, the view is reset or a row goes.
  connect(tables.tblImages, &Table::CurrentChanged, this, &TfrmProducts::RefreshImageInfo);
  connect(tables.tblImages, &Table::ViewReset, this, &TfrmProducts::RefreshImageInfo);
  connect(tables.tblImages, &Table::RowRemoved, this, &TfrmProducts::RefreshImageInfo);
  // The enabled state of the field and file buttons is recomputed whenever rows come or go in any
  // of the four tables.
  for (Table *t : {tables.tblImages, tables.tblCustomFields, tables.tblAttachments, tables.tblCustomFieldsLinker}) {
    connect(t, &Table::ViewReset, this, &TfrmProducts::RefreshCommands);
    connect(t, &Table::RowInserted, this, &TfrmProducts::RefreshCommands);
    connect(t, &Table::RowRemoved, this, &TfrmProducts::RefreshCommands);
  }

  resize(720, 560);
  RetranslateUi();
  // Column layouts are restored after the models exist, so the headers have their columns. The
  // product is loaded before the first image panel and button refresh.
  RestoreGridLayouts();
  LoadProduct();
  RefreshImageInfo();
  RefreshCommands();
  // Every box of the window refuses the double quote, the slash and the backslash.
  new TForbiddenKeys(this);
}

TfrmProducts::~TfrmProducts() {
  // The window's changes are taken back unless OK kept them (done() has run in either case when shown).
  if (m_session && m_session->IsOpen()) m_session->Rollback();
}

// The images subfolder of the catalogue folder, e.g. "shop/" gives "shop/images/".
QString TfrmProducts::ImagesFolder() const { return m_folder + QStringLiteral("images/"); }

// Modal; returns true only when OK committed. The window is destroyed on return, and its
// destructor rolls back a session still open.
bool TfrmProducts::EditProduct(TdmTables &tables, const TTallyshop_2 &store, const QString &catalogueFolder,
                               QWidget *parent) {
  TfrmProducts window(tables, store, catalogueFolder, parent);
  return window.exec() == QDialog::Accepted;
}

// Returns false without showing anything when no catalogue session is open.
bool TfrmProducts::EditCatalogueProduct(QWidget *parent, TCatalogueSession &session) {
  if (!session.IsOpen()) return false;
  return EditProduct(session.Tables(), *session.Store(), session.CatalogueFolder(), parent);
}

// ---- pages ------------------------------------------------------------------------------------------------

QWidget *TfrmProducts::MakeDetailsPage() {
  auto *page = new QWidget(pgProduct);
  auto *layout = new QVBoxLayout(page);
  auto *form = new QFormLayout;
  // Records each label with its untranslated text in m_texts; RetranslateUi sets the text by
  // widget type.
  auto label = [&](const char *text) {
    auto *l = new QLabel(page);
    m_texts.append({l, text});
    return l;
  };
  edtProductCode = new QLineEdit(page);
  edtProductCode->setObjectName("edtProductCode");
  edtProductCode->setMaxLength(20);
  form->addRow(label(QT_TR_NOOP("Product Code")), edtProductCode);
  edtProductName = new QLineEdit(page);
  edtProductName->setObjectName("edtProductName");
  edtProductName->setMaxLength(250);
  form->addRow(label(QT_TR_NOOP("Product Name")), edtProductName);
  auto *priceRow = new QHBoxLayout;
  edtCostExTax = new TMoneyEdit(page);
  edtCostExTax->setObjectName("edtCostExTax");
  priceRow->addWidget(edtCostExTax);
  priceRow->addWidget(label(QT_TR_NOOP("Excluding Tax")));
  priceRow->addStretch();
  form->addRow(label(QT_TR_NOOP("Product Price")), priceRow);
  cbTaxName = new QComboBox(page);
  cbTaxName->setObjectName("cbTaxName");
  form->addRow(label(QT_TR_NOOP("Tax")), cbTaxName);
  chkShowProduct = new QCheckBox(page);
  chkShowProduct->setObjectName("chkShowProduct");
  // Check boxes and group boxes go into m_texts too; RetranslateUi handles QLabel, QCheckBox and
  // QGroupBox.
  m_texts.append({chkShowProduct, QT_TR_NOOP("Show in Web site")});
  form->addRow(QString(), chkShowProduct);
  layout->addLayout(form);

  pgDescriptions = new QTabWidget(page);
  pgDescriptions->setObjectName("pgDescriptions");
  htmlShortDescription = new TDescriptionPreview(pgDescriptions);
  htmlShortDescription->setObjectName("htmlShortDescription");
  htmlLongDescription = new TDescriptionPreview(pgDescriptions);
  htmlLongDescription->setObjectName("htmlLongDescription");
  for (TDescriptionPreview *p : {htmlShortDescription, htmlLongDescription}) {
    p->SetFolders(m_folder + QStringLiteral("Res/"), m_folder);
    p->setFont(QFont(QStringLiteral("Arial"), 10));
    // A double-click on either viewer edits the description of the tab shown, like the Edit
    // Description button.
    connect(p, &TDescriptionPreview::DoubleClicked, this, &TfrmProducts::EditDescription);
  }
  // Tab 0 is the short and tab 1 the long description; EditDescription picks the field by this
  // index.
  pgDescriptions->addTab(htmlShortDescription, QString());
  pgDescriptions->addTab(htmlLongDescription, QString());
  layout->addWidget(pgDescriptions, 1);
  auto *descButtons = new QHBoxLayout;
  descButtons->addStretch();
  btnEditDescription = MakeButton("btnEditDescription", page);
  descButtons->addWidget(btnEditDescription);
  layout->addLayout(descButtons);

  connect(edtProductCode, &QLineEdit::textEdited, this, [this](const QString &t) { SetProductField("ProductCode", t); });
  connect(edtProductName, &QLineEdit::textEdited, this, [this](const QString &t) { SetProductField("ProductName", t); });
  // valueChanged also fires from setValue in LoadProduct; SetProductField ignores it there through
  // m_loading.
  connect(edtCostExTax, &QDoubleSpinBox::valueChanged, this, [this](double v) { SetProductField("CostExTax", v); });
  connect(chkShowProduct, &QCheckBox::toggled, this, [this](bool on) { SetProductField("ShowProduct", on); });
  // activated fires only for a user's choice, so refilling the list in LoadProduct writes nothing.
  // The tax name text is stored, not the index.
  connect(cbTaxName, &QComboBox::activated, this, [this](int i) { SetProductField("TaxName", cbTaxName->itemText(i)); });
  connect(btnEditDescription, &QPushButton::clicked, this, &TfrmProducts::EditDescription);
  return page;
}

QWidget *TfrmProducts::MakeImagePage() {
  auto *page = new QWidget(pgProduct);
  auto *layout = new QHBoxLayout(page);
  auto *left = new QVBoxLayout;
  grdImages = MakeGrid("grdImages", page);
  // Image rows are changed only through the command buttons, never in the grid.
  grdImages->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_imageModel = new TLookupTableModel(m_tables.tblImages, {QStringLiteral("FileName"), QStringLiteral("ImageType")}, this);
  m_imageModel->SetDisplay(
      QStringLiteral("ImageType"),
      [](const QVariant &v) {
        // Type 1 shows as a thumbnail; every other value shows as the large picture, with the
        // matching icon.
        return v.toInt() == 1 ? tr("Thumbnail Image") : tr("Large Detailed Image");
      },
      [this](const QVariant &v) {
        return style()->standardIcon(v.toInt() == 1 ? QStyle::SP_FileDialogListView : QStyle::SP_FileDialogDetailedView);
      });
  grdImages->setModel(m_imageModel);
  left->addWidget(grdImages, 1);
  auto *descLabel = new QLabel(page);
  m_texts.append({descLabel, QT_TR_NOOP("Alternative Description (Hint display box)")});
  left->addWidget(descLabel);
  edtImageDesc = new QLineEdit(page);
  edtImageDesc->setObjectName("edtImageDesc");
  edtImageDesc->setMaxLength(255);
  left->addWidget(edtImageDesc);
  auto *commands = new QGridLayout;
  btnAddImage = MakeButton("btnAddImage", page);
  btnExistingImage = MakeButton("btnExistingImage", page);
  btnRenameImage = MakeButton("btnRenameImage", page);
  btnDeleteImage = MakeButton("btnDeleteImage", page);
  commands->addWidget(btnAddImage, 0, 0);
  commands->addWidget(btnExistingImage, 0, 1);
  commands->addWidget(btnRenameImage, 1, 0);
  commands->addWidget(btnDeleteImage, 1, 1);
  left->addLayout(commands);
  chkAutoThumbnail = new QCheckBox(page);
  chkAutoThumbnail->setObjectName("chkAutoThumbnail");
  m_texts.append({chkAutoThumbnail, QT_TR_NOOP("Generate thumbnail from \"New Product Image\" if one does not already exist")});
  left->addWidget(chkAutoThumbnail);
  layout->addLayout(left, 3);

  auto *right = new QVBoxLayout;
  imgPreview = new TPicturePreview(page);
  imgPreview->setObjectName("imgPreview");
  imgPreview->installEventFilter(this);
  right->addWidget(imgPreview, 1);
  lblFileSize = new QLabel(page);
  lblFileSize->setObjectName("lblFileSize");
  lblPictureSize = new QLabel(page);
  lblPictureSize->setObjectName("lblPictureSize");
  right->addWidget(lblFileSize);
  right->addWidget(lblPictureSize);
  layout->addLayout(right, 2);

  connect(btnAddImage, &QPushButton::clicked, this, &TfrmProducts::AddNewImage);
  connect(btnExistingImage, &QPushButton::clicked, this, &TfrmProducts::AddExistingImage);
  connect(btnRenameImage, &QPushButton::clicked, this, &TfrmProducts::RenameImage);
  connect(btnDeleteImage, &QPushButton::clicked, this, &TfrmProducts::RemoveImage);
  connect(grdImages, &QTableView::doubleClicked, this, &TfrmProducts::ViewImage);
  // Ignored while RefreshImageInfo loads the box, or with no image rows. Otherwise it writes Desc
  // of the current image row inside Run, starting an edit when browsing.
  connect(edtImageDesc, &QLineEdit::textEdited, this, [this](const QString &t) {
    if (m_loading) return;
    Table &images = *m_tables.tblImages;
    if (images.IsEmpty()) return;
    Run([&] {
      if (images.State() == DataSetState::Browse) images.Edit();
      images.SetValue("Desc", t);
    });
  });
  return page;
}

QWidget *TfrmProducts::MakeFreightPage() {
  auto *page = new QWidget(pgProduct);
  auto *layout = new QVBoxLayout(page);
  auto *form = new QFormLayout;
  auto label = [&](const char *text) {
    auto *l = new QLabel(page);
    m_texts.append({l, text});
    return l;
  };
  edtPerUnitWeight = new QDoubleSpinBox(page);
  edtPerUnitWeight->setObjectName("edtPerUnitWeight");
  // Weight from 0 to 999999 with three decimals, typed only (no arrows).
  edtPerUnitWeight->setRange(0, 999999.0);
  edtPerUnitWeight->setDecimals(3);
  edtPerUnitWeight->setButtonSymbols(QAbstractSpinBox::NoButtons);
  form->addRow(label(QT_TR_NOOP("Per Unit Weight")), edtPerUnitWeight);
  layout->addLayout(form);
  auto *group = new QGroupBox(page);
  m_texts.append({group, QT_TR_NOOP("Freight Charges")});
  auto *groupLayout = new QFormLayout(group);
  auto *heading = new QLabel(group);
  m_texts.append({heading, QT_TR_NOOP("Per Unit Shipping Charges")});
  groupLayout->addRow(heading);
  edtShippingLocal = new TMoneyEdit(group);
  edtShippingLocal->setObjectName("edtShippingLocal");
  edtShippingDomestic = new TMoneyEdit(group);
  edtShippingDomestic->setObjectName("edtShippingDomestic");
  edtShippingInternational = new TMoneyEdit(group);
  edtShippingInternational->setObjectName("edtShippingInternational");
  groupLayout->addRow(label(QT_TR_NOOP("Local")), edtShippingLocal);
  groupLayout->addRow(label(QT_TR_NOOP("Domestic")), edtShippingDomestic);
  groupLayout->addRow(label(QT_TR_NOOP("International")), edtShippingInternational);
  layout->addWidget(group);
  layout->addStretch();
  connect(edtPerUnitWeight, &QDoubleSpinBox::valueChanged, this, [this](double v) { SetProductField("PerUnitWeight", v); });
  // Local, domestic and international charges are stored in the fields numbered 1, 2 and 3.
  const struct {
    TMoneyEdit *box;
    const char *field;
  } charges[] = {{edtShippingLocal, "PerUnitShippingCharge1"},
                 {edtShippingDomestic, "PerUnitShippingCharge2"},
                 {edtShippingInternational, "PerUnitShippingCharge3"}};
  for (const auto &c : charges) {
    const QString field = QString::fromLatin1(c.field);
    // The field name is captured by value, since the local QString ends with each loop pass.
    connect(c.box, &QDoubleSpinBox::valueChanged, this, [this, field](double v) { SetProductField(field, v); });
  }
  return page;
}

QWidget *TfrmProducts::MakeCustomFieldsPage() {
  auto *page = new QWidget(pgProduct);
  auto *layout = new QVBoxLayout(page);
  grdCustomFields = MakeGrid("grdCustomFields", page);
  // A cell opens for editing on a double-click, the edit key or any typed key.
  grdCustomFields->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed);
  m_fieldModel = new TLookupTableModel(
      m_tables.tblCustomFields,
      {QStringLiteral("CustomFieldName"), QStringLiteral("CustomFieldType"), QStringLiteral("CustomFieldDescription")},
      this);
  // Name and description can be edited in the grid; the type can be changed only through the field
  // dialog.
  m_fieldModel->SetEditable(true);
  m_fieldModel->SetReadOnly(QStringLiteral("CustomFieldType"));
  m_fieldModel->SetDisplay(QStringLiteral("CustomFieldType"), [](const QVariant &v) {
    const char *const types[] = {QT_TRANSLATE_NOOP("TfrmCustomField", "Single Line Edit box"),
                                 QT_TRANSLATE_NOOP("TfrmCustomField", "Multiple Line Edit box"),
                                 QT_TRANSLATE_NOOP("TfrmCustomField", "Check box"),
                                 QT_TRANSLATE_NOOP("TfrmCustomField", "A Selection from a list"),
                                 QT_TRANSLATE_NOOP("TfrmCustomField", "A Selection from a drop down list")};
    const int i = v.toInt();
    // A null value or one outside 0–4 shows blank. Otherwise the type is translated in
    // TfrmCustomField's context, so the grid uses that dialog's combo texts: 3 shows "A Selection
    // from a list".
    return v.isNull() || i < 0 || i > 4 ? QString() : QCoreApplication::translate("TfrmCustomField", types[i]);
  });
  // An edit the model refuses is reported in a message box of the kind it gives.
  connect(m_fieldModel, &TLookupTableModel::EditRefused, this,
          [this](kelvo::MessageKind kind, const QString &text) { TMessageDlg::Show(kind, text, this); });
  grdCustomFields->setModel(m_fieldModel);
  layout->addWidget(grdCustomFields, 1);
  auto *note1 = new QLabel(page);
  note1->setWordWrap(true);
  m_texts.append({note1, QT_TR_NOOP("Custom Fields work only when using the Active Server Pages cart.")});
  auto *note2 = new QLabel(page);
  note2->setWordWrap(true);
  m_texts.append({note2, QT_TR_NOOP("To create a custom field click Insert and choose New Field; to add a field "
                                    "made for another product choose Existing Field.")});
  layout->addWidget(note1);
  layout->addWidget(note2);
  auto *buttons = new QHBoxLayout;
  btnInsertField = MakeButton("btnInsertField", page);
  // Insert opens a menu: New Field creates one, Existing Field links one made for another product.
  mnuInsertField = new QMenu(btnInsertField);
  mnuInsertField->setObjectName("mnuInsertField");
  actNewField = mnuInsertField->addAction(QString());
  actNewField->setObjectName("actNewField");
  actExistingField = mnuInsertField->addAction(QString());
  actExistingField->setObjectName("actExistingField");
  btnInsertField->setMenu(mnuInsertField);
  btnEditField = MakeButton("btnEditField", page);
  btnDeleteField = MakeButton("btnDeleteField", page);
  buttons->addWidget(btnInsertField);
  buttons->addWidget(btnEditField);
  buttons->addWidget(btnDeleteField);
  buttons->addStretch();
  layout->addLayout(buttons);
  connect(actNewField, &QAction::triggered, this, &TfrmProducts::NewField);
  connect(actExistingField, &QAction::triggered, this, &TfrmProducts::ExistingField);
  connect(btnEditField, &QPushButton::clicked, this, &TfrmProducts::EditField);
  connect(btnDeleteField, &QPushButton::clicked, this, &TfrmProducts::RemoveField);
  return page;
}

QWidget *TfrmProducts::MakeFilesPage() {
  auto *page = new QWidget(pgProduct);
  auto *layout = new QVBoxLayout(page);
  grdFiles = MakeGrid("grdFiles", page);
  grdFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_fileModel = new TLookupTableModel(
      m_tables.tblAttachments, {QStringLiteral("FileType"), QStringLiteral("FileTitle"), QStringLiteral("Filename")}, this);
  m_fileModel->SetDisplay(
      QStringLiteral("FileType"),
      [](const QVariant &v) {
        // Only the exact text "URL" shows as a link; anything else shows as a file, using
        // TfrmAttachedFile's translations.
        return v.toString() == QLatin1String("URL") ? QCoreApplication::translate("TfrmAttachedFile", "URL")
                                                    : QCoreApplication::translate("TfrmAttachedFile", "File");
      },
      [this](const QVariant &v) {
        return style()->standardIcon(v.toString() == QLatin1String("URL") ? QStyle::SP_DriveNetIcon : QStyle::SP_FileIcon);
      });
  grdFiles->setModel(m_fileModel);
  layout->addWidget(grdFiles, 1);
  auto *buttons = new QHBoxLayout;
  btnAddFile = MakeButton("btnAddFile", page);
  btnEditFile = MakeButton("btnEditFile", page);
  btnDeleteFile = MakeButton("btnDeleteFile", page);
  buttons->addWidget(btnAddFile);
  buttons->addWidget(btnEditFile);
  buttons->addWidget(btnDeleteFile);
  buttons->addStretch();
  layout->addLayout(buttons);
  connect(btnAddFile, &QPushButton::clicked, this, &TfrmProducts::AddFile);
  connect(btnEditFile, &QPushButton::clicked, this, &TfrmProducts::EditFile);
  connect(btnDeleteFile, &QPushButton::clicked, this, &TfrmProducts::RemoveFile);
  // A double-click on a row edits it like the Edit button.
  connect(grdFiles, &QTableView::doubleClicked, this, &TfrmProducts::EditFile);
  return page;
}

// ---- the product row ----------------------------------------------------------------------------------------

void TfrmProducts::LoadProduct() {
  // The guard keeps the signals raised by filling the boxes from writing back to the product row.
  m_loading = true;
  const Table &p = *m_tables.tblProducts;
  edtProductCode->setText(p.Value("ProductCode").toString());
  edtProductName->setText(p.Value("ProductName").toString());
  edtCostExTax->setValue(p.Value("CostExTax").toDouble());
  chkShowProduct->setChecked(p.Value("ShowProduct").toBool());
  cbTaxName->clear();
  // The tax list is refilled from the taxes table only when it is active; a stored name not in the
  // list gives findText -1, so no entry is selected.
  if (m_tables.tblTaxes->Active())
    for (const kelvo::TableRecord &tax : m_tables.tblTaxes->ReadAll()) cbTaxName->addItem(tax.Value("TaxName").toString());
  cbTaxName->setCurrentIndex(cbTaxName->findText(p.Value("TaxName").toString()));
  edtPerUnitWeight->setValue(p.Value("PerUnitWeight").toDouble());
  edtShippingLocal->setValue(p.Value("PerUnitShippingCharge1").toDouble());
  edtShippingDomestic->setValue(p.Value("PerUnitShippingCharge2").toDouble());
  edtShippingInternational->setValue(p.Value("PerUnitShippingCharge3").toDouble());
  m_loading = false;
  RefreshDescriptions();
}

// Ignored while loading. Otherwise a browsing product row is put into edit and the value written,
// with any table error shown by Run.
void TfrmProducts::SetProductField(const QString &field, const QVariant &value) {
  if (m_loading) return;
  Table &p = *m_tables.tblProducts;
  Run([&] {
    if (p.State() == DataSetState::Browse) p.Edit();
    p.SetValue(field, value);
  });
}

void TfrmProducts::RefreshDescriptions() {
  // Both viewers are reloaded from the row, so they show what EditDescription stored.
  htmlShortDescription->SetHtml(m_tables.tblProducts->Value("ShortDescription").toString());
  htmlLongDescription->SetHtml(m_tables.tblProducts->Value("LongDescription").toString());
}

// Returns true when the command completes. A TableError is shown to the merchant; an Abort is
// silent. After either, the buttons are refreshed and false returned, so callers stop their next
// steps. Other exceptions are not caught here.
bool TfrmProducts::Run(const std::function<void()> &command) {
  try {
    command();
    return true;
  } catch (const kelvo::TableError &e) {
    TMessageDlg::ShowTableError(e, this);
  } catch (const kelvo::Abort &) {
  }
  RefreshCommands();
  return false;
}

// ---- grids and the current rows -------------------------------------------------------------------------------

void TfrmProducts::FollowTable(QTableView *grid, Table &table) {
  // Grid to table: the table moves to the grid's row, except for an invalid index, a row already
  // current, or a table in insert state, where the grid's change is ignored.
  connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this, grid, &table](const QModelIndex &i) {
    if (!i.isValid() || table.RecNo() == i.row() || table.State() == DataSetState::Insert) return;
    Run([&] { table.SetRecNo(i.row()); });
  });
  // Table to grid: the grid selects the table's row unless the table is inserting or has no
  // current row (RecNo < 0). Setting it only when it differs, together with the RecNo check above,
  // stops the two handlers from calling each other again.
  const auto select = [grid, &table] {
    if (table.State() == DataSetState::Insert || table.RecNo() < 0) return;
    if (grid->currentIndex().row() != table.RecNo())
      grid->selectionModel()->setCurrentIndex(grid->model()->index(table.RecNo(), 0),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  };
  // The grid is the connection's context, so these connections end when the grid is destroyed.
  connect(&table, &Table::CurrentChanged, grid, select);
  connect(&table, &Table::ViewReset, grid, select);
}

// Rename and Remove need at least one image row. The preview, its captions and the hint box all
// follow the current image row.
void TfrmProducts::RefreshImageInfo() {
  Table &images = *m_tables.tblImages;
  const bool any = images.Active() && !images.IsEmpty();
  btnRenameImage->setEnabled(any);
  btnDeleteImage->setEnabled(any);
  // The hint box follows the current row; while the merchant types into it the row stays the same.
  const qint64 row = any ? images.RowId() : -1;
  // m_descRow remembers whose hint the box shows. The box reloads when the current row id changes
  // or the row is browsing (after a post or cancel). While the same row is in edit, typing is not
  // overwritten; with no rows the id is -1.
  if (row != m_descRow || images.State() == DataSetState::Browse) {
    m_loading = true;
    const QString desc = any ? images.Value("Desc").toString() : QString();
    if (edtImageDesc->text() != desc) edtImageDesc->setText(desc);
    m_loading = false;
    m_descRow = row;
  }
  edtImageDesc->setEnabled(any);
  const QString name = any ? images.Value("FileName").toString() : QString();
  // The preview shows only a named file that exists in the images folder and loads; in every other
  // case it is cleared and the sizes read zero.
  const QFileInfo file(ImagesFolder() + name);
  const QLocale locale;
  if (!name.isEmpty() && file.isFile() && imgPreview->LoadFile(file.absoluteFilePath())) {
    const QSize size = TPictureFile::ReadSize(file.absoluteFilePath());
    // The byte count uses the locale's digit grouping, e.g. 12345 shows as "12,345 Bytes" in an
    // English locale.
    lblFileSize->setText(locale.toString(file.size()) + QLatin1Char(' ') + tr("Bytes"));
    lblPictureSize->setText(QStringLiteral("%1 x %2 ").arg(size.width()).arg(size.height()) + tr("Pixels"));
  } else {
    imgPreview->Clear();
    lblFileSize->setText(QStringLiteral("0 ") + tr("Bytes"));
    lblPictureSize->setText(QStringLiteral("0 x 0 ") + tr("Pixels"));
  }
}

// Edit Field needs a field row. Delete also needs HasFieldLinks. Both file buttons need an
// attachment row.
void TfrmProducts::RefreshCommands() {
  const bool fields = m_tables.tblCustomFields->Active() && !m_tables.tblCustomFields->IsEmpty();
  btnEditField->setEnabled(fields);
  btnDeleteField->setEnabled(fields && m_editor->HasFieldLinks());
  const bool files = m_tables.tblAttachments->Active() && !m_tables.tblAttachments->IsEmpty();
  btnEditFile->setEnabled(files);
  btnDeleteFile->setEnabled(files);
}

// ---- pictures -----------------------------------------------------------------------------------------------

QString TfrmProducts::ChoosePicture(const QString &folder, const QString &caption) {
  // Qt's own file dialog, picking one existing picture; a cancel or no selection returns an empty
  // string.
  QFileDialog dialog(this, caption, folder);
  dialog.setObjectName("dlgOpenPicture");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters({tr("All (*.gif *.jpg *.jpeg *.bmp *.png)"), tr("GIF Image (*.gif)"), tr("JPEG Image (*.jpg)"),
                         tr("JPEG Image (*.jpeg)"), tr("Bitmaps (*.bmp)"), tr("PNG Image (*.png)")});
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

// Opens in the folder of the last picture chosen, and saves the new folder before adding, so it is
// kept even if adding fails.
void TfrmProducts::AddNewImage() {
  const QString start = ReadRegistryValue(TRegistryRoot::CurrentUser, kTallyBriskKey, QStringLiteral("Directory_Image"),
                                          TRegistryValueType::Text, QString())
                            .toString();
  const QString path = ChoosePicture(start, tr("Add New Product Image"));
  if (path.isEmpty()) return;
  WriteRegistryValue(TRegistryRoot::CurrentUser, kTallyBriskKey, QStringLiteral("Directory_Image"),
                     TRegistryValueType::Text, QFileInfo(path).absolutePath());
  AddNewImageFrom(path);
}

// EnableControls runs even when the command fails, because Run catches the error. The result is
// true only when files were written; written stays empty after a failure.
bool TfrmProducts::AddNewImageFrom(const QString &picturePath) {
  QStringList written;
  m_tables.tblImages->DisableControls();
  Run([&] { written = m_images->AddNewImage(picturePath, m_store, chkAutoThumbnail->isChecked()); });
  m_tables.tblImages->EnableControls();
  RefreshImageInfo();
  RefreshCommands();
  return !written.isEmpty();
}

void TfrmProducts::AddExistingImage() {
  // The images folder is created first, so the dialog can open there even in a new catalogue.
  QDir().mkpath(ImagesFolder());
  const QString path = ChoosePicture(ImagesFolder(), tr("Add Existing Product Image"));
  if (!path.isEmpty()) AddExistingImageFrom(path);
}

bool TfrmProducts::AddExistingImageFrom(const QString &picturePath) {
  bool added = false;
  Run([&] { added = m_images->AddExistingImage(picturePath); });
  RefreshImageInfo();
  return added;
}

void TfrmProducts::RenameImage() {
  Run([&] { m_images->RenameCurrentImage(); });
  RefreshImageInfo();
}

void TfrmProducts::RemoveImage() {
  Run([&] { m_images->RemoveCurrentImage(); });
  RefreshImageInfo();
}

// Nothing happens when there is no image row or its file is missing.
void TfrmProducts::ViewImage() {
  Table &images = *m_tables.tblImages;
  if (images.IsEmpty()) return;
  const QString path = ImagesFolder() + images.Value("FileName").toString();
  if (QFileInfo(path).isFile()) TBrantleImageDialog::Execute(path, this);
}

// ---- descriptions ---------------------------------------------------------------------------------------------

void TfrmProducts::EditDescription() {
  const QString field = pgDescriptions->currentIndex() == 0 ? QStringLiteral("ShortDescription")
                                                             : QStringLiteral("LongDescription");
  // The field of the visible tab is edited in the product row; the viewers reload afterwards, even
  // if the edit failed.
  Run([&] { THtmlEditorLink::EditMemo(*m_tables.tblProducts, field, m_folder, this); });
  RefreshDescriptions();
}

// ---- custom fields ----------------------------------------------------------------------------------------

void TfrmProducts::NewField() {
  // Stops if the new field could not be started. The grid stays disabled while the dialog edits
  // the new row.
  if (!Run([&] { m_editor->BeginNewField(); })) return;
  grdCustomFields->setEnabled(false);
  TfrmCustomField dialog(*m_tables.tblCustomFields, this);
  // A new field opens on the single line type.
  dialog.cbDisplayTypeDB->setCurrentIndex(0);
  const bool ok = dialog.exec() == QDialog::Accepted;
  // FinishNewField receives whether OK was pressed and the chosen type index, since the dialog
  // itself stores no type.
  Run([&] { m_editor->FinishNewField(ok, dialog.cbDisplayTypeDB->currentIndex()); });
  grdCustomFields->setEnabled(true);
  RefreshCommands();
}

void TfrmProducts::ExistingField() {
  // The product is posted first; if that fails no selection opens. Only a non-negative id is
  // linked.
  if (!Run([&] { m_editor->PostProduct(); })) return;
  const int id = TfrmSelectCustField::SelectCustomField(m_tables, m_folder, this);
  if (id >= 0) Run([&] { m_editor->LinkField(id); });
  RefreshCommands();
}

void TfrmProducts::EditField() {
  Table &fields = *m_tables.tblCustomFields;
  if (fields.IsEmpty()) return;
  if (!Run([&] { m_editor->BeginEditField(); })) return;
  TfrmCustomField dialog(fields, this);
  // The stored type is clamped to 0–4, so the dialog always opens on a page: 7 opens page 4, and a
  // null value opens page 0.
  dialog.cbDisplayTypeDB->setCurrentIndex(qBound(0, int(fields.Value("CustomFieldType").toLongLong()), 4));
  const bool ok = dialog.exec() == QDialog::Accepted;
  Run([&] { m_editor->FinishEditField(ok, dialog.cbDisplayTypeDB->currentIndex()); });
}

void TfrmProducts::RemoveField() {
  // Only a field linked to this product, and only after confirmation.
  if (!m_editor->HasFieldLinks() || m_tables.tblCustomFields->IsEmpty()) return;
  if (!TMessageDlg::Confirm(tr("Are you sure you want to remove this custom field?"), this)) return;
  Run([&] { m_editor->UnlinkCurrentField(); });
  RefreshCommands();
}

// ---- attached files ---------------------------------------------------------------------------------------

void TfrmProducts::AddFile() {
  // The file dialog opens only when the editor could start the new attachment row; FinishFile then
  // posts or drops it according to OK.
  if (!Run([&] { m_editor->BeginAddFile(); })) return;
  TfrmAttachedFile dialog(*m_tables.tblAttachments, this);
  const bool ok = dialog.exec() == QDialog::Accepted;
  Run([&] { m_editor->FinishFile(ok); });
  RefreshCommands();
}

void TfrmProducts::EditFile() {
  if (m_tables.tblAttachments->IsEmpty()) return;
  if (!Run([&] { m_editor->BeginEditFile(); })) return;
  TfrmAttachedFile dialog(*m_tables.tblAttachments, this);
  const bool ok = dialog.exec() == QDialog::Accepted;
  Run([&] { m_editor->FinishFile(ok); });
}

void TfrmProducts::RemoveFile() {
  if (m_tables.tblAttachments->IsEmpty()) return;
  if (!TMessageDlg::Confirm(tr("Are you sure you want to remove this file?"), this)) return;
  Run([&] { m_editor->DeleteFile(); });
  RefreshCommands();
}

// ---- OK, Cancel and closing ---------------------------------------------------------------------------------

void TfrmProducts::AcceptProduct() {
  // A cell or box still being typed in hands its value over first.
  btnOK->setFocus();
  // The images table is put on its first row when it has any; if that fails, OK stops with the
  // window open.
  Table &images = *m_tables.tblImages;
  if (!Run([&] {
        if (images.Active() && !images.IsEmpty()) images.First();
      }))
    return;
  // Without a name, the window returns to the details tab with the focus in the name box.
  if (!m_editor->HasName()) {
    TMessageDlg::Warning(tr("A Product Name is required"), this);
    pgProduct->setCurrentIndex(DetailsPage);
    edtProductName->setFocus();
    return;
  }
  // Posting and commit run as one command: if either throws, the window stays open. problems
  // collects picture files the commit could not delete; each is reported, and the window still
  // closes as accepted.
  QStringList problems;
  if (!Run([&] {
        m_editor->PostAll();
        m_session->Commit(&problems);
      }))
    return;
  for (const QString &path : problems)
    TMessageDlg::Warning(tr("The picture %1 could not be deleted.").arg(QDir::toNativeSeparators(path)), this);
  accept();
}

// Runs its closing work once, even if done is called again. A session still open is rolled back,
// with errors shown but closing continued. Then the thumbnail choice and the grid layouts are
// saved.
void TfrmProducts::done(int result) {
  if (!m_closed) {
    m_closed = true;
    if (m_session->IsOpen()) {
      try {
        m_session->Rollback();
      } catch (const kelvo::TableError &e) {
        TMessageDlg::ShowTableError(e, this);
      }
    }
    WriteRegistryValue(TRegistryRoot::CurrentUser, kTallyBriskKey, QStringLiteral("AutoGenerateThumbnail"),
                       TRegistryValueType::Boolean, chkAutoThumbnail->isChecked());
    SaveGridLayouts();
  }
  QDialog::done(result);
}

void TfrmProducts::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // The focus goes to the product code only when the program shows the window, not when the system
  // shows it again.
  if (!event->spontaneous()) edtProductCode->setFocus();
}

// Each grid's header state (column order and widths) is stored as base64 text under its own
// subkey, value "Layout".
void TfrmProducts::SaveGridLayouts() {
  const struct {
    QTableView *grid;
    const char *name;
  } grids[] = {{grdImages, "Images"}, {grdCustomFields, "CustomFields"}, {grdFiles, "AttachedFiles"}};
  for (const auto &g : grids)
    WriteRegistryValue(TRegistryRoot::CurrentUser, kGridsKey + QString::fromLatin1(g.name), QStringLiteral("Layout"),
                       TRegistryValueType::Text, QString::fromLatin1(g.grid->horizontalHeader()->saveState().toBase64()));
}

void TfrmProducts::RestoreGridLayouts() {
  const struct {
    QTableView *grid;
    const char *name;
  } grids[] = {{grdImages, "Images"}, {grdCustomFields, "CustomFields"}, {grdFiles, "AttachedFiles"}};
  for (const auto &g : grids) {
    const QString state = ReadRegistryValue(TRegistryRoot::CurrentUser, kGridsKey + QString::fromLatin1(g.name),
                                            QStringLiteral("Layout"), TRegistryValueType::Text, QString())
                              .toString();
    // A grid with no saved layout keeps its default columns.
    if (!state.isEmpty()) g.grid->horizontalHeader()->restoreState(QByteArray::fromBase64(state.toLatin1()));
  }
}

// The filter is installed on imgPreview only; a double-click there is consumed and opens the
// viewer.
bool TfrmProducts::eventFilter(QObject *watched, QEvent *event) {
  // A double-click on the preview shows the picture in the image viewer.
  if (watched == imgPreview && event->type() == QEvent::MouseButtonDblClick) {
    ViewImage();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TfrmProducts::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void TfrmProducts::RetranslateUi() {
  setWindowTitle(tr("Product Entry"));
  // Each registered widget gets its translated text in the way its type takes it.
  for (const auto &[widget, text] : m_texts) {
    if (auto *l = qobject_cast<QLabel *>(widget)) l->setText(tr(text));
    else if (auto *c = qobject_cast<QCheckBox *>(widget)) c->setText(tr(text));
    else if (auto *g = qobject_cast<QGroupBox *>(widget)) g->setTitle(tr(text));
  }
  pgProduct->setTabText(DetailsPage, tr("Product Details"));
  pgProduct->setTabText(ImagePage, tr("Product Image"));
  pgProduct->setTabText(FreightPage, tr("Freight Details"));
  pgProduct->setTabText(CustomFieldsPage, tr("Custom Fields"));
  pgProduct->setTabText(FilesPage, tr("Attached Files"));
  pgDescriptions->setTabText(0, tr("Brief Description"));
  pgDescriptions->setTabText(1, tr("Detailed Description"));
  btnEditDescription->setText(tr("Edit Description"));
  imgPreview->SetEmptyCaption(tr("No Product Shot"));
  btnAddImage->setText(tr("Add New Product Image"));
  btnExistingImage->setText(tr("Add Existing Product Image"));
  btnRenameImage->setText(tr("Rename Product Image"));
  btnDeleteImage->setText(tr("Remove Product Image"));
  // Column headers are set by field name, so they follow the columns wherever a restored layout
  // moved them.
  m_imageModel->SetHeader(QStringLiteral("FileName"), tr("File Name"));
  m_imageModel->SetHeader(QStringLiteral("ImageType"), tr("Type"));
  m_fieldModel->SetHeader(QStringLiteral("CustomFieldName"), tr("Name"));
  m_fieldModel->SetHeader(QStringLiteral("CustomFieldType"), tr("Type"));
  m_fieldModel->SetHeader(QStringLiteral("CustomFieldDescription"), tr("Description"));
  m_fileModel->SetHeader(QStringLiteral("FileType"), tr("File Type"));
  m_fileModel->SetHeader(QStringLiteral("FileTitle"), tr("Title"));
  m_fileModel->SetHeader(QStringLiteral("Filename"), tr("File Name"));
  btnInsertField->setText(tr("&Insert"));
  actNewField->setText(tr("New Field"));
  actExistingField->setText(tr("Existing Field"));
  btnEditField->setText(tr("&Edit Field"));
  btnDeleteField->setText(tr("&Delete"));
  btnAddFile->setText(tr("&Add"));
  btnEditFile->setText(tr("&Edit"));
  btnDeleteFile->setText(tr("&Delete"));
  btnOK->setText(tr("OK"));
  btnCancel->setText(tr("Cancel"));
  // The image panel is rebuilt because its "Bytes" and "Pixels" captions are translated texts.
  RefreshImageInfo();
}
