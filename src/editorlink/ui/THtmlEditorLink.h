#pragma once
// The editor hand-off as the windows of TallyBrisk use it: a page file or an HTML text goes to the HTML
// editor the merchant chose (the suite's page editor unless another was chosen), with the clean-ups each
// caller needs, through the hand-off's own windows.
#include <QString>

class QWidget;
namespace kelvo {
class Table;
}

class THtmlEditorLink {
public:
  // "Edit Page" and "Modify Page in Editor": local pictures are copied into projectFolder + "images/" and
  // escaped tags turned back. True when the merchant confirmed the edit.
  static bool EditPage(const QString &path, const QString &projectFolder, QWidget *parent);
  // A description or checkout text: as EditPage, and only the inside of the body comes back. True when the
  // merchant confirmed; `text` then holds what came back.
  static bool EditText(QString &text, const QString &projectFolder, QWidget *parent);
  // A memo field of the table's current row (product and category descriptions): the row is put into edit
  // state when needed and the field set to what came back. True when it came back.
  static bool EditMemo(kelvo::Table &table, const QString &field, const QString &projectFolder, QWidget *parent);
  // "Select HTML Editor": the editor choice. True when closed with OK.
  static bool SelectEditor(QWidget *parent);
};
