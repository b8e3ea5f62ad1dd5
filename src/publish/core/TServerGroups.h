#pragma once
// The six groups of store settings the hosting server keeps, and the form fields each group is sent with.
//
// Numbers are always written with "." (whatever the system's decimal separator: the server reads them as
// numbers); group values in general notation (5, 7.5), money columns of table rows fixed-point with the
// store's currency decimals. Table rows are chosen explicitly: the freight ranges of the store's freight
// mode, and every workflow row of every stage (each row carries its stage), whatever a window shows.
#include "TFormEncoding.h"

#include <QList>
#include <QString>

class TTallyshop_2;
class TdmTables;

// The groups as the callers name them (bit values of the set passed to the upload).
enum TServerGroup : int {
  sgCompanyInformation = 1,
  sgFreight = 2,
  sgPromotions = 4,
  sgShoppingCart = 8,
  sgWorkflow = 16,
  sgTax = 32,
};
inline constexpr int kAllServerGroups = 63;

struct TServerGroupInfo {
  int group;
  const char *script;       // "App2Server/UpdateRegistration.asp"
  const char *stepLabel;    // "Company Information" (translatable, context "TfrmUploadSteps")
  const char *problemTitle; // "There was a problem uploading ..." (translatable, context "TUploadServerData")
  const char *commandName;  // the name on the command line: "company"
};

// The groups in the order they are always sent: company information, freight, promotions, workflow, tax,
// shopping cart.
const QList<TServerGroupInfo> &ServerGroups();
const TServerGroupInfo *ServerGroupInfo(int group);

// The form fields of one group (without the account fields in front).
kelvo::net::TFormFields ServerGroupFields(int group, const TTallyshop_2 &store, TdmTables &tables);

// Number texts as the server reads them.
QString GeneralNumber(double value);
QString FixedNumber(double value, int decimals);

// The store's markers of groups that must be sent again: the groups they stand for, and clearing the
// markers of the groups the server accepted (the checkout page's marker when company information and tax
// were both accepted).
int MarkedServerGroups(const TTallyshop_2 &store);
void ClearServerMarkers(TTallyshop_2 &store, int acceptedGroups);
