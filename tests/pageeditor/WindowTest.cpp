// The editor window driven as a user drives it: commands, dialogs, views, saving.
#include "PageFixtures.h"
#include "TColorBox.h"
#include "TDHTMLEdit.h"
#include "TfrmAbout.h"
#include "TfrmImage.h"
#include "TfrmInsertHTML.h"
#include "TfrmMain.h"
#include "TfrmPageProp.h"
#include "TfrmTable.h"
#include "TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QProcess>
#include <QTimer>
#include <QPointer>
#include <QToolBar>
#include <QWebEnginePage>
#include <QtTest>

using namespace kelvo::pageeditor;

namespace {

// Uses CRLF line ends, a template tag in paragraph b and an image with a percent width. Many tests
// compare the saved file to this text with one replacement, so any change here changes their
// expected strings.
const char *const kPage =
    "<html>\r\n<head>\r\n<title>Shop page</title>\r\n</head>\r\n<body>\r\n"
    "<p id=a>Alpha beta gamma</p>\r\n"
    "<p id=b>Second paragraph <#ProductName></p>\r\n"
    "<p id=c><img src=\"pic.png\" width=\"50%\" height=\"20\" alt=\"Picture\"></p>\r\n"
    "</body>\r\n</html>\r\n";

// Runs `action` on the next modal window that opens (bounded: gives up after ten seconds).
void OnNextModal(std::function<void(QWidget *)> action) {
  // The timer has no parent and deletes itself after it acts or gives up. It fires inside the
  // nested event loop of a modal exec. So OnNextModal must be called before the command that opens
  // the dialog, because that command does not return until the dialog closes.
  auto *timer = new QTimer;
  // Shared so that every copy of the lambda reads the same start time.
  auto started = std::make_shared<QElapsedTimer>();
  started->start();
  timer->setInterval(50);
  QObject::connect(timer, &QTimer::timeout, [timer, action, started] {
    QWidget *modal = QApplication::activeModalWidget();
    // Keeps polling every 50 ms while no modal is open and under 10000 ms have passed. After that
    // it stops without calling action.
    if (!modal && started->elapsed() < 10000) return;
    timer->stop();
    timer->deleteLater();
    if (!modal) return;
    // Lets the code below notice if action destroyed the window, so reject is never called on a
    // deleted widget.
    QPointer<QWidget> guard(modal);
    action(modal);
    // A check that failed inside `action` leaves the window open: close it so the test goes on.
    if (guard && guard->isVisible())
      if (auto *d = qobject_cast<QDialog *>(guard.data())) d->reject();
  });
  timer->start();
}

// Clicks the given standard button of the dialog's button box. A failed QVERIFY here returns only
// from this helper, so the caller goes on and the open-window check in OnNextModal closes the
// dialog.
void Press(QWidget *dialog, QDialogButtonBox::StandardButton which) {
  auto *box = dialog->findChild<QDialogButtonBox *>();
  QVERIFY(box);
  box->button(which)->click();
}

// Decodes the file as UTF-8. A file that cannot be opened reads as an empty string.
QString ReadText(const QString &path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return QString::fromUtf8(f.readAll());
}

// A table with template tags in a cell, in an attribute value and between rows.
const char *const kTablePage =
    "<html>\r\n<head>\r\n<title>Table page</title>\r\n</head>\r\n<body>\r\n"
    "<p id=a>Before the table</p>\r\n"
    "<table border=1 id=t>\r\n"
    "<tr><td id=c11>One <#Name></td><td title=\"<#Title>\">Two</td><td>Three</td><td id=x1>Extra</td></tr>\r\n"
    "<#RowTag>\r\n"
    "<tr><td id=c21>Four</td><td>Five</td><td><#Price></td><td id=x2>More</td></tr>\r\n"
    "</table>\r\n"
    "</body>\r\n</html>\r\n";

} // namespace

// Each test builds a window through OpenPage, or a local one. cleanup destroys it after clearing
// its dirty flag, so no save question is left waiting for the next test.
class WindowTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TfrmMain> window_;
  QString path_;

  // Dereferences window_ without a check, so it is only valid once OpenPage or a test has set
  // window_.
  TfrmMain &W() { return *window_; }

  // A fresh window on a fresh copy of the test page.
  void OpenPage(const QByteArray &content = kPage, bool waitForTheDocument = true) {
    // Every call gets a new temporary folder, so tests never see each other's files. The content
    // is written as raw bytes, so its CRLF line ends reach the file as they are.
    const QString folder = kelvo::test::MakeTempFolder("window");
    path_ = folder + "/page.htm";
    QFile f(path_);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    // pic.png (40 by 20, red) is the image kPage refers to. images/new.png is the picture one test
    // inserts, and its 40 by 20 size is what the image dialog must read from it.
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(folder + "/pic.png");
    QDir().mkpath(folder + "/images");
    picture.save(folder + "/images/new.png");
    // Assigning destroys any previous window, so a test can call OpenPage a second time for
    // another page.
    window_ = std::make_unique<TfrmMain>();
    window_->resize(900, 600);
    window_->show();
    QVERIFY(window_->LoadPage(path_));
    // Pass false for pages that are expected to open in the source view only, where the editable
    // document may never become ready.
    if (waitForTheDocument) QTRY_VERIFY_WITH_TIMEOUT(window_->DocumentReady(), 30000);
  }

  // Selects the text `word` in the element with id `id` (or the caret at its end when `word` is empty).
  void Select(const QString &id, const QString &word) {
    // id and word are pasted into single-quoted JavaScript literals, so neither may contain a
    // quote or backslash. An empty word collapses the caret at the end of the element. Otherwise
    // the first text node containing word is selected, and if none contains it the script returns
    // false. kelvo.notify() makes the window update its tool bars and status from the new
    // selection.
    const bool ok = W().DHTMLEdit
                        ->Run(QStringLiteral("(() => { const e = document.getElementById('%1'); const r = document.createRange();"
                                             " if ('%2' === '') { r.selectNodeContents(e); r.collapse(false); } else {"
                                             " const it = document.createTreeWalker(e, NodeFilter.SHOW_TEXT); let t, i = -1;"
                                             " while ((t = it.nextNode()) && (i = t.data.indexOf('%2')) < 0) {}"
                                             " if (!t) return false; r.setStart(t, i); r.setEnd(t, i + '%2'.length); }"
                                             " const s = document.getSelection(); s.removeAllRanges(); s.addRange(r); kelvo.notify(); return true; })()")
                                  .arg(id, word))
                        .toBool();
    QVERIFY(ok);
  }

  // A failed save returns a marker text instead of the file, so comparisons fail with a readable
  // value rather than against the file as it was before.
  QString SaveAndRead() {
    const bool saved = W().SavePage();
    if (!saved) return QStringLiteral("<save failed>");
    return ReadText(path_);
  }

  // An action missing from W().actions, or one that is disabled, fails the test by name instead of
  // doing nothing unnoticed.
  void Trigger(const char *action) {
    QAction *a = W().actions.value(QLatin1String(action));
    QVERIFY2(a, action);
    QVERIFY2(a->isEnabled(), action);
    a->trigger();
  }

