#pragma once
// The rules of the product window apart from pictures (TProductImages): the product's custom fields (new,
// existing, edited, unlinked) and attached files, and what OK checks and stores. The window is a view over
// these; the tables module's detail views show the current product's rows.
#include <QString>

class TdmTables;

class TProductEditor {
public:
  explicit TProductEditor(TdmTables &tables) : tables_(tables) {}

  // Posts the product when it is being added or edited, so rows added for it get its identifier.
  void PostProduct();

  // ---- custom fields ----
  // "New Field": posts the product and appends a custom-field row (the view of the product's fields is
  // set aside while the new field is being made).
  void BeginNewField();
  // After the custom-field dialog: OK stores the field with `type` and links it to the product; Cancel drops
  // it. The view of the product's fields is rebuilt either way. Returns the new CustomFieldID, or -1.
  int FinishNewField(bool ok, int type);
  // "Existing Field": links a field to the product.
  void LinkField(int customFieldId);
  // "Edit Field": puts the current field into edit state; after the dialog, OK stores `type` with it.
  void BeginEditField();
  void FinishEditField(bool ok, int type);
  // "Delete": unlinks the current field from the product (its first link row); the definition stays.
  // False when the product has no link.
  bool UnlinkCurrentField();
  // Whether the product has custom-field links.
  bool HasFieldLinks() const;

  // ---- attached files ----
  // "Add": posts the product and appends an attachment row; "Edit": puts the current one into edit state.
  void BeginAddFile();
  void BeginEditFile();
  // After the attached-file dialog: OK posts, Cancel cancels.
  void FinishFile(bool ok);
  // "Delete": deletes the current attachment row (the file itself stays where it is).
  void DeleteFile();

  // ---- OK ----
  // "A Product Name is required" unless the product has a name (an empty text; blanks count as a name).
  bool HasName() const;
  // Posts each of the products, images, custom-field and attachment tables that has a row being edited.
  void PostAll();

private:
  TdmTables &tables_;
};
