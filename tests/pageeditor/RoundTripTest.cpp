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

// What each page offers the edits below, read from its text so that every row of the data runs (a row that
// a page cannot serve is left out of the data, not skipped): a table cell, a word of its own in the visible
// text, a template tag shown in the text.
struct PageOffers {
  bool cell = false;
  QString word;
  bool tagInText = false;
};

static PageOffers Offers(const QString &path) {
  PageOffers offers;
  TPageDocument doc;
  QString error;
  if (!doc.Load(path, &error)) return offers;
  const QString source = doc.Source();
  QString visible = doc.WysiwygText();
  // The text the engine shows: no comments, scripts, styles, title, list choices, tags or entities.
  for (const char *pattern : {"<!--.*?-->", "<(script|style|title|option)\\b.*?</\\1\\s*>", "<kelvo-tag\\b.*?</kelvo-tag>",
                              "<[^>]*>", "&[#A-Za-z0-9]+;"})
    visible.replace(QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption |
                                                    QRegularExpression::DotMatchesEverythingOption),
                    QStringLiteral(" "));
  QRegularExpressionMatchIterator words = QRegularExpression("[A-Za-z]{4,}").globalMatch(visible);
  while (words.hasNext() && offers.word.isEmpty()) {
    const QString w = words.next().captured();
    if (source.count(QRegularExpression("(?<![A-Za-z])" + w + "(?![A-Za-z])")) == 1) offers.word = w;
  }
  QString withoutComments = doc.WysiwygText();
  withoutComments.remove(QRegularExpression("<!--.*?-->|<script\\b.*?</script\\s*>",
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption));
  offers.cell = withoutComments.contains(QRegularExpression("<td\\b", QRegularExpression::CaseInsensitiveOption));
  for (const QString &marker : doc.Protected().markers)
    if (marker.startsWith("<kelvo-tag")) offers.tagInText = true;
  return offers;
}

static QString RowName(const QString &path) { return QFileInfo(path).dir().dirName() + "/" + QFileInfo(path).fileName(); }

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

private slots:
  void tableEditsUndone_data() {
    QTest::addColumn<QString>("path");
    for (const QString &p : kelvo::test::RoundTripPages())
      if (Offers(p).cell) QTest::newRow(qPrintable(RowName(p))) << p;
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
      QFAIL("the engine shows no table cell of the page");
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
    QTest::addColumn<QString>("word");
    for (const QString &p : kelvo::test::RoundTripPages()) {
      const PageOffers offers = Offers(p);
      if (!offers.word.isEmpty()) QTest::newRow(qPrintable(RowName(p) + " after a word")) << p << "after a word" << offers.word;
      if (offers.tagInText) QTest::newRow(qPrintable(RowName(p) + " before a tag")) << p << "before a tag" << QString();
    }
  }

  void pages() {
    QFETCH(QString, path);
    QFETCH(QString, edit);
    QFETCH(QString, word);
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
      QVERIFY2(n < p.markers.size(), "the page has no template tag in its text");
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
