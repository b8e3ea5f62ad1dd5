/*
 * Lets the merchant link a Customer Management account file to the catalogue, either by creating a
 * new one or by picking an existing one. The path lives in the read-only edtSelectedFileName;
 * LoadFrom fills it from the settings' order file and StoreTo copies it back. CreateAccount and
 * SelectAccount change the field and emit Modified only when they succeed. Every failure or cancel
 * leaves the previous path and the page state untouched.
 */
#include "TCustomerManagementPage.h"

#include "ProgramFolder.h"
#include "TAdminServices.h"
#include "TAdminSettings.h"
#include "TCatalogueSession.h"
#include "TCustomerMgt.h"
#include "TMessageDlg.h"
#include "TTallyshop_2.h"

#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Each button gets its own row with a trailing stretch, so it keeps its natural width and stays
// left-aligned. The texts are set by the RetranslateUi call at the end.
TCustomerManagementPage::TCustomerManagementPage(TAdminContext &context, QWidget *parent)
    : TAdminPage(kelvo::admin::pgCustomerManagement, context, parent) {
  lblExplanation = new QLabel(this);
  lblExplanation->setWordWrap(true);
  Body()->addWidget(lblExplanation);
  auto *form = new QFormLayout;
  lblSelected = new QLabel(this);
  edtSelectedFileName = new QLineEdit(this);
  edtSelectedFileName->setObjectName("edtSelectedFileName");
  edtSelectedFileName->setReadOnly(true);
  form->addRow(lblSelected, edtSelectedFileName);
  Body()->addLayout(form);
  btnNewAccount = new QPushButton(this);
  btnNewAccount->setObjectName("btnNewAccount");
  btnSelectAccount = new QPushButton(this);
  btnSelectAccount->setObjectName("btnSelectAccount");
  for (QPushButton *b : {btnNewAccount, btnSelectAccount}) {
    auto *row = new QHBoxLayout;
    row->addWidget(b);
    row->addStretch(1);
    Body()->addLayout(row);
  }
  Body()->addStretch(1);
  connect(btnNewAccount, &QPushButton::clicked, this, &TCustomerManagementPage::CreateAccount);
  connect(btnSelectAccount, &QPushButton::clicked, this, &TCustomerManagementPage::SelectAccount);
  RetranslateUi();
}

void TCustomerManagementPage::RetranslateUi() {
  lblExplanation->setText(
      tr("The Customer Management program (TallyCustMngmt) downloads the purchases made on your web site and shows "
         "them to you. To reach it, link a Customer Management account file (*.ord) to this catalogue here, then "
         "use \"Customer Management\" in the main window."));
  lblSelected->setText(tr("Selected File Name"));
  btnNewAccount->setText(tr("Create a New Customer Management Account"));
  btnSelectAccount->setText(tr("Select an Existing Customer Management Account"));
}

// The text is copied both ways unchanged. Paths picked with the buttons are already in
// native-separator form, because both buttons convert them before setting the field.
void TCustomerManagementPage::LoadFrom(const TTallyshop_2 &s) { edtSelectedFileName->setText(s.OrderFile()); }

void TCustomerManagementPage::StoreTo(TTallyshop_2 &s) const { s.SetOrderFile(edtSelectedFileName->text()); }

void TCustomerManagementPage::CreateAccount() {
  // Context().flushPages() runs before the edited settings are read, so the merchant ID checked
  // below is read after the pages have been flushed.
  Context().flushPages();
  // Trimming makes an ID made only of spaces count as missing, which blocks the account from being
  // created.
  const QString merchantId = Context().settings.Edited().CompanyInfo()->RegistrationID().trimmed();
  if (merchantId.isEmpty()) {
    TMessageDlg::Error(tr("A Customer Management account needs your merchant ID. Enter it on the 'Merchant "
                          "Registration' page first."),
                       this);
    return;
  }
  // Only the low 16 bits of the language value are passed; for example, 0x00010409 is sent as
  // 0x0409. An empty optional means no file was made, and the method returns without touching the
  // field.
  const std::optional<QString> file =
      Context().services.NewAccount(this, merchantId, quint16(Context().settings.Edited().Language() & 0xFFFF));
  if (!file) return;
  edtSelectedFileName->setText(QDir::toNativeSeparators(*file));
  TMessageDlg::Information(tr("A 'Customer Management' file has successfully been created."), this);
  emit Modified();
}

void TCustomerManagementPage::SelectAccount() {
  // Accounts are made below the user's data folder, so the dialog starts there.
  const QString start = kelvo::UserDataFolder(QStringLiteral("TallyBrisk")) + QStringLiteral("cm");
  QFileDialog dialog(this, btnSelectAccount->text(), QDir(start).exists() ? start : QDir::homePath(),
                     tr("Customer Management Files (*%1)").arg(QStringLiteral(".ord")));
  dialog.setObjectName("dlgSelectAccount");
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString file = dialog.selectedFiles().first();
  // There are two gates in order: the file must load as account settings, and then the password
  // must be accepted. Failing either one leaves the field unchanged.
  TCustomerMgt account;
  if (!account.LoadSettings(file)) {
    TMessageDlg::Error(tr("An error occurred while opening the file"), this);
    return;
  }
  if (!Context().services.AskAccountPassword(this, file)) return;
  TMessageDlg::Information(tr("A 'Customer Management' file has successfully been selected."), this);
  edtSelectedFileName->setText(QDir::toNativeSeparators(file));
  emit Modified();
}
