/*
 * Ties one page document (document_) to three tabs: the WYSIWYG editor, the raw HTML text and a
 * read-only preview. Loading runs LoadPage or NewPage, then LoadIntoViews, then the editor's
 * LoadHtml, then DocumentComplete. DocumentComplete sets documentReady_, and every editor command
 * checks that flag first. Each tab switch calls ViewChanging with the tab being left, which moves
 * that tab's edits into document_ and reloads the other views. Editor reports arrive in
 * DisplayChanged, which refreshes checks, combo boxes and status text; refreshing_ stops those
 * combo updates from sending commands back.
 */
#include "TfrmMain.h"

#include "MarkupText.h"
#include "TDHTMLEdit.h"
#include "THTMLImage.h"
#include "TfrmAbout.h"
#include "TfrmImage.h"
#include "TfrmInsertHTML.h"
#include "TfrmMainIcons.h"
#include "TfrmPageProp.h"
#include "TfrmTable.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWebEnginePage>

namespace kelvo::pageeditor {
namespace {

// The block formats of the style list: the name shown and the element the engine makes.
struct TBlockFormat {
  const char *name;
  const char *tag;
};
// The names are only marked for translation here. DisplayChanged translates and sorts them when it
// first fills the style list, and keeps each tag as item data for formatBlock.
const TBlockFormat kBlockFormats[] = {
    {QT_TRANSLATE_NOOP("TfrmMain", "Address"), "address"},    {QT_TRANSLATE_NOOP("TfrmMain", "Block Quote"), "blockquote"},
    {QT_TRANSLATE_NOOP("TfrmMain", "Division"), "div"},       {QT_TRANSLATE_NOOP("TfrmMain", "Formatted"), "pre"},
    {QT_TRANSLATE_NOOP("TfrmMain", "Heading 1"), "h1"},       {QT_TRANSLATE_NOOP("TfrmMain", "Heading 2"), "h2"},
    {QT_TRANSLATE_NOOP("TfrmMain", "Heading 3"), "h3"},       {QT_TRANSLATE_NOOP("TfrmMain", "Heading 4"), "h4"},
    {QT_TRANSLATE_NOOP("TfrmMain", "Heading 5"), "h5"},       {QT_TRANSLATE_NOOP("TfrmMain", "Heading 6"), "h6"},
    {QT_TRANSLATE_NOOP("TfrmMain", "Normal"), "p"},
};

// Gives the title before the editor is ready. It takes the first title element's text, matching
// case-insensitively and across line breaks, and trims it. For example, "<TITLE> Home </TITLE>"
// gives "Home"; a page with no title element gives an empty string.
QString TitleOfSource(const QString &source) {
  static const QRegularExpression re(QStringLiteral("<title[^>]*>([\\s\\S]*?)</title>"), QRegularExpression::CaseInsensitiveOption);
  return re.match(source).captured(1).trimmed();
}

} // namespace

TfrmMain::TfrmMain(QWidget *parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowIcon(ApplicationIcon());
  // The result tells only whether the process could be started, not whether the file opened. The
  // member is public, so it can be replaced.
  OpenDocument = [](const QString &path) {
    // The desktop's program for the file, started in the page's folder.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {path}, QFileInfo(path).absolutePath());
  };

  auto *central = new QWidget(this);
  auto *layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  lblSourceOnly = new QLabel(central);
  lblSourceOnly->setObjectName(QStringLiteral("lblSourceOnly"));
  lblSourceOnly->setWordWrap(true);
  lblSourceOnly->setStyleSheet(QStringLiteral("background: #fff4ce; color: #5c4400; padding: 6px; border-bottom: 1px solid #e0c97a;"));
  // This label stays hidden until SetSourceOnly receives a reason why the page cannot be shown in
  // the WYSIWYG view.
  lblSourceOnly->hide();
  layout->addWidget(lblSourceOnly);

  pgcViews = new QTabWidget(central);
  pgcViews->setObjectName(QStringLiteral("pgcViews"));
  pgcViews->setTabPosition(QTabWidget::South);
  pgcViews->setStyleSheet(QStringLiteral("QTabBar::tab { width: 80px; }"));
  DHTMLEdit = new TDHTMLEdit(true, pgcViews);
  DHTMLEdit->setObjectName(QStringLiteral("DHTMLEdit"));
  mmoHTML = new QPlainTextEdit(pgcViews);
  mmoHTML->setObjectName(QStringLiteral("mmoHTML"));
  mmoHTML->setLineWrapMode(QPlainTextEdit::NoWrap);
  mmoHTML->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 10));
  DHTMLBrowse = new TDHTMLEdit(false, pgcViews);
  DHTMLBrowse->setObjectName(QStringLiteral("DHTMLBrowse"));
  // The preview shows the page as a browser shows it: no editing aids.
  DHTMLBrowse->SetShowBorders(false);
  DHTMLBrowse->SetShowDetails(false);
  // The tabs must be added in the order of the TView values, because CurrentView and SetView use
  // those values as tab indexes.
  pgcViews->addTab(DHTMLEdit, tr("Edit"));
  pgcViews->addTab(mmoHTML, tr("HTML"));
  pgcViews->addTab(DHTMLBrowse, tr("Preview"));
  layout->addWidget(pgcViews, 1);
  setCentralWidget(central);

  lblStatus = new QLabel(this);
  lblStatus->setObjectName(QStringLiteral("lblStatus"));
  lblStatus->setMinimumWidth(50);
  // The status shows the selected element's markup, so it must appear as text and not be rendered.
  lblStatus->setTextFormat(Qt::PlainText);
  statusBar()->addWidget(lblStatus, 1);

  // Order matters. Menus and tool bars look actions up by name, so CreateActions must run first.
  // CreateToolBars also reads the Toolbar submenu that CreateMenus stores on mnuView.
  CreateActions();
  CreateMenus();
  CreateToolBars();
  CreateContextMenus();

  connect(DHTMLEdit, &TDHTMLEdit::DocumentComplete, this, &TfrmMain::DocumentComplete);
  connect(DHTMLEdit, &TDHTMLEdit::DisplayChanged, this, &TfrmMain::DisplayChanged);
  // currentView_ still holds the tab being left, so ViewChanging receives that tab before
  // currentView_ moves to the new one.
  connect(pgcViews, &QTabWidget::currentChanged, this, [this](int to) {
    ViewChanging(currentView_);
    currentView_ = to;
    EnableEditCommands(to);
  });
  // The first tab became current before this signal was connected, so the edit-tab enabling is
  // applied directly here.
  EnableEditCommands(vwEdit);
  resize(980, 720);
  UpdateCaption();
}

