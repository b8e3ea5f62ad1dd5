/*
 * Carries out the product window's custom-field and attachment commands on the tables module's
 * tables, mostly in Begin/Finish pairs around each dialog. A Begin call posts the product where
 * needed and puts a row into Append or Edit state; the matching Finish call posts or cancels that
 * row. New fields are made on the unfiltered custom-field table, then linked to the product by a
 * linker row, after which FilterCustomFieldsForProduct rebuilds the product's view. No state is
 * kept here beyond the shared TdmTables reference.
 */
#include "TProductEditor.h"

#include "TdmTables.h"

using kelvo::DataSetState;
using kelvo::Table;
using kelvo::TableFilter;

namespace {
// True while the table holds an unposted row, the only state in which Post or Cancel is called
// below.
bool Editing(const Table &t) { return t.State() == DataSetState::Edit || t.State() == DataSetState::Insert; }
} // namespace

void TProductEditor::PostProduct() {
  Table &products = *tables_.tblProducts;
  if (Editing(products)) products.Post();
}

void TProductEditor::BeginNewField() {
  PostProduct();
  Table &fields = *tables_.tblCustomFields;
  // A new field is linked to nothing yet: the product's view would not show it.
  fields.CheckBrowseMode();
  fields.ApplyFilter(TableFilter(), false);
  fields.Append();
}

// On OK the field row is posted first so its CustomFieldID can be read back and stored in the link
// row; e.g. a field posted with id 42 gets a link row with CustomFieldID 42, and 42 is returned.
// On Cancel, id stays -1.
int TProductEditor::FinishNewField(bool ok, int type) {
  Table &fields = *tables_.tblCustomFields;
  Table &links = *tables_.tblCustomFieldsLinker;
  int id = -1;
  try {
    if (ok) {
      fields.SetValue("CustomFieldType", type);
      fields.Post();
      id = int(fields.Value("CustomFieldID").toLongLong());
      links.Append(); // the product's identifier is filled in by the tables module
      links.SetValue("CustomFieldID", id);
      links.Post();
    } else {
      fields.Cancel();
    }
  } catch (...) {
    // On any exception the unposted link and field rows are cancelled and the product's view is
    // rebuilt before rethrowing, so the window does not keep showing the unfiltered field table.
    if (Editing(links)) links.Cancel();
    if (Editing(fields)) fields.Cancel();
    tables_.FilterCustomFieldsForProduct();
    throw;
  }
  // The view is rebuilt in both branches; only when a field was stored is the cursor moved onto it
  // by its identifier.
  tables_.FilterCustomFieldsForProduct();
  if (id >= 0) tables_.tblCustomFields->Locate("CustomFieldID", id);
  return id;
}

void TProductEditor::LinkField(int customFieldId) {
  // A negative identifier, such as the -1 FinishNewField returns, links nothing and leaves the
  // product unposted.
  if (customFieldId < 0) return;
  PostProduct();
  Table &links = *tables_.tblCustomFieldsLinker;
  links.Append();
  links.SetValue("CustomFieldID", customFieldId);
  links.Post();
  tables_.FilterCustomFieldsForProduct();
  tables_.tblCustomFields->Locate("CustomFieldID", customFieldId);
}

void TProductEditor::BeginEditField() {
  Table &fields = *tables_.tblCustomFields;
  // Only a browsing, non-empty table enters Edit; otherwise FinishEditField finds no row being
  // edited and returns at once.
  if (fields.State() == DataSetState::Browse && !fields.IsEmpty()) fields.Edit();
}

void TProductEditor::FinishEditField(bool ok, int type) {
  Table &fields = *tables_.tblCustomFields;
  if (!Editing(fields)) return;
  if (!ok) {
    fields.Cancel();
    return;
  }
  fields.SetValue("CustomFieldType", type);
  fields.Post();
}

bool TProductEditor::HasFieldLinks() const {
  return tables_.tblCustomFieldsLinker->Active() && !tables_.tblCustomFieldsLinker->IsEmpty();
}

bool TProductEditor::UnlinkCurrentField() {
  Table &fields = *tables_.tblCustomFields;
  Table &links = *tables_.tblCustomFieldsLinker;
  // With no link or no current field there is nothing to unlink, so neither table is touched.
  if (!HasFieldLinks() || fields.IsEmpty()) return false;
  fields.CheckBrowseMode();
  const QVariant id = fields.Value("CustomFieldID");
  // Locate takes the first link row holding this CustomFieldID; when none holds it, false is
  // returned and nothing is deleted.
  if (!links.Locate("CustomFieldID", id)) return false;
  links.Delete();
  tables_.FilterCustomFieldsForProduct();
  return true;
}

void TProductEditor::BeginAddFile() {
  PostProduct();
  Table &files = *tables_.tblAttachments;
  files.CheckBrowseMode();
  files.Append();
}

void TProductEditor::BeginEditFile() {
  Table &files = *tables_.tblAttachments;
  if (files.State() == DataSetState::Browse && !files.IsEmpty()) files.Edit();
}

void TProductEditor::FinishFile(bool ok) {
  Table &files = *tables_.tblAttachments;
  if (!Editing(files)) return;
  if (ok) files.Post();
  else files.Cancel();
}

void TProductEditor::DeleteFile() {
  Table &files = *tables_.tblAttachments;
  if (files.IsEmpty()) return;
  files.Delete();
}

bool TProductEditor::HasName() const {
  return !tables_.tblProducts->Value("ProductName").toString().isEmpty();
}

void TProductEditor::PostAll() {
  // Inactive tables are skipped and the tables are posted in this order, products first; a Post
  // that throws stops the loop and leaves the later tables unposted.
  for (Table *t : {tables_.tblProducts, tables_.tblImages, tables_.tblCustomFields, tables_.tblAttachments,
                   tables_.tblCustomFieldsLinker})
    if (t->Active() && Editing(*t)) t->Post();
}
