// The hand-off to the external HTML editor, with stand-in editor programs (shell scripts that edit the file
// they are given, then leave a mark beside it): choosing, starting, the clean-ups of what comes back, texts
// handed over in a temporary file, and the editor list kept in the settings store.
#include "RegistryStore.h"
#include "TBrantleSelectHTMLEditor2.h"
#include "TEditorChoice.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QThread>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

QByteArray ReadAll(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString &path, const QByteArray &data) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(data);
}

// A stand-in editor: a shell script run on the page's path as "$1"; it leaves "$1.done" when finished.
QString StandIn(const QString &folder, const QString &name, const QByteArray &body) {
  const QString path = folder + name;
  WriteAll(path, "#!/bin/sh\n" + body + "\ntouch \"$1.done\"\n");
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

// Answers the hand-off's windows from the test: the choice window picks an editor by name, the waiting
// window lets the editor run (up to ten seconds) and then confirms, or closes without confirming.
class TScriptedUi : public THtmlEditorUi {
public:
  QString choose;        // the display name to pick; empty: cancel the choice window
  bool alwaysUse = false;
  bool confirm = true;
  int chosen = 0, waited = 0;
  bool editorFinished = false;
  TEditorWait lastWait;
  QStringList messages;

  bool ChooseEditor(TEditorChoice &choice) override {
    ++chosen;
    for (int i = 0; i < choice.Entries().size(); ++i)
      if (!choose.isEmpty() && choice.Entries()[i].name == choose) {
        choice.SetSelected(i);
        choice.SetAlwaysUse(alwaysUse);
        return true;
      }
    return false;
  }
  bool WaitForEditor(const TEditorWait &wait, const std::function<void()> &startEditor) override {
    ++waited;
    lastWait = wait;
    const qsizetype before = messages.size();
    startEditor();
    const QString mark = wait.filePath + ".done";
    QElapsedTimer timer;
    timer.start();
    // An editor that was not started (its message is shown) leaves no mark to wait for.
    while (messages.size() == before && !QFileInfo::exists(mark) && timer.elapsed() < 10000) QThread::msleep(20);
    editorFinished = QFileInfo::exists(mark);
    QFile::remove(mark);
    return confirm;
  }
  void ShowMessage(kelvo::MessageKind, const QString &text) override { messages << text; }
};

class HandOff : public ::testing::Test {
protected:
  void SetUp() override {
    project = kelvo::test::MakeTempFolder("handoff") + "/";
    tools = kelvo::test::MakeTempFolder("editors") + "/";
    elsewhere = kelvo::test::MakeTempFolder("photos") + "/";
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(qRgb(10, 120, 200));
    picture.save(elsewhere + "tea cup.png", "PNG");
    // Every test keeps its editor settings under a key of its own.
    key = "\\Software\\Kelvo\\TallyBrisk\\HTML Editor " + QString::fromStdString(
                                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void AddEditor(const QString &name, const QString &path) {
    ASSERT_TRUE(WriteRegistryValue(TRegistryRoot::CurrentUser, TEditorChoice::EditorsKey(key), name,
                                   TRegistryValueType::Text, path));
  }
  QString project, tools, elsewhere, key;
  TScriptedUi ui;
};

} // namespace

TEST_F(HandOff, CleansUpAnEditedBig5PageInPlace) {
  // The editor puts a picture from elsewhere on the page, written with forward slashes and "%20".
  AddEditor("Stand-in", StandIn(tools, "stand-in.sh",
                                "sed -i 's|PLACEHOLDER|<IMG src=\"" + QFile::encodeName(elsewhere) +
                                    "tea%20cup.png\">|' \"$1\""));
  const QByteArray teapot("\xAF\xF9\xB3\xFD"); // "茶壺" in BIG5
  const QByteArray page = "<html><head><meta charset=\"big5\"></head>\r\n<body>\r\n<p>" + teapot +
                          " src=here</p>\r\nPLACEHOLDER\r\n</body></html>\r\n";
  const QString path = project + "about.htm";
  WriteAll(path, page);
  TBrantleSelectHTMLEditor2 editor(ui);
  editor.SetRegistryPath(key);
  editor.SetProjectPath(project);
  ui.choose = "Stand-in";
  ASSERT_TRUE(editor.EditFile(path, TBrantleSelectHTMLEditor2::PageCleanups()));
  EXPECT_TRUE(ui.editorFinished);
  EXPECT_EQ(ui.chosen, 1);
  EXPECT_EQ(ui.lastWait.filePath, path);
  EXPECT_TRUE(ui.lastWait.fileSize.endsWith("Kb")) << ui.lastWait.fileSize.toStdString();
  EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join('|').toStdString();
  // Only the attribute value changed; the text, the name's letter case, the BIG5 bytes and CR LF stay.
  QByteArray expected = page;
  expected.replace("PLACEHOLDER", "<IMG src=\"images/tea cup.png\">");
  EXPECT_EQ(ReadAll(path), expected);
  EXPECT_EQ(ReadAll(project + "images/tea cup.png"), ReadAll(elsewhere + "tea cup.png"));
  // The choice was stored.
  EXPECT_EQ(ReadRegistryValue(TRegistryRoot::CurrentUser, key, "SelectedEditorName", TRegistryValueType::Text, "")
                .toString(),
            tools + "stand-in.sh");
}

TEST_F(HandOff, AnUnchangedPageIsNotRewritten) {
  AddEditor("Looker", StandIn(tools, "looker.sh", ": looks only"));
  const QByteArray page = "<html><body>\n<p>Nothing to do</p>\n<img src=\"images/x.png\">\n</body></html>\n";
  const QString path = project + "clean.htm";
  WriteAll(path, page);
  struct stat before {};
  ASSERT_EQ(stat(QFile::encodeName(path).constData(), &before), 0);
  TBrantleSelectHTMLEditor2 editor(ui);
  editor.SetRegistryPath(key);
  editor.SetProjectPath(project);
  ui.choose = "Looker";
  ASSERT_TRUE(editor.EditFile(path, TBrantleSelectHTMLEditor2::PageCleanups()));
  struct stat after {};
  ASSERT_EQ(stat(QFile::encodeName(path).constData(), &after), 0);
  EXPECT_EQ(before.st_ino, after.st_ino);
  EXPECT_EQ(ReadAll(path), page);
}

TEST_F(HandOff, ATextComesBackCleanedAndItsTemporaryFileGoes) {
  // The editor saves a whole page, with escaped bold tags and a picture from elsewhere.
  AddEditor("Writer",
            StandIn(tools, "writer.sh",
                    "printf '%s' '<html><head><title>x</title></head><body>\n  &lt;b&gt;Strong tea&lt;/b&gt; <img src=\"" +
                        QFile::encodeName(elsewhere) + "tea%20cup.png\">\n</body></html>' > \"$1\""));
  TBrantleSelectHTMLEditor2 editor(ui);
  editor.SetRegistryPath(key);
  editor.SetProjectPath(project);
  ui.choose = "Writer";
  ui.alwaysUse = true;
  QString result;
  ASSERT_TRUE(editor.EditText("<p>Tea</p>", TBrantleSelectHTMLEditor2::TextCleanups(), &result));
  EXPECT_EQ(result, "<b>Strong tea</b> <img src=\"images/tea cup.png\">");
  EXPECT_TRUE(ui.lastWait.filePath.startsWith(project + "tmp")) << ui.lastWait.filePath.toStdString();
  EXPECT_FALSE(QFileInfo::exists(ui.lastWait.filePath));
  EXPECT_TRUE(QDir(project).entryList({"tmp*"}, QDir::Files).isEmpty());

  // "Always use" with the editor present: no choice window the next time.
  TBrantleSelectHTMLEditor2 again(ui);
  again.SetRegistryPath(key);
  again.SetProjectPath(project);
  EXPECT_TRUE(again.AlwaysUseSelectedEditor());
  ASSERT_TRUE(again.EditText("<p>Tea</p>", TBrantleSelectHTMLEditor2::TextCleanups(), &result));
  EXPECT_EQ(ui.chosen, 1);
  // The editor gone: the choice window comes again; cancelled, nothing is started.
  QFile::remove(tools + "writer.sh");
  ui.choose.clear();
  EXPECT_FALSE(again.EditText("<p>Tea</p>", TBrantleSelectHTMLEditor2::TextCleanups(), &result));
  EXPECT_EQ(ui.chosen, 2);
  EXPECT_EQ(ui.waited, 2);
  EXPECT_TRUE(result.isEmpty());
}

TEST_F(HandOff, ClosingTheWaitingWindowLeavesTheFileAsTheEditorSavedIt) {
  AddEditor("Writer", StandIn(tools, "writer.sh", "printf '%s' '<img src=\"" + QFile::encodeName(elsewhere) +
                                                      "tea%20cup.png\">' > \"$1\""));
  const QString path = project + "page.htm";
  WriteAll(path, "<p>old</p>");
  TBrantleSelectHTMLEditor2 editor(ui);
  editor.SetRegistryPath(key);
  editor.SetProjectPath(project);
  ui.choose = "Writer";
  ui.confirm = false;
  EXPECT_FALSE(editor.EditFile(path, TBrantleSelectHTMLEditor2::PageCleanups()));
  EXPECT_TRUE(ReadAll(path).contains(QFile::encodeName(elsewhere))) << "no clean-up without the merchant's word";
  EXPECT_FALSE(QFileInfo::exists(project + "images"));
}

TEST_F(HandOff, TheSuitesEditorIsNotStartedOnAFramesetAndFailuresAreReported) {
  // A stand-in under the suite's own editor's name.
  QDir().mkpath(tools + "own");
  AddEditor("Own", StandIn(tools + "own/", "KelvoHTML", ": would edit"));
  const QString frames = project + "frames.htm";
  WriteAll(frames, "<html><FRAMESET cols=\"50%,50%\"></FRAMESET></html>");
  TBrantleSelectHTMLEditor2 editor(ui);
  editor.SetRegistryPath(key);
  ui.choose = "Own";
  ui.confirm = false;
  editor.EditFile(frames, TBrantleSelectHTMLEditor2::PageCleanups());
  EXPECT_EQ(ui.messages, QStringList{"Framesets can not be opened"});
  EXPECT_FALSE(ui.editorFinished);

  // An editor that cannot be started.
  const QString notProgram = tools + "notes.txt";
  WriteAll(notProgram, "just text");
  AddEditor("Broken", notProgram);
  ui.messages.clear();
  ui.choose = "Broken";
  WriteAll(project + "plain.htm", "<p>x</p>");
  editor.EditFile(project + "plain.htm", TBrantleSelectHTMLEditor2::PageCleanups());
  EXPECT_EQ(ui.messages, QStringList{"An error occurred while opening the file"});
}

TEST_F(HandOff, TheEditorListKeepsAddedEditorsInTheStore) {
  AddEditor("Zed", "/usr/bin/zed-editor");
  AddEditor("Alpha", "/opt/alpha/alpha");
  TEditorChoice choice(key, true, "/opt/alpha/alpha");
  const QList<TEditorEntry> added = TEditorChoice::AddedEditors(key);
  ASSERT_EQ(added.size(), 2);
  ASSERT_NE(choice.SelectedEntry(), nullptr);
  EXPECT_EQ(choice.SelectedEntry()->name, "Alpha");
  EXPECT_TRUE(choice.AlwaysUse());
  // The suite's own editor, when built beside the program, comes first.
  if (!TEditorChoice::OwnEditorPath().isEmpty()) {
    EXPECT_EQ(choice.Entries().first().name, "KelvoHTML");
    EXPECT_FALSE(choice.Entries().first().added);
  }
  // The Delete key drops an added editor for this showing only; found editors stay.
  const int alpha = choice.Selected();
  EXPECT_TRUE(choice.DropFromList(alpha));
  EXPECT_EQ(TEditorChoice::AddedEditors(key).size(), 2);
  if (!choice.Entries().isEmpty() && !choice.Entries().first().added) {
    EXPECT_FALSE(choice.DropFromList(0));
  }
  // "Delete editor" removes it from the store; "Add a new editor" stores one.
  for (int i = 0; i < choice.Entries().size(); ++i)
    if (choice.Entries()[i].name == "Zed") choice.SetSelected(i);
  choice.DeleteSelected();
  EXPECT_TRUE(ReadRegistryValue(TRegistryRoot::CurrentUser, TEditorChoice::EditorsKey(key), "Zed",
                                TRegistryValueType::Text, "")
                  .toString()
                  .isEmpty());
  ASSERT_TRUE(choice.AddEditor("Bluefish Local", "/usr/local/bin/bluefish"));
  EXPECT_EQ(choice.SelectedEntry()->name, "Bluefish Local");
  EXPECT_EQ(TEditorChoice::AddedEditors(key).size(), 2);
}
