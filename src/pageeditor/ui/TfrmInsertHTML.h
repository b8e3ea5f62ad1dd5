#pragma once
// Insert raw HTML: markup typed by the user, pasted at the selection.
#include <QDialog>

class QPlainTextEdit;

namespace kelvo::pageeditor {

class TfrmInsertHTML : public QDialog {
  Q_OBJECT
public:
  explicit TfrmInsertHTML(QWidget *parent = nullptr);
  // The box's lines joined with CR LF.
  QString Html() const;
  QPlainTextEdit *mmoHTML;
};

} // namespace kelvo::pageeditor
