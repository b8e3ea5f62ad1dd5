/*
 * Each entry point builds the windows on `parent`, hands them to a TBrantleSelectHTMLEditor2 and
 * runs one step: a page file with the page clean-ups, a text or table memo field with the text
 * clean-ups, or the editor choice alone.
 */
#include "THtmlEditorLink.h"

#include "TBrantleSelectHTMLEditor2.h"
#include "THtmlEditorWindows.h"
#include "Table.h"

bool THtmlEditorLink::EditPage(const QString &path, const QString &projectFolder, QWidget *parent) {
  THtmlEditorWindows windows(parent);
  TBrantleSelectHTMLEditor2 editor(windows);
  editor.SetProjectPath(projectFolder);
  return editor.EditFile(path, TBrantleSelectHTMLEditor2::PageCleanups());
}

bool THtmlEditorLink::EditText(QString &text, const QString &projectFolder, QWidget *parent) {
  THtmlEditorWindows windows(parent);
  TBrantleSelectHTMLEditor2 editor(windows);
  editor.SetProjectPath(projectFolder);
  QString result;
  if (!editor.EditText(text, TBrantleSelectHTMLEditor2::TextCleanups(), &result)) return false;
  // The caller's text is replaced only on success, so a cancelled edit leaves it as it was.
  text = result;
  return true;
}

bool THtmlEditorLink::EditMemo(kelvo::Table &table, const QString &field, const QString &projectFolder,
                               QWidget *parent) {
  QString text = table.Value(field).toString();
  if (!EditText(text, projectFolder, parent)) return false;
  // A table in browse mode is put into edit mode before the value is set; other states are left as
  // they are.
  if (table.State() == kelvo::DataSetState::Browse) table.Edit();
  table.SetValue(field, text);
  return true;
}

bool THtmlEditorLink::SelectEditor(QWidget *parent) {
  THtmlEditorWindows windows(parent);
  TBrantleSelectHTMLEditor2 editor(windows);
  return editor.SelectEditor();
}
