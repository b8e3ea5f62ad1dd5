#pragma once
// "Product Entry": the window in which the merchant edits one product (details and descriptions, pictures,
// freight charges, custom fields, attached files). The caller has put the product row into insert (Add) or
// edit (Modify) state. Everything done in the window is one unit of work (TProductEditSession): OK keeps it
// all, Cancel or closing the window takes it all back, files of added pictures included.
#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;
class TDescriptionPreview;
class TLookupTableModel;
class TMoneyEdit;
class TPicturePreview;
class TProductEditSession;
class TProductEditor;
class TProductImages;
class TProductImagesDialogs;
class TCatalogueSession;
class TTallyshop_2;
class TdmTables;
namespace kelvo {
class Table;
}

class TfrmProducts : public QDialog {
  Q_OBJECT
public:
  enum Page { DetailsPage = 0, ImagePage = 1, FreightPage = 2, CustomFieldsPage = 3, FilesPage = 4 };

  // `catalogueFolder` ends with a separator.
  TfrmProducts(TdmTables &tables, const TTallyshop_2 &store, const QString &catalogueFolder,
               QWidget *parent = nullptr);
  ~TfrmProducts() override;

  // Shows the window modally on the product row the caller put into insert or edit state; true when the
  // merchant closed it with OK.
  static bool EditProduct(TdmTables &tables, const TTallyshop_2 &store, const QString &catalogueFolder,
                          QWidget *parent);
  // The same on the open catalogue (the catalogue window's "Add" and "Modify").
  static bool EditCatalogueProduct(QWidget *parent, TCatalogueSession &session);

  // ---- controls ----
  QTabWidget *pgProduct = nullptr;
  // "Product Details"
  QLineEdit *edtProductCode = nullptr;
  QLineEdit *edtProductName = nullptr;
  TMoneyEdit *edtCostExTax = nullptr;
  QCheckBox *chkShowProduct = nullptr;
  QComboBox *cbTaxName = nullptr;
  QTabWidget *pgDescriptions = nullptr;
  TDescriptionPreview *htmlShortDescription = nullptr;
  TDescriptionPreview *htmlLongDescription = nullptr;
  QPushButton *btnEditDescription = nullptr;
  // "Product Image"
  QTableView *grdImages = nullptr;
  QLineEdit *edtImageDesc = nullptr;
  TPicturePreview *imgPreview = nullptr;
  QLabel *lblFileSize = nullptr;
  QLabel *lblPictureSize = nullptr;
  QPushButton *btnAddImage = nullptr;
  QPushButton *btnExistingImage = nullptr;
  QPushButton *btnRenameImage = nullptr;
  QPushButton *btnDeleteImage = nullptr;
  QCheckBox *chkAutoThumbnail = nullptr;
  // "Freight Details"
  QDoubleSpinBox *edtPerUnitWeight = nullptr;
  TMoneyEdit *edtShippingLocal = nullptr;
  TMoneyEdit *edtShippingDomestic = nullptr;
  TMoneyEdit *edtShippingInternational = nullptr;
  // "Custom Fields"
  QTableView *grdCustomFields = nullptr;
  QPushButton *btnInsertField = nullptr;
  QMenu *mnuInsertField = nullptr;
  QAction *actNewField = nullptr;
  QAction *actExistingField = nullptr;
  QPushButton *btnEditField = nullptr;
  QPushButton *btnDeleteField = nullptr;
  // "Attached Files"
  QTableView *grdFiles = nullptr;
  QPushButton *btnAddFile = nullptr;
  QPushButton *btnEditFile = nullptr;
  QPushButton *btnDeleteFile = nullptr;
  QPushButton *btnOK = nullptr;
  QPushButton *btnCancel = nullptr;

  // ---- commands ----
  // "Add New Product Image": the picture dialog, then AddNewImageFrom.
  void AddNewImage();
  // Adds a chosen picture as the large image (and the thumbnail when the box is ticked); true when added.
  bool AddNewImageFrom(const QString &picturePath);
  // "Add Existing Product Image": the picture dialog in the images folder, then AddExistingImageFrom.
  void AddExistingImage();
  bool AddExistingImageFrom(const QString &picturePath);
  void RenameImage();
  void RemoveImage();
  // Shows the current picture in the image viewer.
  void ViewImage();
  // "Edit Description": the description of the visible tab in the HTML editor.
  void EditDescription();
  void NewField();
  void ExistingField();
  void EditField();
  void RemoveField();
  void AddFile();
  void EditFile();
  void RemoveFile();
  // OK: checks the name, stores every table and keeps the window's changes.
  void AcceptProduct();

  // The picture files' folder (catalogue folder + "images/").
  QString ImagesFolder() const;

  void done(int result) override;

protected:
  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QWidget *MakeDetailsPage();
  QWidget *MakeImagePage();
  QWidget *MakeFreightPage();
  QWidget *MakeCustomFieldsPage();
  QWidget *MakeFilesPage();
  void RetranslateUi();
  void LoadProduct();
  void SetProductField(const QString &field, const QVariant &value);
  void RefreshDescriptions();
  void RefreshImageInfo();
  void RefreshCommands();
  void FollowTable(QTableView *grid, kelvo::Table &table);
  QString ChoosePicture(const QString &folder, const QString &caption);
  // Runs a command that works on the tables: their errors become message boxes.
  bool Run(const std::function<void()> &command);
  void SaveGridLayouts();
  void RestoreGridLayouts();

  TdmTables &m_tables;
  const TTallyshop_2 &m_store;
  QString m_folder;
  std::unique_ptr<TProductEditSession> m_session;
  std::unique_ptr<TProductImagesDialogs> m_dialogs;
  std::unique_ptr<TProductImages> m_images;
  std::unique_ptr<TProductEditor> m_editor;
  TLookupTableModel *m_imageModel = nullptr;
  TLookupTableModel *m_fieldModel = nullptr;
  TLookupTableModel *m_fileModel = nullptr;
  bool m_loading = false;
  bool m_closed = false;
  qint64 m_descRow = -1; // the image row the hint box shows
  QList<QPair<QWidget *, const char *>> m_texts; // labels and group boxes with their source texts
};