TfrmMain::~TfrmMain() = default;

// actions stores each action under its bare name, for example "Bold". The object name gets an
// "act" prefix, giving "actBold". Lookups elsewhere use the bare name.
QAction *TfrmMain::MakeAction(const QString &name, const QString &text, const QString &icon, const QKeySequence &shortcut) {
  auto *a = new QAction(text, this);
  a->setObjectName(QStringLiteral("act") + name);
  if (!icon.isEmpty()) a->setIcon(ToolIcon(icon));
  if (!shortcut.isEmpty()) a->setShortcut(shortcut);
  actions.insert(name, a);
  return a;
}

void TfrmMain::CreateActions() {
  // Connects an action's triggered signal with this window as context, so the connection ends when
  // the window is destroyed.
  auto on = [this](QAction *a, auto fn) { connect(a, &QAction::triggered, this, fn); };
  on(MakeAction("New", tr("&New"), "new", QKeySequence(Qt::CTRL | Qt::Key_N)), [this] {
    if (AskToSave()) NewPage();
  });
  on(MakeAction("Open", tr("&Open..."), "open", QKeySequence(Qt::CTRL | Qt::Key_O)), [this] {
    if (!AskToSave()) return;
    QFileDialog dialog(this, tr("Open HTML Page"), BaseFolder());
    dialog.setNameFilters({tr("HTML PAGE (*.htm *.html)"), tr("All Files (*)")});
    dialog.setDefaultSuffix(QStringLiteral("htm"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    // Switching to the edit tab first runs ViewChanging for the tab being left, before the new
    // page replaces document_.
    SetView(vwEdit);
    LoadPage(dialog.selectedFiles().first());
  });
  on(MakeAction("Save", tr("&Save"), "save", QKeySequence(Qt::CTRL | Qt::Key_S)), [this] { SavePage(); });
  on(MakeAction("SaveAs", tr("Save &As")), [this] { SavePageAs(); });
  on(MakeAction("Properties", tr("P&roperties...")), [this] { PageProperties(); });
  on(MakeAction("Print", tr("&Print"), "print", QKeySequence(Qt::CTRL | Qt::Key_P)), [this] { Print(); });
  on(MakeAction("Exit", tr("E&xit")), [this] { close(); });

  // Builds one handler for the history and clipboard actions. In the HTML tab it calls the
  // matching text box slot. Elsewhere it does nothing until the editor document is ready.
  auto editAction = [this](QWebEnginePage::WebAction action, void (QPlainTextEdit::*sourceSlot)()) {
    return [this, action, sourceSlot] {
      if (CurrentView() == vwHTML) (mmoHTML->*sourceSlot)();
      else if (!documentReady_) return;
      // Undo and redo go through the editor's history of the document; the clipboard commands through the engine.
      else if (action == QWebEnginePage::Undo) DHTMLEdit->ExecCommand(QStringLiteral("undo"));
      else if (action == QWebEnginePage::Redo) DHTMLEdit->ExecCommand(QStringLiteral("redo"));
      else DHTMLEdit->triggerPageAction(action);
    };
  };
  on(MakeAction("Undo", tr("&Undo"), "undo", QKeySequence(Qt::CTRL | Qt::Key_Z)), editAction(QWebEnginePage::Undo, &QPlainTextEdit::undo));
  on(MakeAction("Redo", tr("&Redo"), "redo"), editAction(QWebEnginePage::Redo, &QPlainTextEdit::redo));
  on(MakeAction("Cut", tr("Cu&t"), QString(), QKeySequence(Qt::CTRL | Qt::Key_X)), editAction(QWebEnginePage::Cut, &QPlainTextEdit::cut));
  on(MakeAction("Copy", tr("&Copy"), QString(), QKeySequence(Qt::CTRL | Qt::Key_C)), editAction(QWebEnginePage::Copy, &QPlainTextEdit::copy));
  on(MakeAction("Paste", tr("&Paste"), QString(), QKeySequence(Qt::CTRL | Qt::Key_V)), editAction(QWebEnginePage::Paste, &QPlainTextEdit::paste));
  on(MakeAction("Delete", tr("De&lete"), QString(), QKeySequence(Qt::CTRL | Qt::Key_D)), [this] { ExecEditCommand("delete"); });
  on(MakeAction("SelectAll", tr("Select &All"), QString(), QKeySequence(Qt::CTRL | Qt::Key_A)),
     editAction(QWebEnginePage::SelectAll, &QPlainTextEdit::selectAll));
  on(MakeAction("Find", tr("&Find"), "find", QKeySequence(Qt::CTRL | Qt::Key_F)), [this] { Find(); });
  on(MakeAction("Unlink", tr("U&nlink")), [this] { ExecEditCommand("unlink"); });
  on(MakeAction("RemoveFormat", tr("Remove Text Format")), [this] { ExecEditCommand("removeFormat"); });
  // These five start disabled. EnableEditCommands and DisplayChanged enable them according to the
  // current view and the editor's reports.
  for (const char *name : {"Undo", "Redo", "Cut", "Copy", "Paste"}) actions.value(name)->setEnabled(false);

  on(MakeAction("InsertImage", tr("&Image..."), "image"), [this] { InsertImage(); });
  actions.value("InsertImage")->setToolTip(tr("Insert Image"));
  on(MakeAction("InsertHyperlink", tr("&Hyperlink..."), "link"), [this] { InsertHyperlink(); });
  actions.value("InsertHyperlink")->setToolTip(tr("Insert Hyperlink"));
  on(MakeAction("InsertHTML", tr("HTML")), [this] { InsertRawHtml(); });

  // Checked by default, matching the editor's initial settings. DocumentComplete applies these
  // check states again to each newly loaded document.
  auto *borders = MakeAction("ShowBorders", tr("&Show Borders"), "borders");
  borders->setCheckable(true);
  borders->setChecked(true);
  connect(borders, &QAction::toggled, this, [this](bool on) { DHTMLEdit->SetShowBorders(on); });
  auto *details = MakeAction("ShowDetails", tr("Show &Details"), "details");
  details->setCheckable(true);
  details->setChecked(true);
  details->setToolTip(tr("Show hidden tags"));
  connect(details, &QAction::toggled, this, [this](bool on) { DHTMLEdit->SetShowDetails(on); });
  on(MakeAction("PreviewInBrowser", tr("&Preview in Browser"), "preview"), [this] { PreviewInBrowser(); });
  actions.value("PreviewInBrowser")->setToolTip(tr("Preview in browser"));

  on(MakeAction("InsertTable", tr("Insert Table..."), "table"), [this] { InsertTable(); });
  actions.value("InsertTable")->setToolTip(tr("Table"));
  // The three arrays are parallel. Entry i gives the action name and table operation, the text,
  // and the icon; 8 is their length.
  const std::pair<const char *, const char *> tableOps[] = {
      {"InsertRow", "insertRow"}, {"InsertCol", "insertCol"}, {"InsertCell", "insertCell"}, {"DeleteRow", "deleteRow"},
      {"DeleteCol", "deleteCol"}, {"DeleteCell", "deleteCell"}, {"MergeCells", "mergeCells"}, {"SplitCells", "splitCell"}};
  const QString tableTexts[] = {tr("Insert Row"), tr("Insert Col"), tr("Inset Cell"), tr("Delete Row"),
                                tr("Delete Col"), tr("Delete Cell"), tr("&Merge Cells"), tr("&Split Cells")};
  const char *tableIcons[] = {"rowInsert", "colInsert", "cellInsert", "rowDelete", "colDelete", "cellDelete", "merge", "split"};
  for (int i = 0; i < 8; ++i) {
    const QString op = QLatin1String(tableOps[i].second);
    on(MakeAction(QLatin1String(tableOps[i].first), tableTexts[i], QLatin1String(tableIcons[i])), [this, op] { TableCommand(op); });
  }

  // Same pattern for the seven positioning commands. Only the first, MakeAbsolute, gets an icon.
  const std::pair<const char *, const char *> positionOps[] = {
      {"MakeAbsolute", "makeAbsolute"}, {"AboveText", "aboveText"},   {"BringForward", "bringForward"},
      {"BringToFront", "bringToFront"}, {"BelowText", "belowText"},   {"SendBackward", "sendBackward"},
      {"SendToBack", "sendToBack"}};
  const QString positionTexts[] = {tr("&Make Absolute"), tr("&Above Text"), tr("Bring For&ward"), tr("Bring To &Front"),
                                   tr("Below &Text"), tr("Send Bac&kward"), tr("Send To &Back")};
  for (int i = 0; i < 7; ++i) {
    const QString op = QLatin1String(positionOps[i].second);
    on(MakeAction(QLatin1String(positionOps[i].first), positionTexts[i], i == 0 ? QStringLiteral("absolute") : QString()),
       [this, op] { PositionCommand(op); });
  }
  actions.value("MakeAbsolute")->setToolTip(tr("Make Absulute"));

  on(MakeAction("About", tr("&About")), [this] { About(); });

  on(MakeAction("ForeColor", tr("Select Foreground Color"), "foreColor"), [this] { ChooseColor(true); });
  on(MakeAction("BackColor", tr("Select Background Color"), "backColor"), [this] { ChooseColor(false); });
  // Each tuple holds the action name, text, icon and execCommand name. Bold, italic, underline and
  // the justify commands are made checkable, so DisplayChanged can show the selection's state.
  const std::tuple<const char *, QString, const char *, const char *> formats[] = {
      {"Bold", tr("Bold"), "bold", "bold"},
      {"Italic", tr("Italic"), "italic", "italic"},
      {"Underline", tr("Underscore"), "underline", "underline"},
      {"AlignLeft", tr("Left Justify"), "alignLeft", "justifyLeft"},
      {"AlignCenter", tr("Center"), "alignCenter", "justifyCenter"},
      {"AlignRight", tr("Right Justify"), "alignRight", "justifyRight"},
      {"NumberedList", tr("Numbered List"), "numbered", "insertOrderedList"},
      {"BulletedList", tr("Bulleted List"), "bulleted", "insertUnorderedList"},
      {"Outdent", tr("Outdent"), "outdent", "outdent"},
      {"Indent", tr("Indent"), "indent", "indent"}};
  for (const auto &[name, text, icon, command] : formats) {
    const QString cmd = QLatin1String(command);
    QAction *a = MakeAction(QLatin1String(name), text, QLatin1String(icon));
    if (cmd == "bold" || cmd == "italic" || cmd == "underline" || cmd.startsWith("justify")) a->setCheckable(true);
    on(a, [this, cmd] { ExecEditCommand(cmd); });
  }
}

void TfrmMain::CreateMenus() {
  auto add = [this](QMenu *menu, std::initializer_list<const char *> names) {
    for (const char *n : names) {
      // An empty string in the name list stands for a separator.
      if (!*n) menu->addSeparator();
      else menu->addAction(actions.value(QLatin1String(n)));
    }
  };
  mnuFile = menuBar()->addMenu(tr("&File"));
  add(mnuFile, {"New", "Open", "Save", "SaveAs", "", "Properties", "Print", "", "Exit"});
  mnuEdit = menuBar()->addMenu(tr("&Edit"));
  add(mnuEdit, {"Undo", "Redo", "", "Cut", "Copy", "Paste", "Delete", "SelectAll", "", "Find", "", "Unlink", "RemoveFormat"});
  // The Edit menu's Redo has no shortcut of its own.
  mnuInsert = menuBar()->addMenu(tr("&Insert"));
  add(mnuInsert, {"InsertImage", "InsertHyperlink", "InsertHTML"});
  mnuView = menuBar()->addMenu(tr("&View"));
  QMenu *toolbars = mnuView->addMenu(tr("&Toolbar"));
  toolbars->setObjectName(QStringLiteral("mnuToolbar"));
  // The Toolbar submenu reaches CreateToolBars through a dynamic property of mnuView.
  mnuView->setProperty("toolbarMenu", QVariant::fromValue(static_cast<QObject *>(toolbars)));
  add(mnuView, {"ShowBorders", "ShowDetails", "", "PreviewInBrowser"});
  mnuTable = menuBar()->addMenu(tr("&Table"));
  add(mnuTable, {"InsertTable", "", "InsertRow", "InsertCol", "InsertCell", "", "DeleteRow", "DeleteCol", "DeleteCell", "",
                 "MergeCells", "SplitCells"});
  mnuPosition = menuBar()->addMenu(tr("&Position"));
  add(mnuPosition, {"MakeAbsolute", "", "AboveText", "BringForward", "BringToFront", "", "BelowText", "SendBackward", "SendToBack"});
  mnuHelp = menuBar()->addMenu(tr("&Help"));
  add(mnuHelp, {"About"});
}

void TfrmMain::CreateToolBars() {
  auto add = [this](QToolBar *bar, std::initializer_list<const char *> names) {
    for (const char *n : names) {
      if (!*n) bar->addSeparator();
      else bar->addAction(actions.value(QLatin1String(n)));
    }
  };
  tlbEdit = addToolBar(tr("Edit"));
  tlbEdit->setObjectName(QStringLiteral("tlbEdit"));
  add(tlbEdit, {"New", "Open", "Save", "", "Print", "Find", "", "Undo", "Redo", "", "InsertImage", "InsertHyperlink",
                "InsertTable", "", "ShowBorders", "ShowDetails", "MakeAbsolute", "", "PreviewInBrowser"});
  // Puts the format tool bar on a new row below the edit tool bar.
  addToolBarBreak();
  tlbFormat = addToolBar(tr("Text Format"));
  tlbFormat->setObjectName(QStringLiteral("tlbFormat"));
  cbStyle = new QComboBox(tlbFormat);
  cbStyle->setObjectName(QStringLiteral("cbStyle"));
  cbStyle->setToolTip(tr("Select Style"));
  cbStyle->setMinimumContentsLength(10);
  cbFont = new QFontComboBox(tlbFormat);
  cbFont->setObjectName(QStringLiteral("cbFont"));
  cbFont->setToolTip(tr("Select Font"));
  cbFont->setWritingSystem(QFontDatabase::Any);
  // Index -1 leaves the box blank until DisplayChanged reports a font.
  cbFont->setCurrentIndex(-1);
  cbFontSize = new QComboBox(tlbFormat);
  cbFontSize->setObjectName(QStringLiteral("cbFontSize"));
  cbFontSize->setToolTip(tr("Select Font Size"));
  // Items "1" to "7" sit at indexes 0 to 6. Index i sends size i+1, and DisplayChanged maps size n
  // back to index n-1.
  for (int i = 1; i <= 7; ++i) cbFontSize->addItem(QString::number(i));
  cbFontSize->setCurrentIndex(-1);
  tlbFormat->addWidget(cbStyle);
  tlbFormat->addWidget(cbFont);
  tlbFormat->addWidget(cbFontSize);
  tlbFormat->addSeparator();
  add(tlbFormat, {"ForeColor", "BackColor", "", "Bold", "Italic", "Underline", "", "AlignLeft", "AlignCenter", "AlignRight", "",
                  "NumberedList", "BulletedList", "Outdent", "Indent"});
  // activated fires for user choices. refreshing_ additionally ignores the boxes while
  // DisplayChanged is setting them.
  connect(cbStyle, &QComboBox::activated, this, [this](int index) {
    if (refreshing_ || index < 0) return;
    // The item data is the block tag. For example, choosing "Heading 2" sends formatBlock with
    // "h2".
    ExecEditCommand("formatBlock", cbStyle->itemData(index).toString());
  });
  connect(cbFont, &QComboBox::textActivated, this, [this](const QString &family) {
    if (!refreshing_) ExecEditCommand("fontName", family);
  });
  connect(cbFontSize, &QComboBox::activated, this, [this](int index) {
    if (!refreshing_ && index >= 0) ExecEditCommand("fontSize", QString::number(index + 1));
  });
  tlbTable = addToolBar(tr("Table"));
  tlbTable->setObjectName(QStringLiteral("tlbTable"));
  add(tlbTable, {"InsertRow", "InsertCol", "InsertCell", "", "DeleteRow", "DeleteCol", "DeleteCell", "", "MergeCells", "SplitCells"});
  // The table tool bar stays hidden until InsertTable adds a table or the user shows it from the
  // Toolbar submenu.
  tlbTable->hide();
  auto *toolbars = qobject_cast<QMenu *>(mnuView->property("toolbarMenu").value<QObject *>());
  for (QToolBar *bar : {tlbEdit, tlbFormat, tlbTable}) {
    // Each bar's show/hide action is renamed to the bar's title, so the submenu reads, for
    // example, "Text Format".
    QAction *toggle = bar->toggleViewAction();
    toggle->setText(bar->windowTitle());
    toolbars->addAction(toggle);
  }
}

void TfrmMain::CreateContextMenus() {
  // The editor's own right-click menu.
  DHTMLEdit->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(DHTMLEdit, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mnuEditorContext"));
    const std::pair<QString, QString> entries[] = {
        {tr("&Undo"), "Undo"},      {tr("&Redo"), "Redo"},   {QString(), QString()},
        {tr("Cu&t"), "Cut"},        {tr("&Copy"), "Copy"},   {tr("&Paste"), "Paste"},
        {tr("Select &All"), "SelectAll"}, {tr("&Unlink"), "Unlink"}, {tr("Remove &TextFormat"), "RemoveFormat"}};
    for (const auto &[text, action] : entries) {
      if (text.isEmpty()) {
        menu.addSeparator();
        continue;
      }
      QAction *target = actions.value(action);
      // Each entry triggers the main action of the same name, so it runs the handler CreateActions
      // attached.
      menu.addAction(text, target, [target] { target->trigger(); });
    }
    menu.exec(DHTMLEdit->mapToGlobal(pos));
  });
  // The preview's menu runs the same commands on the editor.
  DHTMLBrowse->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(DHTMLBrowse, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mnuPreviewPopup"));
    const std::tuple<QString, QString, QKeySequence> entries[] = {
        {tr("&Undo"), "Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)}, {tr("&Redo"), "Redo", QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {QString(), QString(), {}},
        {tr("Cu&t"), "Cut", QKeySequence(Qt::CTRL | Qt::Key_X)},   {tr("&Copy"), "Copy", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {tr("&Paste"), "Paste", QKeySequence(Qt::CTRL | Qt::Key_V)}, {tr("&Delete"), "Delete", QKeySequence(Qt::CTRL | Qt::Key_D)},
        {tr("Select &All"), "SelectAll", QKeySequence(Qt::CTRL | Qt::Key_A)}, {QString(), QString(), {}},
        {tr("&Link"), "InsertHyperlink", {}}, {tr("U&nlink"), "Unlink", {}}};
    for (const auto &[text, action, key] : entries) {
      if (text.isEmpty()) {
        menu.addSeparator();
        continue;
      }
      QAction *target = actions.value(action);
      // The preview's entries act on the editing component, not the preview. Six go straight to
      // the editor page. Delete and Unlink go through ExecEditCommand, which does nothing unless
      // the edit tab is current. The link entry triggers the main action.
      QAction *item = menu.addAction(text, [this, action] {
        // Commands of the editing component, whatever view is shown.
        static const QHash<QString, QWebEnginePage::WebAction> web{{"Undo", QWebEnginePage::Undo}, {"Redo", QWebEnginePage::Redo},
                                                                  {"Cut", QWebEnginePage::Cut},   {"Copy", QWebEnginePage::Copy},
                                                                  {"Paste", QWebEnginePage::Paste}, {"SelectAll", QWebEnginePage::SelectAll}};
        if (web.contains(action)) DHTMLEdit->triggerPageAction(web.value(action));
        else if (action == "Delete") ExecEditCommand("delete");
        else if (action == "Unlink") ExecEditCommand("unlink");
        else actions.value(action)->trigger();
      });
      item->setShortcut(key);
      Q_UNUSED(target);
    }
    menu.exec(DHTMLBrowse->mapToGlobal(pos));
  });
}

bool TfrmMain::OpenFromCommandLine(const QStringList &arguments) {
  // The first argument after the program name is the page to open.
  const QString file = arguments.size() > 1 ? arguments.at(1) : QString();
  // Returns false only when the given file is a frameset, after LoadPage has warned. A missing
  // path, a folder or any other load failure falls back to a new page.
  if (!file.isEmpty() && QFileInfo(file).isFile()) {
    if (LoadPage(file)) return true;
    bool frameset = false;
    QString error;
    // The file is loaded again into a throwaway document only to learn whether the failure was a
    // frameset, because LoadPage reports only success or failure.
    TPageDocument probe;
    probe.Load(file, &error, &frameset);
    if (frameset) return false;
  }
  NewPage();
  return true;
}

bool TfrmMain::LoadPage(const QString &path) {
  // The process's current folder moves to the page's folder even when the load then fails.
  // TfrmImage falls back to that folder for unsaved pages, and so does Save As.
  QDir::setCurrent(QFileInfo(path).absolutePath());
  TPageDocument page;
  QString error;
  bool frameset = false;
  if (!page.Load(path, &error, &frameset)) {
    if (frameset) QMessageBox::warning(this, windowTitle(), tr("Framesets can not be opened"));
    else ShowError(error);
    return false;
  }
  // document_ is replaced only after a successful load, so a failed open keeps the current page.
  document_ = page;
  LoadIntoViews();
  return true;
}

void TfrmMain::NewPage() {
  SetView(vwEdit);
  document_.New();
  LoadIntoViews();
}

void TfrmMain::LoadIntoViews() {
  // Every view is reset to the new source and nothing counts as modified. documentReady_ stays
  // false until DocumentComplete.
  modified_ = false;
  mmoHTML->setPlainText(document_.Source());
  mmoHTML->document()->setModified(false);
  documentReady_ = false;
  SetSourceOnly(document_.WysiwygBlockReason());
  // A page with a block reason is never given to the editor and stays in the HTML tab.
  if (sourceOnlyReason_.isEmpty()) DHTMLEdit->LoadHtml(document_.WysiwygText(), document_.BaseFolder());
  UpdateCaption();
}

void TfrmMain::DocumentComplete(bool ok) {
  // A load failure switches to source-only mode and leaves documentReady_ false.
  if (!ok) {
    SetSourceOnly(tr("The page could not be shown in the WYSIWYG view."));
    return;
  }
  documentReady_ = true;
  // The serialization taken right after loading is handed to document_. The block reason is
  // checked again afterwards, so a reason that appears at this step also blocks editing.
  document_.SetLoadedSerialization(DHTMLEdit->Serialize());
  if (!document_.WysiwygBlockReason().isEmpty()) {
    documentReady_ = false;
    SetSourceOnly(document_.WysiwygBlockReason());
  }
  // Applied to each newly loaded document from the View menu's check states.
  DHTMLEdit->SetShowBorders(actions.value("ShowBorders")->isChecked());
  DHTMLEdit->SetShowDetails(actions.value("ShowDetails")->isChecked());
  UpdateCaption();
  // Refreshes the tool bars at once instead of waiting for the editor's first report.
  if (documentReady_ && CurrentView() == vwEdit) DisplayChanged(DHTMLEdit->State());
}

void TfrmMain::SetSourceOnly(const QString &reason) {
  sourceOnlyReason_ = reason;
  const bool only = !reason.isEmpty();
  // A non-empty reason disables the edit and preview tabs and moves to the HTML tab. An empty
  // reason enables them again but does not change the current tab.
  pgcViews->setTabEnabled(vwEdit, !only);
  pgcViews->setTabEnabled(vwPreview, !only);
  if (only) {
    lblSourceOnly->setText(tr("This page opens in the HTML view only: %1").arg(reason));
    lblSourceOnly->show();
    SetView(vwHTML);
  } else {
    lblSourceOnly->hide();
  }
}

void TfrmMain::UpdateCaption() {
  // The title comes from one of three places. An unsaved page shows "Untitled", a ready editor
  // supplies the live document's title, and otherwise the title is parsed from the source text.
  UpdateCaption(document_.Path().isEmpty() ? QString()
                : documentReady_           ? DHTMLEdit->DocumentTitle()
                                           : TitleOfSource(document_.Source()));
}

void TfrmMain::UpdateCaption(const QString &documentTitle) {
  QString title;
  if (document_.Path().isEmpty()) title = tr("Untitled");
  else {
    title = documentTitle;
    // A saved page without a title shows "[No Title]" after the program name.
    if (title.isEmpty()) title = tr("No Title");
  }
  setWindowTitle(tr("Kelvo HTML Editor") + QStringLiteral(" [") + title + QLatin1Char(']'));
}

TfrmMain::TView TfrmMain::CurrentView() const { return static_cast<TView>(pgcViews->currentIndex()); }

bool TfrmMain::TakeEditedDocument() {
  // Edits move into document_ only when the editor is ready and reports changes. Clearing its
  // dirty flag means the next call returns false until there are new edits.
  if (!documentReady_ || !DHTMLEdit->IsDirty()) return false;
  document_.AcceptEdited(DHTMLEdit->Serialize());
  DHTMLEdit->ClearDirty();
  return true;
}

void TfrmMain::SetView(TView view) { pgcViews->setCurrentIndex(view); }

void TfrmMain::ViewChanging(int from) {
  // Leaving the edit tab moves edits into document_ and replaces the HTML text from it. The text's
  // modified flag is cleared, so that view counts as changed only after the user types there.
  if (from == vwEdit) {
    if (TakeEditedDocument()) modified_ = true;
    mmoHTML->setPlainText(document_.Source());
    mmoHTML->document()->setModified(false);
  } else if (from == vwHTML) {
    // Leaving the HTML tab with typed changes makes the text the new source. The editor is then
    // reloaded from it, unless a block reason now applies.
    if (mmoHTML->document()->isModified()) {
      document_.SetSource(mmoHTML->toPlainText());
      mmoHTML->document()->setModified(false);
      modified_ = true;
      const bool keep = modified_;
      documentReady_ = false;
      SetSourceOnly(document_.WysiwygBlockReason());
      if (sourceOnlyReason_.isEmpty()) DHTMLEdit->LoadHtml(document_.WysiwygText(), document_.BaseFolder());
      modified_ = keep;
    }
  } else {
    // Leaving the preview changes nothing, so nothing is reloaded.
    return;
  }
  // The preview is reloaded from the updated document after the edit or HTML tab is left, except
  // in source-only mode.
  if (sourceOnlyReason_.isEmpty()) DHTMLBrowse->LoadHtml(document_.WysiwygText(), document_.BaseFolder());
}

void TfrmMain::EnableEditCommands(int view) {
  // Everything listed here is enabled only in the edit tab. Redo is in the list, so in the HTML
  // tab only Undo, Cut, Copy and Paste stay enabled.
  static const char *const editingOnly[] = {
      "InsertTable", "InsertRow", "InsertCol", "InsertCell", "DeleteRow", "DeleteCol", "DeleteCell", "MergeCells", "SplitCells",
      "InsertImage", "InsertHyperlink", "InsertHTML", "MakeAbsolute", "AboveText", "BringForward", "BringToFront", "BelowText",
      "SendBackward", "SendToBack", "Properties", "Delete", "Find", "Unlink", "RemoveFormat", "ShowBorders", "ShowDetails",
      "ForeColor", "BackColor", "Bold", "Italic", "Underline", "AlignLeft", "AlignCenter", "AlignRight", "NumberedList",
      "BulletedList", "Outdent", "Indent", "Redo"};
  const bool edit = view == vwEdit;
  for (const char *name : editingOnly) actions.value(QLatin1String(name))->setEnabled(edit);
  for (QWidget *w : std::initializer_list<QWidget *>{cbStyle, cbFont, cbFontSize}) w->setEnabled(edit);
  mnuTable->setEnabled(edit);
  mnuInsert->setEnabled(edit);
  mnuPosition->setEnabled(edit);
  tlbTable->setEnabled(edit);
  // In the HTML tab these four act on the text box. In the preview they are disabled.
  for (const char *name : {"Undo", "Cut", "Copy", "Paste"}) actions.value(QLatin1String(name))->setEnabled(view != vwPreview);
  // Entering the edit tab with a ready document pulls a fresh state, so the checks and enabled
  // flags match the selection.
  if (edit && documentReady_) DisplayChanged(DHTMLEdit->State());
}

void TfrmMain::DisplayChanged(const QJsonObject &state) {
  if (!documentReady_ || CurrentView() != vwEdit || state.isEmpty()) return;
  // The title follows the document, also when a change of the page properties is undone.
  UpdateCaption(state.value("title").toString());
  const TSelectionState selection = TSelectionState::From(state);
  actions.value("Bold")->setChecked(selection.bold);
  actions.value("Italic")->setChecked(selection.italic);
  actions.value("Underline")->setChecked(selection.underline);
  actions.value("AlignLeft")->setChecked(selection.justifyLeft);
  actions.value("AlignCenter")->setChecked(selection.justifyCenter);
  actions.value("AlignRight")->setChecked(selection.justifyRight);
  // Each command entry in the report is an object whose "e" field says whether it is enabled. A
  // missing entry reads as false.
  auto enabled = [&](const char *key) { return state.value(QLatin1String(key)).toObject().value("e").toBool(); };
  actions.value("Undo")->setEnabled(enabled("undo"));
  actions.value("Redo")->setEnabled(enabled("redo"));
  actions.value("Cut")->setEnabled(enabled("cut"));
  actions.value("Copy")->setEnabled(enabled("copy"));
  actions.value("Paste")->setEnabled(true); // the clipboard is the desktop's; the engine pastes into the page

  // refreshing_ is set while the boxes are moved, so their handlers send no command.
  refreshing_ = true;
  if (selection.fontNameKnown) {
    // The family is matched by its whole text, ignoring case. An unknown family leaves the box at
    // its previous choice.
    const int at = cbFont->findText(selection.fontFamily, Qt::MatchFixedString);
    if (at >= 0) cbFont->setCurrentIndex(at);
  }
  // Size n selects index n-1. Size 0, meaning no single size, gives -1 and blanks the box.
  if (selection.fontSizeKnown) cbFontSize->setCurrentIndex(selection.fontSize - 1);
  // The style list is filled on the first report only, with the names sorted as translated.
  if (cbStyle->count() == 0) {
    QList<std::pair<QString, QString>> styles;
    for (const TBlockFormat &f : kBlockFormats) styles.append({tr(f.name), QLatin1String(f.tag)});
    std::sort(styles.begin(), styles.end());
    for (const auto &[name, tag] : styles) cbStyle->addItem(name, tag);
    cbStyle->setCurrentIndex(-1);
  }
  const QJsonObject block = state.value("formatBlock").toObject();
  // The reported block is lowercased to match the tag data, so "H2" selects "Heading 2". An
  // unknown block gives -1 and blanks the box.
  if (block.value("e").toBool()) cbStyle->setCurrentIndex(cbStyle->findData(block.value("v").toString().toLower()));
  refreshing_ = false;

  lblStatus->setText(state.value("tag").toObject().value("html").toString());
}

void TfrmMain::ShowError(const QString &message) { QMessageBox::critical(this, tr("Kelvo HTML Editor"), message); }

bool TfrmMain::IsDirty() {
  // modified_ covers changes already moved into document_. Otherwise only the current view is
  // asked, and the preview never counts as dirty.
  if (modified_) return true;
  if (CurrentView() == vwHTML) return mmoHTML->document()->isModified();
  return CurrentView() == vwEdit && documentReady_ && DHTMLEdit->IsDirty();
}

bool TfrmMain::AskToSave() {
  // Returns true when the caller may go on: there was nothing to save, the user declined, or the
  // save succeeded. Cancel or a failed save returns false.
  if (!IsDirty()) return true;
  const auto answer = QMessageBox::question(this, tr("Kelvo HTML Editor"), tr("Would you like to save changes?"),
                                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  if (answer == QMessageBox::Cancel) return false;
  if (answer == QMessageBox::Yes) return SavePage();
  return true;
}

bool TfrmMain::SavePage() {
  // A page that was never saved goes through Save As.
  if (document_.Path().isEmpty()) return SavePageAs();
  QString error;
  if (CurrentView() == vwHTML) {
    // The source text exactly as it stands, then the page is read again into the views.
    const QString path = document_.Path();
    document_.SetSource(mmoHTML->toPlainText());
    // Set before writing, so after a failure the change still counts as unsaved. On success,
    // LoadPage runs LoadIntoViews, which clears it.
    modified_ = true;
    if (!document_.Save(path, document_.Source(), &error)) {
      ShowError(error);
      return false;
    }
    LoadPage(path);
    return true;
  }
  // Outside the HTML tab, editor changes are taken into document_ first and the HTML text is
  // refreshed to match.
  if (TakeEditedDocument()) {
    modified_ = true;
    mmoHTML->setPlainText(document_.Source());
    mmoHTML->document()->setModified(false);
  }
  if (!document_.Save(document_.Path(), document_.Source(), &error)) {
    ShowError(error);
    return false;
  }
  // Cleared only after a successful write. TakeEditedDocument has already cleared the editor's own
  // flag.
  modified_ = false;
  return true;
}

bool TfrmMain::SavePageAs() {
  QFileDialog dialog(this, tr("Save HTML Page"), document_.Path().isEmpty() ? QDir::currentPath() : document_.Path());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({tr("HTML Page (*.htm)"), tr("Text File (*.txt)")});
  dialog.setDefaultSuffix(QStringLiteral("htm"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (!document_.Path().isEmpty()) dialog.selectFile(document_.Path());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  const QString chosen = dialog.selectedFiles().first();
  QString error;
  // Whichever view holds the latest edits supplies the source before writing.
  if (CurrentView() == vwHTML) {
    document_.SetSource(mmoHTML->toPlainText());
  } else {
    TakeEditedDocument();
  }
  // modified_ stays set if the write fails. LoadPage below resets it on success.
  modified_ = true;
  mmoHTML->setPlainText(document_.Source());
  if (!document_.Save(chosen, document_.Source(), &error)) {
    ShowError(error);
    return false;
  }
  // Read again from its new place, so that relative links and pictures resolve against the new folder.
  LoadPage(chosen);
  return true;
}

void TfrmMain::PreviewInBrowser() {
  // Only "Yes" leads to Save As, which the user may still cancel. The browser then opens the file
  // as it was last saved, and a page never saved opens nothing.
  if (IsDirty()) {
    if (QMessageBox::question(this, tr("Kelvo HTML Editor"), tr("Changes have been detected. Would you like to save now?"),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
      SavePageAs();
  }
  if (!document_.Path().isEmpty()) OpenDocument(document_.Path());
}

void TfrmMain::closeEvent(QCloseEvent *event) {
  // Cancel or a failed save keeps the window open.
  if (!AskToSave()) {
    event->ignore();
    return;
  }
  DHTMLEdit->hide();
  event->accept();
}

void TfrmMain::ExecEditCommand(const QString &command, const QString &value) {
  // Ignored outside the edit tab, so shortcuts cannot change the document from the HTML or preview
  // tab.
  if (!documentReady_ || CurrentView() != vwEdit) return;
  DHTMLEdit->ExecCommand(command, value);
}

void TfrmMain::TableCommand(const QString &op) {
  // The operation goes to the editor script's table function as a JSON argument. Unlike
  // ExecEditCommand, this does not check the current tab.
  if (documentReady_) DHTMLEdit->Call(QStringLiteral("table"), {op});
}

void TfrmMain::PositionCommand(const QString &op) {
  if (documentReady_) DHTMLEdit->Call(QStringLiteral("position"), {op});
}

void TfrmMain::InsertImage() {
  if (!documentReady_) return;
  // The editor's selection is saved before the modal dialog takes focus, so the insertion lands
  // where the selection was.
  DHTMLEdit->Call(QStringLiteral("saveSelection"));
  const QVariantMap selection = DHTMLEdit->Call(QStringLiteral("selectionTag")).toMap();
  // "control" means a whole element is selected. If that element is an image, its attributes fill
  // the dialog, and the new tag replaces the element instead of the selection.
  const bool control = selection.value("control").toBool();
  TfrmImage dialog(BaseFolder(), this);
  const QString html = selection.value("html").toString();
  if (control && html.toLower().contains(QStringLiteral("<img"))) dialog.LoadImageFields(THTMLImage::ParseImageTag(html));
  if (dialog.exec() != QDialog::Accepted) return;
  const QString tag = dialog.BuildImageTag();
  // A dialog without a source yields an empty tag, and nothing is inserted.
  if (!tag.isEmpty()) DHTMLEdit->InsertHtml(tag, control);
}

void TfrmMain::InsertHyperlink() {
  if (!documentReady_) return;
  DHTMLEdit->Call(QStringLiteral("saveSelection"));
  // Reads the href of the nearest link around the selection's start. A text node is stepped up to
  // its parent element first. The result is empty when the selection is not inside a link.
  const QString current = DHTMLEdit
                              ->Run(QStringLiteral("(() => { const s = document.getSelection(); let n = s.rangeCount ? "
                                                   "s.getRangeAt(0).startContainer : null; if (n && n.nodeType !== 1) n = n.parentNode;"
                                                   " const a = n && n.closest ? n.closest('a[href]') : null; return a ? a.getAttribute('href') : ''; })()"))
                              .toString();
  bool ok = false;
  const QString url = QInputDialog::getText(this, tr("Hyperlink"), tr("URL:"), QLineEdit::Normal,
                                            current.isEmpty() ? QStringLiteral("http://") : current, &ok);
  if (!ok || url.trimmed().isEmpty()) return;
  DHTMLEdit->ExecCommand(QStringLiteral("createLink"), url.trimmed());
}

void TfrmMain::InsertRawHtml() {
  if (!documentReady_) return;
  DHTMLEdit->Call(QStringLiteral("saveSelection"));
  TfrmInsertHTML dialog(this);
  if (dialog.exec() == QDialog::Accepted) DHTMLEdit->InsertHtml(dialog.Html());
}

void TfrmMain::InsertTable() {
  if (!documentReady_) return;
  DHTMLEdit->Call(QStringLiteral("saveSelection"));
  TfrmTable dialog(this);
  if (dialog.exec() != QDialog::Accepted) return;
  DHTMLEdit->InsertHtml(dialog.Params().BuildTableHtml());
  // The table tool bar is shown once a table has been inserted.
  tlbTable->show();
}

void TfrmMain::PageProperties() {
  if (!documentReady_) return;
  TfrmPageProp dialog(BaseFolder(), this);
  // The properties are read from the live document, edited in the dialog and written back through
  // the editor script. The caption is refreshed afterwards because the title may have changed.
  dialog.LoadProperties(DHTMLEdit->Call(QStringLiteral("pageProperties")).toMap());
  if (dialog.exec() != QDialog::Accepted) return;
  DHTMLEdit->Call(QStringLiteral("setPageProperties"), {dialog.Properties()});
  UpdateCaption();
}

void TfrmMain::Find() {
  if (!documentReady_) return;
  bool ok = false;
  const QString text = QInputDialog::getText(this, tr("Find"), tr("Find what:"), QLineEdit::Normal, QString(), &ok);
  // Uses the view's own find for the typed text.
  if (ok && !text.isEmpty()) DHTMLEdit->findText(text);
}

void TfrmMain::Print() {
  if (!documentReady_) return;
  // Printed on the default printer, without a print dialog.
  auto *printer = new QPrinter(QPrinter::HighResolution);
  connect(DHTMLEdit, &QWebEngineView::printFinished, this, [printer](bool) { delete printer; }, Qt::SingleShotConnection);
  DHTMLEdit->print(printer);
}

void TfrmMain::ChooseColor(bool foreground) {
  if (!documentReady_) return;
  DHTMLEdit->Call(QStringLiteral("saveSelection"));
  // Black is the initial choice. A cancelled dialog returns an invalid colour and changes nothing.
  const QColor c = QColorDialog::getColor(Qt::black, this);
  if (!c.isValid()) return;
  // The engine takes a colour with "#" in front of the six digits.
  DHTMLEdit->ExecCommand(foreground ? QStringLiteral("foreColor") : QStringLiteral("hiliteColor"), QLatin1Char('#') + ColorToHtml(c));
}

void TfrmMain::About() {
  TfrmAbout dialog(this);
  dialog.exec();
}

} // namespace kelvo::pageeditor
