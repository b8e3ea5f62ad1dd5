// Pages through the real editable browser document: opened, edited a little and written back, only the edit
// differs; template tags in every position survive.
#include "PageFixtures.h"
#include "TDHTMLEdit.h"
#include "TPageCharset.h"
#include "TPageDocument.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

using namespace kelvo::pageeditor;

// Where two texts first differ, for failure messages.
static QByteArray FirstDifference(const QString &actual, const QString &expected) {
  qsizetype i = 0;
  while (i < actual.size() && i < expected.size() && actual[i] == expected[i]) ++i;
  const qsizetype from = std::max<qsizetype>(0, i - 60);
  auto show = [&](const QString &s) { return s.mid(from, 160).replace("\n", "\\n").replace("\r", "\\r"); };
  return ("at " + QString::number(i) + "\nactual:   " + show(actual) + "\nexpected: " + show(expected))
      .toUtf8();
}
#define COMPARE_TEXT(actual, expected)                                                                         \
  do {                                                                                                         \
    const QString a_ = (actual), e_ = (expected);                                                              \
    QVERIFY2(a_ == e_, FirstDifference(a_, e_).constData());                                                   \
  } while (0)

class RoundTripTest : public QObject {
  Q_OBJECT

  // Loads the document into the editor and hands the engine's text back to it.
  bool Open(TDHTMLEdit &edit, TPageDocument &doc) {
    QSignalSpy spy(&edit, &TDHTMLEdit::DocumentComplete);
    edit.LoadHtml(doc.WysiwygText(), doc.BaseFolder());
    if (!spy.wait(30000) || !edit.IsReady()) return false;
    doc.SetLoadedSerialization(edit.Serialize());
    return true;
  }

  // A word of the page's visible text that occurs once in the whole page, or an empty text.
  QString UniqueWord(TDHTMLEdit &edit, const QString &source) {
    const QStringList words = edit
                                  .Run("(() => { const w = []; const it = document.createTreeWalker(document.body || document,"
                                       " NodeFilter.SHOW_TEXT); let n; while ((n = it.nextNode())) {"
                                       " if (n.parentNode.closest('kelvo-tag,script,style,title,option')) continue;"
                                       " for (const m of n.data.matchAll(/[A-Za-z]{4,}/g)) w.push(m[0]); } return w; })()")
                                  .toStringList();
    for (const QString &w : words) {
      const QRegularExpression re("(?<![A-Za-z])" + w + "(?![A-Za-z])");
      if (source.count(re) == 1) return w;
    }
    return {};
  }

private slots:
  void tableEditsUndone_data() {
    QTest::addColumn<QString>("path");
    for (const QString &p : kelvo::test::RoundTripPages())
      QTest::newRow(qPrintable(QFileInfo(p).dir().dirName() + "/" + QFileInfo(p).fileName())) << p;
  }

  // Every table command, then undone step by step: the document is the very one loaded, tags and all;
  // redone: the edited one again.
  void tableEditsUndone() {
    QFETCH(QString, path);
    TPageDocument doc;
    QString error;
    QVERIFY2(doc.Load(path, &error), qPrintable(error));
    TDHTMLEdit view(true);
    view.resize(800, 600);
    QVERIFY(Open(view, doc));
    const QString loaded = view.Serialize();
    // The caret in the page's first cell.
    if (!view.Run("(() => { const c = document.querySelector('td'); if (!c) return false; const r = document.createRange();"
                  " r.selectNodeContents(c); r.collapse(true); const s = document.getSelection(); s.removeAllRanges();"
                  " s.addRange(r); return true; })()")
             .toBool())
      QSKIP("the page has no table to edit");
    const QStringList ops{"insertRow", "insertCol", "insertCell", "mergeCells", "splitCell", "mergeCells", "deleteRow", "deleteCell"};
    int done = 0;
    for (const QString &op : ops) {
      const QString before = view.Serialize();
      if (!view.Call("table", {op}).toBool()) continue;
      if (view.Serialize() != before) ++done;
    }
    QVERIFY(done >= 5);
    const QString edited = view.Serialize();
    QVERIFY(edited != loaded);
    for (int i = 0; i < done; ++i) QVERIFY(view.ExecCommand("undo"));
    COMPARE_TEXT(view.Serialize(), loaded);
    QVERIFY(!view.ExecCommand("undo"));
    COMPARE_TEXT(doc.EditedSource(view.Serialize()), doc.Source());
    for (int i = 0; i < done; ++i) QVERIFY(view.ExecCommand("redo"));
    COMPARE_TEXT(view.Serialize(), edited);
    QVERIFY(!view.ExecCommand("redo"));
  }

