#pragma once
// Page 2 of the main window: the e-mail templates (name editable in place, subject) with a preview of the
// current one, and "Add Template", "Edit Template", "Delete Template", "Send Email".
#include "TOrderManagerPage.h"

class QLabel;
class QTableView;
namespace kelvo {
class TableModel;
}
namespace kelvo::pageeditor {
class TDHTMLEdit;
}

class TTemplatesPage : public TOrderManagerPage {
  Q_OBJECT
public:
  explicit TTemplatesPage(TOrderManagerSession &session, QWidget *parent = nullptr);

  void InitPage() override;
  // Asks the name ("Email Template Name"), adds the template and edits it; false when cancelled.
  bool AddTemplate();
  void EditTemplate();
  void DeleteTemplate();
  void SendFromTemplate();
  void ShowPreview();

  QPushButton *btnAddTemplate = nullptr;
  QPushButton *btnEditTemplate = nullptr;
  QPushButton *btnDeleteTemplate = nullptr;
  QPushButton *btnSendEmail = nullptr;
  QTableView *grdTemplates = nullptr;
  QLabel *lblPreview = nullptr;
  kelvo::pageeditor::TDHTMLEdit *webPreview = nullptr;

protected:
  void RetranslateUi() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  kelvo::TableModel *m_model = nullptr;
};
