#pragma once
// What the Administration window asks of other parts of TallyBrisk: the additional-page and workflow dialogs,
// the HTML editor hand-off, the customer-management account dialogs and the settings upload. The window
// reaches them only through this interface, so each can be replaced in tests; this base answers "not
// available" (the command stays disabled) and DefaultAdminServices() gives the parts of this build.
#include "TAdminPages.h"

#include <QList>
#include <QString>
#include <optional>

class QWidget;
class TdmTables;
class TTallyshop_2;
class TCatalogueSession;

class TAdminServices {
public:
  virtual ~TAdminServices() = default;

  // ---- editors ------------------------------------------------------------------------------------------
  // Edits the current row of the additional-pages table, which the caller put into insert or edit state;
  // true when the merchant pressed OK (the caller posts), false otherwise (the caller cancels).
  virtual bool HasLinkDialog() const { return false; }
  virtual bool EditAdditionalPage(QWidget *, TCatalogueSession &) { return false; }
  // The same for the current row of the workflow table.
  virtual bool HasWorkflowDialog() const { return false; }
  virtual bool EditWorkflow(QWidget *, TCatalogueSession &) { return false; }
  // Hands an HTML text to the external HTML editor (local pictures go into the catalogue folder's "images/");
  // the text that came back, or nothing when the merchant did not confirm.
  virtual std::optional<QString> EditHtmlText(QWidget *, const QString & /*catalogueFolder*/, const QString &) {
    return std::nullopt;
  }
  // The choice of the external HTML editor ("Select HTML Editor").
  virtual bool HasEditorChoice() const { return false; }
  virtual void SelectHtmlEditor(QWidget *) {}

  // ---- customer-management account -------------------------------------------------------------------------
  // The new-account dialog with the merchant ID filled in; the path of the new ".ord" file, or nothing.
  virtual std::optional<QString> NewAccount(QWidget *, const QString &, quint16) { return std::nullopt; }
  // Asks the password of an account file that was read; true when it was given correctly.
  virtual bool AskAccountPassword(QWidget *, const QString &) { return false; }

  // ---- hosting server -----------------------------------------------------------------------------------
  // Sends request groups of the store to the hosting server; true when the server took them. Shows its own
  // messages. May set the store's merchant ID (CompanyInfo.RegistrationID) from the server's reply.
  virtual bool HasSettingsUpload() const { return false; }
  virtual bool UploadSettings(QWidget *, TCatalogueSession &, const QList<kelvo::admin::TUploadGroup> &) {
    return false;
  }
};

// The services of this build: the parts of TallyBrisk that are linked in.
TAdminServices &DefaultAdminServices();