  void pages_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("edit");
    for (const QString &p : kelvo::test::RoundTripPages())
      for (const char *edit : {"after a word", "before a tag"})
        QTest::newRow(qPrintable(QFileInfo(p).dir().dirName() + "/" + QFileInfo(p).fileName() + " " + edit)) << p << edit;
  }

  void pages() {
    QFETCH(QString, path);
    QFETCH(QString, edit);
    TPageDocument doc;
    QString error;
    QVERIFY2(doc.Load(path, &error), qPrintable(error));
    TDHTMLEdit view(true);
    view.resize(800, 600);
    QVERIFY(Open(view, doc));
    QVERIFY2(doc.WysiwygBlockReason().isEmpty(), qPrintable(doc.WysiwygBlockReason()));

    // Untouched: written back exactly.
    QCOMPARE(doc.EditedSource(view.Serialize()), doc.Source());
    QVERIFY(!view.IsDirty());

    // A small edit: text typed after a word of the page, or before a template tag shown in the text.
    QString expected = doc.Source();
    QString placeCaret;
    if (edit == "after a word") {
      const QString word = UniqueWord(view, doc.Source());
      if (word.isEmpty()) QSKIP("the page has no word of its own");
      placeCaret = QStringLiteral(
                       "(() => { const it = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT); let n;"
                       " while ((n = it.nextNode())) { const m = n.data.search(/(?<![A-Za-z])%1(?![A-Za-z])/); if (m >= 0) {"
                       " const r = document.createRange(); r.setStart(n, m + %2); r.collapse(true);"
                       " const s = document.getSelection(); s.removeAllRanges(); s.addRange(r); return true; } } return false; })()")
                       .arg(word)
                       .arg(word.size());
      expected.replace(QRegularExpression("(?<![A-Za-z])" + word + "(?![A-Za-z])"), word + " EDITED");
    } else {
      const TProtectedPage &p = doc.Protected();
      int n = 0;
      while (n < p.markers.size() && !p.markers.at(n).startsWith("<kelvo-tag")) ++n;
      if (n == p.markers.size()) QSKIP("the page has no template tag in its text");
      const qsizetype at = TTemplateTags::Restore(p.text.left(p.text.indexOf(p.markers.at(n))), p.tags).size();
      expected.insert(at, " EDITED");
      // Written into the document right before the tag's marker.
      QVERIFY(view.Run(QStringLiteral("(() => { const t = document.querySelector('kelvo-tag[data-n=\"%1\"]'); if (!t) return false;"
                                      " t.before(document.createTextNode(' EDITED')); return true; })()")
                           .arg(n))
                  .toBool());
    }
    if (!placeCaret.isEmpty()) {
      QVERIFY(view.Run(placeCaret).toBool());
      QVERIFY(view.ExecCommand("insertText", " EDITED"));
      QVERIFY(view.IsDirty());
    }
    const QString edited = doc.EditedSource(view.Serialize());
    COMPARE_TEXT(edited, expected);

    // Saved in its own character set: the bytes differ from the file only by the edit.
    const QString copy = kelvo::test::CopyToTempFolder(path);
    QVERIFY2(doc.Save(copy, edited, &error), qPrintable(error));
    QByteArray expectedBytes;
    QVERIFY(EncodeText(expected, doc.Charset(), &expectedBytes));
    QCOMPARE(kelvo::test::ReadBytes(copy), expectedBytes);
    const QByteArray original = kelvo::test::ReadBytes(path);
    const QByteArray saved = kelvo::test::ReadBytes(copy);
    QCOMPARE(saved.size(), original.size() + 7);
    qsizetype head = 0;
    while (head < original.size() && original[head] == saved[head]) ++head;
    QCOMPARE(saved.mid(head + 7), original.mid(head));
  }

  void templateTagsStayInTheirPlacesInTheEngine() {
    TPageDocument doc;
    QString error;
    QVERIFY(doc.Load(kelvo::test::PageFixture("tags-utf8.htm"), &error));
    TDHTMLEdit edit(true);
    QVERIFY(Open(edit, doc));
    // The tag inside <body ...> is an attribute of body; the ones between rows are inside the table; the tag
    // in the paragraph shows as text that cannot be edited.
    QVERIFY(edit.Run("document.body.attributes.length > 0 && Array.from(document.body.attributes).some(a => a.name.startsWith('data-kelvo-tag-'))").toBool());
    QCOMPARE(edit.Run("Array.from(document.querySelector('table').childNodes).concat(Array.from(document.querySelector('tbody').childNodes)).filter(n => n.nodeType === 8).length").toInt(), 2);
    QCOMPARE(edit.Run("document.querySelector('p kelvo-tag').textContent").toString(), QString("<#ProductName>"));
    QCOMPARE(edit.Run("document.querySelector('p kelvo-tag').isContentEditable").toBool(), false);
    QCOMPARE(edit.Run("document.body.isContentEditable").toBool(), true);
    // The page's own script did not run and nothing of the editor is written into the page.
    QVERIFY(!edit.Serialize().contains("kelvo.") );
    // Deleting a tag is an edit like any other: the tag goes, the rest stays.
    QVERIFY(edit.Run("(() => { const t = document.querySelector('h1 kelvo-tag'); const r = document.createRange();"
                     " r.selectNode(t); const s = document.getSelection(); s.removeAllRanges(); s.addRange(r); return true; })()").toBool());
    QVERIFY(edit.ExecCommand("delete"));
    QString expected = doc.Source();
    // The engine keeps an emptied block open with a line break.
    expected.replace("<H1 align=center><#CategoryName></H1>", "<H1 align=center><br></H1>");
    COMPARE_TEXT(doc.EditedSource(edit.Serialize()), expected);
  }

  void escapedTextStaysEscapedAndTypedTagsBecomeTags() {
    TPageDocument doc;
    QString error;
    QVERIFY(doc.Load(kelvo::test::PageFixture("escaped.htm"), &error));
    TDHTMLEdit edit(true);
    QVERIFY(Open(edit, doc));
    QVERIFY(edit.Run("(() => { const p = document.querySelectorAll('p')[1]; const r = document.createRange();"
                     " r.selectNodeContents(p); r.collapse(false); const s = document.getSelection(); s.removeAllRanges();"
                     " s.addRange(r); return true; })()").toBool());
    QVERIFY(edit.ExecCommand("insertText", " <#ProductName> & <i>"));
    QCOMPARE(doc.EditedSource(edit.Serialize()),
             QString("<html><body><p>Use &lt;b&gt; for bold and <#Tag>.</p><p>Second <#ProductName> &amp; &lt;i&gt;</p></body></html>\n"));
  }
};

KELVO_QTEST_MAIN(RoundTripTest)
#include "RoundTripTest.moc"
