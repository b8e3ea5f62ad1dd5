/*
 * Builds the template collection over EmailTemplates, keyed and ordered by TemplateNo.
 */
#include "TEmailTemplates.h"

#include "TOrderTables.h"
#include "Table.h"

TEmailTemplates::TEmailTemplates(TApp &app) : TCollectionOf(app, TOrderTables::EmailTemplates, "TemplateNo") {
  DataSet()->SetOrder({"TemplateNo"});
}
