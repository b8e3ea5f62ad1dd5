/*
 * Supplies the service set of this build. Each editor, account dialog and upload entry point opens
 * the linked dialog modally and turns its outcome into the interface's return value.
 * DefaultAdminServices hands out one function-local static instance, so every caller shares the
 * same object for the rest of the program.
 */
#include "TAdminServices.h"

#include "TAccountLogin.h"
#include "TCatalogueSession.h"
#include "TMessageDlg.h"
#include "TServerGroups.h"
#include "TTallyshop_2.h"
#include "TUploadServerWindows.h"
#include "TfrmAccountPassword.h"
#include "TfrmNewAccount.h"
#include "THtmlEditorLink.h"
#include "TdmTables.h"
#include "TfrmLinkEdit.h"
#include "TfrmWorkFlow.h"

namespace {

// The parts of TallyBrisk this build links.
class TBuildServices : public TAdminServices {
public:
  bool HasLinkDialog() const override { return true; }
  bool EditAdditionalPage(QWidget *parent, TCatalogueSession &session) override {
    // The dialog edits the additional-pages table's current row in place. The caller posts or
    // cancels based on the returned result.
    TfrmLinkEdit dialog(*session.Tables().tblAdditionalPages, session.CatalogueFolder(), parent);
    return dialog.exec() == QDialog::Accepted;
  }

  bool HasWorkflowDialog() const override { return true; }
  bool EditWorkflow(QWidget *parent, TCatalogueSession &session) override {
    TfrmWorkFlow dialog(*session.Tables().tblWorkflow, parent);
    return dialog.exec() == QDialog::Accepted;
  }

  std::optional<QString> EditHtmlText(QWidget *parent, const QString &catalogueFolder, const QString &text) override {
    // The editor works on a copy. When the edit is not confirmed, nullopt is returned and the
    // caller's text is left as it was.
    QString edited = text;
    if (!THtmlEditorLink::EditText(edited, catalogueFolder, parent)) return std::nullopt;
    return edited;
  }

  bool HasEditorChoice() const override { return true; }
  void SelectHtmlEditor(QWidget *parent) override { THtmlEditorLink::SelectEditor(parent); }

  std::optional<QString> NewAccount(QWidget *parent, const QString &merchantId, quint16 language) override {
    TfrmNewAccount dialog(merchantId, language, parent);
    // An accepted dialog that produced no account file counts as no account, the same as Cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.AccountFile().isEmpty()) return std::nullopt;
    return dialog.AccountFile();
  }

  bool AskAccountPassword(QWidget *parent, const QString &accountFile) override {
    TAccountLogin login;
    QString message;
    // If the account file cannot be opened, the reason from Open is shown and false is returned
    // without asking for a password.
    if (!login.Open(accountFile, &message)) {
      TMessageDlg::Error(message, parent);
      return false;
    }
    return TfrmAccountPassword::Ask(login, parent);
  }

  bool HasSettingsUpload() const override { return true; }
  bool UploadSettings(QWidget *parent, TCatalogueSession &session,
                      const QList<kelvo::admin::TUploadGroup> &groups) override {
    // Each requested group ORs in its server-group flag. A duplicate group sets the same bit
    // again, and an empty list leaves zero, which is still passed on.
    int bits = 0;
    for (kelvo::admin::TUploadGroup g : groups) {
      switch (g) {
      case kelvo::admin::TUploadGroup::CompanyInformation: bits |= sgCompanyInformation; break;
      case kelvo::admin::TUploadGroup::ShoppingCart: bits |= sgShoppingCart; break;
      case kelvo::admin::TUploadGroup::Tax: bits |= sgTax; break;
      case kelvo::admin::TUploadGroup::Freight: bits |= sgFreight; break;
      case kelvo::admin::TUploadGroup::Promotions: bits |= sgPromotions; break;
      case kelvo::admin::TUploadGroup::Workflow: bits |= sgWorkflow; break;
      }
    }
    // The session's store is dereferenced, so a store must be open when settings are uploaded.
    return UploadServerSettings(parent, *session.Store(), session.Tables(), bits);
  }
};

} // namespace

TAdminServices &DefaultAdminServices() {
  // Function-local static: it is built on the first call and initialised only once, even if first
  // calls race.
  static TBuildServices services;
  return services;
}
