#pragma once
// The custom-field chooser: the catalogue's custom fields not yet linked to the current product, with the
// chosen one's description; OK gives back its CustomFieldID. It reads "customfields.DB" through a table
// object of its own.
#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;
class QTableView;
class TdmTables;
namespace kelvo {
class Table;
class TableModel;
}

class TfrmSelectCustField : public QDialog {
  Q_OBJECT
public:
  // `catalogueFolder` ends with a separator; the product's links are the rows tblCustomFieldsLinker shows.
  TfrmSelectCustField(TdmTables &tables, const QString &catalogueFolder, QWidget *parent = nullptr);
  ~TfrmSelectCustField() override;

  // Shows the chooser; the chosen CustomFieldID, or -1 when it was not closed with OK.
  static int SelectCustomField(TdmTables &tables, const QString &catalogueFolder, QWidget *parent);

  int SelectedID() const { return m_selected; }
  kelvo::Table &Fields() const { return *m_fields; }

  QTableView *grdFields = nullptr;
  QLabel *lblDescription = nullptr;
  QPushButton *btnOK = nullptr;
  QPushButton *btnCancel = nullptr;

  void ChooseCurrentField();

protected:
  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;

private:
  void RetranslateUi();
  void ShowDescription();
  TdmTables &m_tables;
  std::unique_ptr<kelvo::Table> m_fields;
  kelvo::TableModel *m_model = nullptr;
  int m_selected = -1;
};