private slots:
  // Clearing the dirty flag before destruction keeps the window from asking to save, which would
  // block on a message box that nobody answers.
  void cleanup() {
    if (window_) {
      // Leave without questions.
      window_->DHTMLEdit->ClearDirty();
      window_->hide();
      window_.reset();
    }
  }

  void commandLineWithoutOrWithMissingFileStartsANewPage() {
    // Runs with only the program name and with a path that does not exist. Both must give an
    // untitled page with no base folder in the edit view.
    for (const QStringList &args : {QStringList{"KelvoHTML"}, QStringList{"KelvoHTML", "/nonexistent/page.htm"}}) {
      TfrmMain w;
      QVERIFY(w.OpenFromCommandLine(args));
      QCOMPARE(w.windowTitle(), QString("Kelvo HTML Editor [Untitled]"));
      QVERIFY(w.BaseFolder().isEmpty());
      QTRY_VERIFY_WITH_TIMEOUT(w.DocumentReady(), 30000);
      QCOMPARE(w.CurrentView(), TfrmMain::vwEdit);
    }
  }

  // Starts the built KelvoHTML as a child process. When removeDisplay is set, the child gets no
  // DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM, so it reaches its check for a display.
  void programOptionsAndStartWithoutADisplay() {
    struct Case {
      QStringList args;
      bool removeDisplay;
      int code;
      QString out, err; // expected in the streams ("" = nothing at all)
    };
    // Expected exit codes: 0 for --version and help, 2 for an unknown option, 1 without a display.
    // With a page argument the error text must name QT_QPA_PLATFORM=offscreen, and without one it
    // must say a display is needed.
    const Case cases[] = {
        {{"--version"}, false, 0, "KelvoHTML " KELVO_TEST_VERSION, ""},
        {{"--help"}, false, 0, "Usage: KelvoHTML [PAGE]", ""},
        {{"-h"}, false, 0, "Usage: KelvoHTML [PAGE]", ""},
        {{"--bogus"}, false, 2, "", "unknown option --bogus"},
        {{"/nonexistent/page.htm"}, true, 1, "", "QT_QPA_PLATFORM=offscreen"},
        {{}, true, 1, "", "needs a display"},
    };
    for (const Case &c : cases) {
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      if (c.removeDisplay)
        for (const char *var : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(var);
      QProcess p;
      p.setProcessEnvironment(env);
      p.start(kelvo::test::BinDir() + "/KelvoHTML", c.args);
      // A child that has not finished within 30 s fails the test.
      QVERIFY(p.waitForFinished(30000));
      const QString out = QString::fromUtf8(p.readAllStandardOutput());
      const QString err = QString::fromUtf8(p.readAllStandardError());
      const QByteArray what = c.args.join(' ').toUtf8();
      QVERIFY2(p.exitStatus() == QProcess::NormalExit, what.constData());
      QVERIFY2(p.exitCode() == c.code, (what + ": exit " + QByteArray::number(p.exitCode()) + " " + err.toUtf8()).constData());
      QVERIFY2(c.out.isEmpty() ? out.isEmpty() : out.contains(c.out), (what + ": " + out.toUtf8()).constData());
      QVERIFY2(c.err.isEmpty() ? err.isEmpty() : err.contains(c.err), (what + ": " + err.toUtf8()).constData());
    }
  }

  void framesetOnTheCommandLineIsRefused() {
    TfrmMain w;
    QString shown;
    // Armed before OpenFromCommandLine, because the message box opens inside that call and holds
    // it until the box is answered.
    OnNextModal([&](QWidget *m) {
      shown = static_cast<QMessageBox *>(m)->text();
      static_cast<QMessageBox *>(m)->accept();
    });
    QVERIFY(!w.OpenFromCommandLine({"KelvoHTML", kelvo::test::PageFixture("frameset.htm")}));
    QCOMPARE(shown, QString("Framesets can not be opened"));
  }

  void captionAndBaseFolderFollowThePage() {
    OpenPage();
    QCOMPARE(W().windowTitle(), QString("Kelvo HTML Editor [Shop page]"));
    QCOMPARE(W().BaseFolder(), QFileInfo(path_).absolutePath() + "/");
    // Replaces the window with a page that has no <title>. Its caption reads "No Title", not the
    // "Untitled" of a new page.
    OpenPage("<html><body><p id=a>No title here</p></body></html>");
    QCOMPARE(W().windowTitle(), QString("Kelvo HTML Editor [No Title]"));
  }

  void boldChangesOnlyTheWord() {
    OpenPage();
    Select("a", "beta");
    Trigger("Bold");
    // The checked state arrives through the window's asynchronous state update, so it is waited
    // for.
    QTRY_VERIFY_WITH_TIMEOUT(W().actions.value("Bold")->isChecked(), 5000);
    // The saved file must differ from the original only by the bold tags, and saving must clear
    // the dirty flag.
    QCOMPARE(SaveAndRead(), QString(kPage).replace("Alpha beta gamma", "Alpha <b>beta</b> gamma"));
    QVERIFY(!W().IsDirty());
  }

  void undoTakesTheCommandBack() {
    OpenPage();
    Select("a", "beta");
    Trigger("Bold");
    QVERIFY(W().DHTMLEdit->Serialize().contains("<b>beta</b>"));
    // The Undo action is enabled by a later state update, so the test waits for it before
    // triggering.
    QTRY_VERIFY_WITH_TIMEOUT(W().actions.value("Undo")->isEnabled(), 5000);
    Trigger("Undo");
    QTRY_VERIFY_WITH_TIMEOUT(!W().DHTMLEdit->Serialize().contains("<b>"), 5000);
    QCOMPARE(SaveAndRead(), QString(kPage));
  }

  // Each step saves, and later steps edit the saved page. The untouched paragraph b must keep its
  // template tag and CRLF exactly.
  void listsAndAlignment() {
    OpenPage();
    Select("a", "beta");
    Trigger("NumberedList");
    QString saved = SaveAndRead();
    QVERIFY2(saved.contains("<ol><li>Alpha beta gamma</li></ol>"), qPrintable(saved));
    QVERIFY(saved.contains("<p id=b>Second paragraph <#ProductName></p>\r\n"));
    Select("b", "Second");
    Trigger("AlignCenter");
    saved = SaveAndRead();
    QVERIFY2(saved.contains("<p id=b align=\"center\">Second paragraph <#ProductName></p>\r\n"), qPrintable(saved));
    Select("b", "Second");
    Trigger("BulletedList");
    QVERIFY2(SaveAndRead().contains("<ul>"), qPrintable(ReadText(path_)));
  }

  void fontSizeSendsItsNumberAndRefreshingSendsNothing() {
    OpenPage();
    Select("a", "beta");
    // Index 2 of the size combo must send size "3", as the page script records in
    // kelvo.lastCommand. Index 4 then writes size "5".
    W().cbFontSize->setCurrentIndex(2);
    emit W().cbFontSize->activated(2);
    QCOMPARE(W().DHTMLEdit->Run("kelvo.lastCommand").toStringList(), QStringList({"fontSize", "3"}));
    W().cbFontSize->setCurrentIndex(4);
    emit W().cbFontSize->activated(4);
    QCOMPARE(SaveAndRead(), QString(kPage).replace("Alpha beta gamma", "Alpha <font size=\"5\">beta</font> gamma"));
    // A display update selects the entries of the selection without sending a command back.
    Select("a", "beta");
    // Selecting beta again must show 5 in the combo, and moving to Alpha must change it.
    // kelvo.lastCommand is still fontSize 5 and the page is still clean, so filling the combo from
    // the selection sends no command.
    QTRY_COMPARE_WITH_TIMEOUT(W().cbFontSize->currentText(), QString("5"), 5000);
    Select("a", "Alpha");
    QTRY_VERIFY_WITH_TIMEOUT(W().cbFontSize->currentText() != "5", 5000);
    QVERIFY(!W().IsDirty());
    QCOMPARE(W().DHTMLEdit->Run("kelvo.lastCommand").toStringList(), QStringList({"fontSize", "5"}));
  }

  void hyperlinkFromTheUsersAddress() {
    OpenPage();
    Select("a", "gamma");
    // The address holds & and a double quote, so the saved href must carry &amp; and &quot;.
    OnNextModal([](QWidget *m) {
      auto *dialog = qobject_cast<QInputDialog *>(m);
      QVERIFY(dialog);
      dialog->setTextValue("detail.htm?a=1&b=\"2\"");
      dialog->accept();
    });
    Trigger("InsertHyperlink");
    QCOMPARE(SaveAndRead(), QString(kPage).replace("gamma</p>", "<a href=\"detail.htm?a=1&amp;b=&quot;2&quot;\">gamma</a></p>"));
  }

  void insertTableWithInitialValues() {
    OpenPage();
    // The caret is at the end of paragraph b, outside any table, so the table tool bar starts
    // hidden. It must appear once the new table holds the caret.
    Select("b", "");
    QVERIFY(W().tlbTable->isHidden());
    OnNextModal([](QWidget *m) {
      auto *dialog = qobject_cast<TfrmTable *>(m);
      QVERIFY(dialog);
      QCOMPARE(dialog->windowTitle(), QString("Table Properties"));
      // The dialog's defaults are 4 rows, 5 columns and no wrap, so the saved page must have 4
      // rows and 20 nowrap cells.
      QCOMPARE(dialog->edtRows->value(), 4);
      QCOMPARE(dialog->edtCols->value(), 5);
      QVERIFY(dialog->chkNoWrap->isChecked());
      Press(dialog, QDialogButtonBox::Ok);
    });
    Trigger("InsertTable");
    QVERIFY(!W().tlbTable->isHidden());
    const QString saved = SaveAndRead();
    QVERIFY2(saved.contains("<table width=\"100%\" border=\"1\" cellpadding=\"1\" cellspacing=\"1\">"), qPrintable(saved));
    QCOMPARE(saved.count("<tr>"), 4);
    QCOMPARE(saved.count("<td nowrap=\"\">"), 20);
    QVERIFY2(!saved.contains("bgcolor"), "a colour never chosen is not written");
    QVERIFY(saved.startsWith("<html>\r\n<head>\r\n<title>Shop page</title>"));
    // Rows and cells through the Table commands.
    QVERIFY(W().DHTMLEdit->Run("(() => { const td = document.querySelector('td'); const r = document.createRange();"
                               " r.selectNodeContents(td); r.collapse(true); const s = document.getSelection();"
                               " s.removeAllRanges(); s.addRange(r); return true; })()").toBool());
    // With the caret in the first cell, InsertRow makes 5 rows and InsertCol makes 6 cells in the
    // first row. MergeCells joins the current cell with one neighbour (colspan 2, 5 cells), and
    // SplitCells takes that back (colspan 1, 6 cells). DeleteCol and DeleteRow return the table to
    // 4 rows of 5 cells.
    Trigger("InsertRow");
    QCOMPARE(W().DHTMLEdit->Run("document.querySelectorAll('table tr').length").toInt(), 5);
    Trigger("InsertCol");
    QCOMPARE(W().DHTMLEdit->Run("document.querySelector('table tr').cells.length").toInt(), 6);
    Trigger("MergeCells");
    QCOMPARE(W().DHTMLEdit->Run("kelvo.currentCell().colSpan").toInt(), 2);
    QCOMPARE(W().DHTMLEdit->Run("kelvo.currentCell().parentNode.cells.length").toInt(), 5);
    Trigger("SplitCells");
    QCOMPARE(W().DHTMLEdit->Run("kelvo.currentCell().colSpan").toInt(), 1);
    QCOMPARE(W().DHTMLEdit->Run("kelvo.currentCell().parentNode.cells.length").toInt(), 6);
    Trigger("DeleteCol");
    Trigger("DeleteRow");
    QCOMPARE(W().DHTMLEdit->Run("document.querySelectorAll('table tr').length").toInt(), 4);
    QCOMPARE(W().DHTMLEdit->Run("document.querySelector('table tr').cells.length").toInt(), 5);
    // The table and all the changes to it are taken back one by one.
    Repeat("Undo", 6);
    QCOMPARE(SaveAndRead(), saved);
    Repeat("Undo", 1);
    QCOMPARE(SaveAndRead(), QString(kPage));
  }

  // Puts the caret at the end of the element with id `id` (a table cell) as a click there would.
  void CaretIn(const QString &id) {
    // Works like Select with an empty word, but returns false when the id is missing. notify lets
    // the table commands see the current cell.
    QVERIFY(W().DHTMLEdit->Run(QStringLiteral("(() => { const e = document.getElementById('%1'); if (!e) return false;"
                                              " const r = document.createRange(); r.selectNodeContents(e); r.collapse(false);"
                                              " const s = document.getSelection(); s.removeAllRanges(); s.addRange(r);"
                                              " kelvo.notify(); return true; })()").arg(id)).toBool());
  }

  // Before each trigger, waits up to 5 s for the action to be enabled, because enabled states
  // follow asynchronous updates.
  void Repeat(const char *action, int times) {
    for (int i = 0; i < times; ++i) {
      QTRY_VERIFY_WITH_TIMEOUT(W().actions.value(QLatin1String(action))->isEnabled(), 5000);
      Trigger(action);
    }
  }

  void tableCommandsAreUndoneAndRedoneExactly() {
    OpenPage(kTablePage);
    // The caret in c11 gives InsertRow, making 3 rows. The caret in x2 gives DeleteCol, dropping
    // the Extra and More column. The caret in c21 gives MergeCells, joining Four and Five into one
    // cell with colspan 2.
    CaretIn("c11");
    Trigger("InsertRow");
    CaretIn("x2");
    Trigger("DeleteCol");
    CaretIn("c21");
    Trigger("MergeCells");
    const QString edited = SaveAndRead();
    QCOMPARE(edited.count("<tr"), 3);
    QVERIFY2(!edited.contains("Extra") && !edited.contains("More"), qPrintable(edited));
    QVERIFY2(edited.contains("colspan=\"2\">Four Five</td>"), qPrintable(edited));
    // The template tags in a cell, in an attribute value and between rows must keep their exact
    // text through all three commands.
    for (const char *tag : {"<td id=c11>One <#Name></td>", "title=\"<#Title>\"", "<#RowTag>\r\n", "<td><#Price></td>"})
      QVERIFY2(edited.contains(tag), tag);
    // Undone one by one, the page is back byte for byte, tags and all.
    Repeat("Undo", 1);
    // The first undo takes back only the merge, so Four and Five are separate cells again.
    QVERIFY2(SaveAndRead().contains("Four</td><td>Five</td>"), qPrintable(ReadText(path_)));
    QVERIFY2(!ReadText(path_).contains("colspan"), qPrintable(ReadText(path_)));
    // Two more undos return the page byte for byte, after which nothing is left to undo.
    Repeat("Undo", 2);
    QCOMPARE(SaveAndRead(), QString(kTablePage));
    QTRY_VERIFY_WITH_TIMEOUT(!W().actions.value("Undo")->isEnabled(), 5000);
    // Redone, the edits come back in their order.
    Repeat("Redo", 3);
    // Three redos give exactly the edited page, and then nothing is left to redo.
    QCOMPARE(SaveAndRead(), edited);
    QTRY_VERIFY_WITH_TIMEOUT(!W().actions.value("Redo")->isEnabled(), 5000);
    // Undoing again after saving still reaches the page as it was opened.
    Repeat("Undo", 3);
    // Saving does not cut the history: three undos still reach the page as it was opened.
    QCOMPARE(SaveAndRead(), QString(kTablePage));
  }

  void typingAndTableEditsShareOneHistory() {
    OpenPage(kTablePage);
    W().activateWindow();
    W().DHTMLEdit->setFocus();
    // Keys and clicks go to the focus proxy when the view has one, because that widget receives
    // the input.
    QWidget *target = W().DHTMLEdit->focusProxy() ? W().DHTMLEdit->focusProxy() : W().DHTMLEdit;
    // A click at the end of the cell's text puts the caret there.
    const QVariantList at = W().DHTMLEdit->Run("(() => { const r = document.createRange(); const e = document.getElementById('c21');"
                                               " r.selectNodeContents(e); const b = r.getBoundingClientRect(); return [b.right - 1, b.top + b.height / 2]; })()").toList();
    QCOMPARE(at.size(), 2);
    // Clicks one pixel inside the right edge of c21's text, at its vertical middle.
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(at[0].toInt(), at[1].toInt()));
    QTRY_VERIFY_WITH_TIMEOUT(W().DHTMLEdit->Run("kelvo.currentCell() && kelvo.currentCell().id").toString() == "c21", 5000);
    // Sets the caret at the end of c21 by script as well, so the typed text lands there whatever
    // exact spot the click hit.
    CaretIn("c21");
    QTest::keyClicks(target, "xy");
    QTRY_VERIFY_WITH_TIMEOUT(W().DHTMLEdit->Serialize().contains("Fourxy</td>"), 5000);
    const QString typed = QString(kTablePage).replace("Four</td>", "Fourxy</td>");
    // The caret is in c21, the second row, so the new row is the third, tr index 2, and the next
    // typing goes into it.
    Trigger("InsertRow");
    QCOMPARE(W().DHTMLEdit->Run("document.querySelectorAll('table tr').length").toInt(), 3);
    // Typing in the new row, then undoing with the keyboard as the engine's own undo would.
    QTest::keyClicks(target, "z");
    QTRY_VERIFY_WITH_TIMEOUT(W().DHTMLEdit->Run("document.querySelectorAll('table tr')[2].textContent").toString().contains("z"), 5000);
    Repeat("Undo", 1);
    QTRY_VERIFY_WITH_TIMEOUT(!W().DHTMLEdit->Run("document.querySelectorAll('table tr')[2].textContent").toString().contains("z"), 5000);
    // The engine's own undo (as its context menu gives it) takes the same history: the row goes.
    W().DHTMLEdit->triggerPageAction(QWebEnginePage::Undo);
    // The engine's own undo must remove the inserted row, so it shares the window's history.
    QTRY_COMPARE_WITH_TIMEOUT(W().DHTMLEdit->Run("document.querySelectorAll('table tr').length").toInt(), 2, 5000);
    QCOMPARE(SaveAndRead(), typed);
    // Ctrl+Z in the view removes the typed "xy", the oldest of the three edits.
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier); // the typing goes
    QTRY_VERIFY_WITH_TIMEOUT(!W().DHTMLEdit->Serialize().contains("Fourxy"), 5000);
    QCOMPARE(SaveAndRead(), QString(kTablePage));
    // The z was undone first, so two redos bring back the typing and the row but not the z.
    Repeat("Redo", 2);
    const QString redone = SaveAndRead();
    QCOMPARE(redone.count("<tr"), 3);
    QVERIFY2(redone.contains("Fourxy</td>"), qPrintable(redone));
    QVERIFY2(!redone.contains("z"), qPrintable(redone));
    // A new edit after undoing drops what could have been redone.
    Repeat("Undo", 1);
    // A new edit made after an undo must clear what could have been redone.
    Select("a", "Before");
    Trigger("Bold");
    QTRY_VERIFY_WITH_TIMEOUT(!W().actions.value("Redo")->isEnabled(), 5000);
  }

  void positionAndPagePropertiesAreUndone() {
    OpenPage();
    Select("b", "Second");
    // MakeAbsolute and BringToFront are two undo steps. Redoing one of them brings back the
    // absolute position without the z-index.
    Trigger("MakeAbsolute");
    Trigger("BringToFront");
    QVERIFY(SaveAndRead().contains("z-index"));
    Repeat("Undo", 2);
    QCOMPARE(SaveAndRead(), QString(kPage));
    Repeat("Redo", 1);
    QVERIFY2(SaveAndRead().contains("position: absolute"), qPrintable(ReadText(path_)));
    QVERIFY(!ReadText(path_).contains("z-index"));
    Repeat("Undo", 1);
    Select("a", "beta");
    Trigger("AlignCenter");
    // The alignment is undone so the page is unchanged before the properties dialog opens.
    Repeat("Undo", 1);
    QCOMPARE(SaveAndRead(), QString(kPage));
    OnNextModal([](QWidget *m) {
      auto *dialog = qobject_cast<TfrmPageProp *>(m);
      QVERIFY(dialog);
      dialog->edtTitle->setText("Other title");
      dialog->cbBgColor->SetColor(QColor(0xff, 0xff, 0xcc));
      Press(dialog, QDialogButtonBox::Ok);
    });
    Trigger("Properties");
    QVERIFY(SaveAndRead().contains("<title>Other title</title>"));
    Repeat("Undo", 1);
    // Undoing the page properties also restores the window caption, which follows the title.
    QTRY_COMPARE_WITH_TIMEOUT(W().windowTitle(), QString("Kelvo HTML Editor [Shop page]"), 5000);
    QCOMPARE(SaveAndRead(), QString(kPage));
    Repeat("Redo", 1);
    QTRY_COMPARE_WITH_TIMEOUT(W().windowTitle(), QString("Kelvo HTML Editor [Other title]"), 5000);
    // The background colour is written as bare hex, without a leading #.
    QCOMPARE(SaveAndRead(), QString(kPage).replace("Shop page", "Other title").replace("<body>", "<body bgcolor=\"ffffcc\">"));
  }

  void imagePropertiesOfASelectedImage() {
    OpenPage();
    // A click on the picture chooses it as an element.
    QVERIFY(W().DHTMLEdit->Run("(() => { const img = document.querySelector('img'); const r = document.createRange();"
                               " r.selectNode(img); const s = document.getSelection(); s.removeAllRanges(); s.addRange(r);"
                               " kelvo.control = img; return true; })()").toBool());
    OnNextModal([](QWidget *m) {
      auto *dialog = qobject_cast<TfrmImage *>(m);
      QVERIFY(dialog);
      QCOMPARE(dialog->edtSource->text(), QString("pic.png"));
      // A percent width shows 50 with the percent radio checked. Specify size stays unchecked even
      // though the tag has sizes.
      QCOMPARE(dialog->edtWidth->value(), 50);
      QVERIFY(dialog->rbWidthPercent->isChecked());
      QVERIFY(!dialog->chkSpecifySize->isChecked());
      QCOMPARE(dialog->edtAlt->text(), QString("Picture"));
      QCOMPARE(dialog->cbAlign->currentIndex(), -1); // no alignment in the tag
      // The alt holds a quote and <b>. In the saved tag only the quote is escaped, and width and
      // height are dropped because specify size is off.
      dialog->edtAlt->setText("12\" Pizza <b>");
      Press(dialog, QDialogButtonBox::Ok);
    });
    Trigger("InsertImage");
    QCOMPARE(SaveAndRead(), QString(kPage).replace("<img src=\"pic.png\" width=\"50%\" height=\"20\" alt=\"Picture\">",
                                                   "<img src=\"pic.png\" alt=\"12&quot; Pizza <b>\">"));
  }

  // Confirming the image dialog without changes must leave the file byte for byte, with the spaces
  // around the picture intact.
  void anUntouchedPictureKeepsTheSpacesAroundIt() {
    const QByteArray page = "<html>\r\n<head>\r\n<title>Spaces</title>\r\n</head>\r\n<body>\r\n"
                            "<p id=d>Text before <img src=\"pic.png\" alt=\"Pic\"> text after</p>\r\n"
                            "</body>\r\n</html>\r\n";
    OpenPage(page);
    QVERIFY(W().DHTMLEdit->Run("(() => { const img = document.querySelector('img'); const r = document.createRange();"
                               " r.selectNode(img); const s = document.getSelection(); s.removeAllRanges(); s.addRange(r);"
                               " kelvo.control = img; return true; })()").toBool());
    bool seen = false;
    OnNextModal([&seen](QWidget *m) {
      auto *dialog = qobject_cast<TfrmImage *>(m);
      QVERIFY(dialog);
      QCOMPARE(dialog->edtSource->text(), QString("pic.png"));
      seen = true;
      Press(dialog, QDialogButtonBox::Ok);
    });
    Trigger("InsertImage");
    QVERIFY(seen);
    QCOMPARE(SaveAndRead(), QString::fromLatin1(page));
    // Nor does the document the editor shows hold a non-breaking space.
    QVERIFY(W().DHTMLEdit->Run("document.querySelector('#d').innerHTML.indexOf('&nbsp;') < 0").toBool());
  }

  // A file chosen below the page's folder is written as the relative path images/new.png.
  // ChooseFile fills the alt from the file name and the size from the 40 by 20 picture.
  void insertImageFromThePagesFolderIsRelative() {
    OpenPage();
    Select("a", "");
    const QString picture = QFileInfo(path_).absolutePath() + "/images/new.png";
    OnNextModal([picture](QWidget *m) {
      auto *dialog = qobject_cast<TfrmImage *>(m);
      QVERIFY(dialog);
      dialog->ChooseFile(picture);
      QCOMPARE(dialog->edtAlt->text(), QString("new.png"));
      QCOMPARE(dialog->edtWidth->value(), 40);
      QCOMPARE(dialog->edtHeight->value(), 20);
      dialog->chkSpecifySize->setChecked(true);
      dialog->chkKeepAspect->setChecked(true);
      dialog->edtWidth->setFocus();
      dialog->edtWidth->setValue(80);
      // With keep aspect on, width 80 gives height 20 * 80 / 40 = 40.
      QCOMPARE(dialog->edtHeight->value(), 40);
      Press(dialog, QDialogButtonBox::Ok);
    });
    Trigger("InsertImage");
    QCOMPARE(SaveAndRead(), QString(kPage).replace("gamma</p>", "gamma<img src=\"images/new.png\" width=\"80\" height=\"40\" alt=\"new.png\"></p>"));
  }

  // The title's < and & are escaped in the file but shown raw in the caption. Colours the page
  // lacks have no value, and only the colour that was set, vlink, is written.
  void pagePropertiesWriteOnlyWhatWasSet() {
    OpenPage();
    OnNextModal([](QWidget *m) {
      auto *dialog = qobject_cast<TfrmPageProp *>(m);
      QVERIFY(dialog);
      QCOMPARE(dialog->edtTitle->text(), QString("Shop page"));
      QVERIFY(!dialog->cbBgColor->Color().has_value()); // the page has no colours: nothing shown as black
      dialog->edtTitle->setText("New <title> & more");
      dialog->cbVLinkColor->SetColor(QColor(0x80, 0x00, 0x80));
      Press(dialog, QDialogButtonBox::Ok);
    });
    Trigger("Properties");
    QCOMPARE(W().windowTitle(), QString("Kelvo HTML Editor [New <title> & more]"));
    QCOMPARE(SaveAndRead(), QString(kPage)
                                .replace("<title>Shop page</title>", "<title>New &lt;title&gt; &amp; more</title>")
                                .replace("<body>", "<body vlink=\"800080\">"));
    // Colours the page has are shown and written back.
    OnNextModal([](QWidget *m) {
      auto *dialog = qobject_cast<TfrmPageProp *>(m);
      QVERIFY(dialog);
      QCOMPARE(dialog->cbVLinkColor->Color().value(), QColor(0x80, 0x00, 0x80));
      QVERIFY(!dialog->cbLinkColor->Color().has_value());
      Press(dialog, QDialogButtonBox::Ok);
    });
    Trigger("Properties");
    QVERIFY(SaveAndRead().contains("<body vlink=\"800080\">"));
  }

  void insertRawHtml() {
    OpenPage();
    Select("a", "");
    OnNextModal([](QWidget *m) {
      auto *dialog = qobject_cast<TfrmInsertHTML *>(m);
      QVERIFY(dialog);
      // The dialog opens with this sample markup. The appended span holds a template tag that must
      // come out as a tag.
      QCOMPARE(dialog->mmoHTML->toPlainText(), QString("<B> Here's some <I>HTML</I> text</B>"));
      dialog->mmoHTML->appendPlainText("<span><#Price></span>");
      Press(dialog, QDialogButtonBox::Ok);
    });
    Trigger("InsertHTML");
    const QString saved = SaveAndRead();
    QVERIFY2(saved.contains("Alpha beta gamma<b>Here's some <i>HTML</i> text</b>"), qPrintable(saved.toUtf8().toPercentEncoding(" <>/=\"'\r\n#")));
    // The engine drops the plain span; the tag typed in the markup is written as a tag.
    QVERIFY2(saved.contains("text</b>\r\n<#Price></p>"), qPrintable(saved.toUtf8().toPercentEncoding(" <>/=\"'#")));
  }

  // The source view shows the file with CR removed and starts clean. A typed character makes it
  // dirty. Saving writes its text exactly, with LF line ends, and loads it into the editable
  // document again. The preview view has Undo off.
  void sourceViewEditsCountAndSaveExactly() {
    OpenPage();
    W().SetView(TfrmMain::vwHTML);
    QCOMPARE(W().mmoHTML->toPlainText(), QString(kPage).remove('\r'));
    QVERIFY(!W().IsDirty());
    // Commands that work on the document only are off here; the text commands stay.
    QVERIFY(!W().actions.value("Bold")->isEnabled());
    QVERIFY(!W().actions.value("InsertTable")->isEnabled());
    QVERIFY(W().actions.value("Undo")->isEnabled());
    QVERIFY(W().actions.value("Paste")->isEnabled());
    QTest::keyClicks(W().mmoHTML, "X");
    QVERIFY(W().IsDirty());
    QString text = W().mmoHTML->toPlainText();
    text.replace("Alpha", "<b>Omega</b>");
    W().mmoHTML->setPlainText(text);
    W().mmoHTML->document()->setModified(true);
    QVERIFY(W().SavePage());
    QCOMPARE(ReadText(path_), text);
    QTRY_VERIFY_WITH_TIMEOUT(W().DocumentReady(), 30000);
    QVERIFY(W().DHTMLEdit->Serialize().contains("<b>Omega</b>"));
    W().SetView(TfrmMain::vwPreview);
    QVERIFY(!W().actions.value("Undo")->isEnabled());
  }

  // An edit made in the edit view shows in the source view, and the page stays dirty across the
  // switch.
  void editsCarryAcrossViews() {
    OpenPage();
    Select("a", "beta");
    Trigger("Italic");
    W().SetView(TfrmMain::vwHTML);
    QVERIFY(W().mmoHTML->toPlainText().contains("Alpha <i>beta</i> gamma"));
    QVERIFY(W().IsDirty());
    W().SetView(TfrmMain::vwEdit);
    QCOMPARE(SaveAndRead(), QString(kPage).replace("Alpha beta gamma", "Alpha <i>beta</i> gamma"));
  }

  void failedSaveShowsItsErrorAndKeepsTheChanges() {
    OpenPage();
    Select("a", "beta");
    Trigger("Bold");
    // Removing the page's folder makes the save fail. The message must name the file, and the
    // edits must stay dirty.
    QDir(QFileInfo(path_).absolutePath()).removeRecursively();
    QString shown;
    OnNextModal([&](QWidget *m) {
      shown = static_cast<QMessageBox *>(m)->text();
      static_cast<QMessageBox *>(m)->accept();
    });
    QVERIFY(!W().SavePage());
    QVERIFY2(shown.contains("page.htm"), qPrintable(shown));
    QVERIFY(W().IsDirty());
  }

  void askingToSave() {
    OpenPage();
    Select("a", "beta");
    Trigger("Bold");
    // Cancel at the save question keeps the current page. Yes saves it and then starts a new,
    // untitled page.
    OnNextModal([](QWidget *m) {
      QCOMPARE(static_cast<QMessageBox *>(m)->text(), QString("Would you like to save changes?"));
      static_cast<QMessageBox *>(m)->button(QMessageBox::Cancel)->click();
    });
    Trigger("New");
    QCOMPARE(W().Document().Path(), QFileInfo(path_).absoluteFilePath()); // cancelled: the page stays
    OnNextModal([](QWidget *m) { static_cast<QMessageBox *>(m)->button(QMessageBox::Yes)->click(); });
    Trigger("New");
    QVERIFY(ReadText(path_).contains("<b>beta</b>"));
    QVERIFY(W().Document().Path().isEmpty());
    QCOMPARE(W().windowTitle(), QString("Kelvo HTML Editor [Untitled]"));
  }

  // A new page has no path, so Save asks for one in a file dialog titled "Save HTML Page". The
  // typed template tag is saved as a tag, inside the whole html, head and body frame with a
  // closing CRLF.
  void newPageIsSavedAsAWholePage() {
    window_ = std::make_unique<TfrmMain>();
    window_->show();
    QVERIFY(window_->OpenFromCommandLine({"KelvoHTML"}));
    QTRY_VERIFY_WITH_TIMEOUT(W().DocumentReady(), 30000);
    QVERIFY(W().DHTMLEdit->Run("(() => { const r = document.createRange(); r.selectNodeContents(document.body);"
                               " r.collapse(false); const s = document.getSelection(); s.removeAllRanges(); s.addRange(r);"
                               " return true; })()").toBool());
    QVERIFY(W().DHTMLEdit->ExecCommand("insertText", "Hello <#ProductName>"));
    const QString target = kelvo::test::MakeTempFolder("new") + "/fresh.htm";
    OnNextModal([target](QWidget *m) {
      auto *dialog = qobject_cast<QFileDialog *>(m);
      QVERIFY(dialog);
      QCOMPARE(dialog->windowTitle(), QString("Save HTML Page"));
      // The name field of the file dialog is found by its object name, and the dialog is accepted
      // through invokeMethod.
      auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
      QVERIFY(name);
      name->setText(target);
      QMetaObject::invokeMethod(dialog, "accept");
    });
    Trigger("Save");
    QCOMPARE(W().Document().Path(), target);
    QCOMPARE(ReadText(target), QString("<html><head></head><body>Hello <#ProductName></body></html>\r\n"));
    // The caption and base folder follow the new path once the saved page has loaded again.
    QTRY_COMPARE_WITH_TIMEOUT(W().windowTitle(), QString("Kelvo HTML Editor [No Title]"), 30000);
    QCOMPARE(W().BaseFolder(), QFileInfo(target).absolutePath() + "/");
  }

  void previewInBrowserOpensTheSavedFile() {
    OpenPage();
    QStringList opened;
    // OpenDocument is replaced so the test only records the path asked for and no browser starts.
    // It must be the page file's absolute path.
    W().OpenDocument = [&](const QString &p) {
      opened << p;
      return true;
    };
    Trigger("PreviewInBrowser");
    QCOMPARE(opened, QStringList{QFileInfo(path_).absoluteFilePath()});
  }

  void pageThatCannotRoundTripOpensInTheSourceViewOnly() {
    // Text containing "kelvo-tag" cannot round trip, so the page opens in the source view only,
    // with the edit tab disabled and a label saying so.
    OpenPage("<html><body><p id=a>uses kelvo-tag text</p></body></html>", false);
    QCOMPARE(W().CurrentView(), TfrmMain::vwHTML);
    QVERIFY(!W().pgcViews->isTabEnabled(TfrmMain::vwEdit));
    QVERIFY(W().lblSourceOnly->isVisible());
    QVERIFY(W().lblSourceOnly->text().contains("HTML view only"));
    // A tag the engine drops (inside an end tag): found once the engine has the page.
    OpenPage("<html><body><p id=a>One</p <#Lost>><p><#Kept></p></body></html>", false);
    QTRY_VERIFY_WITH_TIMEOUT(W().lblSourceOnly->isVisible(), 30000);
    QVERIFY(W().lblSourceOnly->text().contains("<#Lost>"));
    QCOMPARE(W().CurrentView(), TfrmMain::vwHTML);
    QCOMPARE(W().mmoHTML->toPlainText(), QString("<html><body><p id=a>One</p <#Lost>><p><#Kept></p></body></html>"));
  }

  void showBordersAndDetails() {
    OpenPage();
    // Three style sheets are adopted into the document at first. ShowBorders and ShowDetails each
    // remove one when unchecked, and neither makes the page dirty.
    QCOMPARE(W().DHTMLEdit->Run("document.adoptedStyleSheets.length").toInt(), 3);
    W().actions.value("ShowBorders")->setChecked(false);
    QCOMPARE(W().DHTMLEdit->Run("document.adoptedStyleSheets.length").toInt(), 2);
    W().actions.value("ShowDetails")->setChecked(false);
    QCOMPARE(W().DHTMLEdit->Run("document.adoptedStyleSheets.length").toInt(), 1);
    QVERIFY(!W().IsDirty());
  }

  void positionCommandsDiffer() {
    OpenPage();
    Select("b", "Second");
    // BringForward raises z-index by one from none to 1, then to 2. AboveText leaves 2 as it is,
    // BelowText sets -1, and MakeAbsolute sets position absolute.
    Trigger("BringForward");
    QCOMPARE(W().DHTMLEdit->Run("document.getElementById('b').style.zIndex").toString(), QString("1"));
    Trigger("BringForward");
    QCOMPARE(W().DHTMLEdit->Run("document.getElementById('b').style.zIndex").toString(), QString("2"));
    Trigger("AboveText");
    QCOMPARE(W().DHTMLEdit->Run("document.getElementById('b').style.zIndex").toString(), QString("2"));
    Trigger("BelowText");
    QCOMPARE(W().DHTMLEdit->Run("document.getElementById('b').style.zIndex").toString(), QString("-1"));
    Trigger("MakeAbsolute");
    QCOMPARE(W().DHTMLEdit->Run("document.getElementById('b').style.position").toString(), QString("absolute"));
  }

  void statusShowsTheTagAtTheSelection() {
    OpenPage();
    Select("a", "beta");
    // The status shows an uppercase tag name for the paragraph around the text selection, and the
    // full tag markup when the image is selected.
    QTRY_COMPARE_WITH_TIMEOUT(W().lblStatus->text(), QString("<P>"), 5000);
    QVERIFY(W().DHTMLEdit->Run("(() => { const img = document.querySelector('img'); const r = document.createRange();"
                               " r.selectNode(img); const s = document.getSelection(); s.removeAllRanges(); s.addRange(r);"
                               " kelvo.notify(); return true; })()").toBool());
    QTRY_COMPARE_WITH_TIMEOUT(W().lblStatus->text(), QString("<img src=\"pic.png\" width=\"50%\" height=\"20\" alt=\"Picture\">"), 5000);
  }

  void aboutShowsTheVersionAndWarnsWhenTheBrowserFails() {
    TfrmAbout about;
    QCOMPARE(about.windowTitle(), QString("About"));
    QCOMPARE(about.lblVersion->text(), QCoreApplication::applicationVersion());
    QUrl asked;
    about.OpenUrl = [&](const QUrl &u) {
      asked = u;
      return false;
    };
    QString shown;
    OnNextModal([&](QWidget *m) {
      shown = static_cast<QMessageBox *>(m)->text();
      static_cast<QMessageBox *>(m)->accept();
    });
    about.OpenLink();
    QCOMPARE(asked, QUrl("http://" + about.lblLink->text()));
    QCOMPARE(shown, QString("An error occurred while trying to execute your Internet Browser."));
  }
};

int main(int argc, char **argv) {
  // Prepares the test environment before the QApplication is created. The version is set because
  // the About box is compared against applicationVersion.
  kelvo::test::PrepareTestEnvironment();
  QApplication app(argc, argv);
  QApplication::setApplicationVersion("4.2.0");
  WindowTest tc;
  return QTest::qExec(&tc, argc, argv);
}
#include "WindowTest.moc"
