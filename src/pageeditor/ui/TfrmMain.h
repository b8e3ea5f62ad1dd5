#pragma once
// The page editor's window: a WYSIWYG view, the HTML source and a preview of one page file, with the menus,
// tool bars and dialogs that edit it.
#include "TPageDocument.h"

#include <QHash>
#include <QJsonObject>
#include <QMainWindow>
#include <functional>

class QAction;
class QComboBox;
class QFontComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QToolBar;

namespace kelvo::pageeditor {

class TDHTMLEdit;

class TfrmMain : public QMainWindow {
  Q_OBJECT
public:
  enum TView { vwEdit = 0, vwHTML = 1, vwPreview = 2 };

  explicit TfrmMain(QWidget *parent = nullptr);
  ~TfrmMain() override;

  // The command line: a page file to open, or none. False when the page is refused (a frameset).
  bool OpenFromCommandLine(const QStringList &arguments);

  bool LoadPage(const QString &path);
  bool SavePage();
  bool SavePageAs();
  void NewPage();
  void PreviewInBrowser();
  // Asks "Would you like to save changes?" when there are changes; false when the command must stop.
  bool AskToSave();
  bool IsDirty();

  QString BaseFolder() const { return document_.BaseFolder(); }
  const TPageDocument &Document() const { return document_; }
  bool DocumentReady() const { return documentReady_; }
  TView CurrentView() const;
  void SetView(TView view);

  // How a saved page is opened in the browser (the default starts the desktop's program for it in the
  // page's folder); tests replace it.
  std::function<bool(const QString &path)> OpenDocument;

  // The controls, named as the program names them.
  TDHTMLEdit *DHTMLEdit;
  QPlainTextEdit *mmoHTML;
  TDHTMLEdit *DHTMLBrowse;
  QTabWidget *pgcViews;
  QLabel *lblStatus;
  QLabel *lblSourceOnly;
  QComboBox *cbStyle;
  QFontComboBox *cbFont;
  QComboBox *cbFontSize;
  QToolBar *tlbEdit, *tlbFormat, *tlbTable;
  QMenu *mnuFile, *mnuEdit, *mnuInsert, *mnuView, *mnuTable, *mnuPosition, *mnuHelp;
  QHash<QString, QAction *> actions; // by command name: "New", "Bold", "InsertRow", ...

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  QAction *MakeAction(const QString &name, const QString &text, const QString &icon = QString(),
                      const QKeySequence &shortcut = QKeySequence());
  void CreateActions();
  void CreateMenus();
  void CreateToolBars();
  void CreateContextMenus();

  void DocumentComplete(bool ok);
  void DisplayChanged(const QJsonObject &state);
  void ViewChanging(int from);
  // Takes what was edited in the design view into the page; false when nothing changed there.
  bool TakeEditedDocument();
  void EnableEditCommands(int view);
  void SetSourceOnly(const QString &reason);
  void UpdateCaption();
  void UpdateCaption(const QString &documentTitle);
  void LoadIntoViews();
  void ShowError(const QString &message);

  // Editing commands.
  void ExecEditCommand(const QString &command, const QString &value = QString());
  void TableCommand(const QString &op);
  void PositionCommand(const QString &op);
  void InsertImage();
  void InsertHyperlink();
  void InsertRawHtml();
  void InsertTable();
  void PageProperties();
  void Find();
  void Print();
  void ChooseColor(bool foreground);
  void About();

  TPageDocument document_;
  bool documentReady_ = false;
  bool refreshing_ = false;
  bool modified_ = false; // changes taken from a view that have not been saved
  int currentView_ = vwEdit;
  QString sourceOnlyReason_;
};

} // namespace kelvo::pageeditor
