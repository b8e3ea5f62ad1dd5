// The TallyBrisk program's commands without a window, run as a separate process.
#include "TTallyshop_2.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {

struct ProgramRun {
  int code;
  QString out, err;
};

// Starts the built program from the test binary folder and waits up to 60 seconds for it to end. A
// timeout fails the calling test, but the result is still built from whatever exit code and output
// the process has at that point. The environment defaults to the test's own, so callers that
// change it pass an edited copy.
ProgramRun tallyBrisk(const QStringList &args, const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment()) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(kelvo::test::BinDir() + "/TallyBrisk", args);
  EXPECT_TRUE(p.waitForFinished(60000));
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

TEST(HeadlessCommands, HelpListsTheCommands) {
  const ProgramRun r = tallyBrisk({"--help"});
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(r.out.contains("--new-catalogue FOLDER NAME [--language LCID]"));
}

TEST(HeadlessCommands, NewCatalogueMakesAReadableCatalogue) {
  const QString folder = kelvo::test::MakeTempFolder("door") + "/x";
  // The subfolder "x" of a fresh temporary folder does not exist yet, so a success also shows that
  // the command creates the catalogue folder itself.
  const ProgramRun r = tallyBrisk({"--new-catalogue", folder, "Shop", "--language", "3081"});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  const QString file = folder + "/Shop.tally";
  // The command's only output, apart from surrounding whitespace, is the path of the catalogue
  // file it made.
  EXPECT_EQ(r.out.trimmed(), file);
  TTallyshop_2 store;
  QString error;
  // Loading the file with the store class proves the written catalogue can be read, and that the
  // language option was stored in it.
  ASSERT_TRUE(store.LoadSettings(file, &error)) << error.toStdString();
  EXPECT_EQ(store.Language(), 3081);
  EXPECT_EQ(QDir(folder + "/wwwDB").entryList(QDir::Files).size(), 11);
  EXPECT_TRUE(QFileInfo::exists(folder + "/content.htm"));
  EXPECT_TRUE(QFileInfo::exists(folder + "/about.htm"));
}

TEST(HeadlessCommands, BadArgumentsFailWithAMessage) {
  // Each case is wrong in exactly one way: no folder and name, no name, a language number the
  // program refuses, or an unknown command.
  const QStringList cases[] = {{"--new-catalogue"},
                               {"--new-catalogue", "/tmp/only-folder"},
                               {"--new-catalogue", "/tmp/f", "Shop", "--language", "12345"},
                               {"--no-such-command"}};
  for (const QStringList &args : cases) {
    const ProgramRun r = tallyBrisk(args);
    EXPECT_NE(r.code, 0) << args.join(' ').toStdString();
    EXPECT_FALSE(r.err.trimmed().isEmpty()) << args.join(' ').toStdString();
  }
}

TEST(HeadlessCommands, StandardOptionsAndMistakes) {
  struct Case {
    QStringList args;
    int code;
    const char *out; // expected in standard output ("" = nothing)
    const char *err; // expected in standard error ("" = nothing)
  };
  // Unknown options must exit with code 2 and write nothing to standard output; the version text
  // is joined at compile time from the build's version macro.
  const Case cases[] = {
      {{"--version"}, 0, "TallyBrisk " KELVO_TEST_VERSION, ""},
      {{"--help"}, 0, "--generate CATALOGUE.tally", ""},
      {{"-h"}, 0, "--new-catalogue FOLDER NAME", ""},
      {{"--no-such-option"}, 2, "", "Unknown command --no-such-option"},
      {{"-x"}, 2, "", "Unknown command -x"},
  };
  for (const Case &c : cases) {
    const ProgramRun r = tallyBrisk(c.args);
    const std::string what = c.args.join(' ').toStdString();
    EXPECT_EQ(r.code, c.code) << what;
    // An empty expected string means the stream must be completely empty, not merely lacking some
    // text.
    if (*c.out) EXPECT_TRUE(r.out.contains(c.out)) << what << ": " << r.out.toStdString();
    else EXPECT_TRUE(r.out.isEmpty()) << what << ": " << r.out.toStdString();
    if (*c.err) EXPECT_TRUE(r.err.contains(c.err)) << what << ": " << r.err.toStdString();
    else EXPECT_TRUE(r.err.isEmpty()) << what << ": " << r.err.toStdString();
  }
}

TEST(HeadlessCommands, WithoutADisplayTheWindowSaysHowToRunHeadless) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Without these variables Qt has neither an X11 nor a Wayland display, and no platform is
  // forced, so the window cannot open.
  for (const char *var : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(var);
  // With no arguments the program would open its window; here it must exit with 1 and name the
  // headless command instead.
  const ProgramRun r = tallyBrisk({}, env);
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(r.err.contains("needs a display")) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("--generate CATALOGUE.tally")) << r.err.toStdString();
  // With a catalogue named, too: nothing is opened.
  EXPECT_EQ(tallyBrisk({"/tmp/none.tally"}, env).code, 1);
}

TEST(HeadlessCommands, ACatalogueKilledWhileBeingCreatedCanBeCreatedAgain) {
  // The creation is killed at several moments; each time the same command afterwards makes a catalogue
  // that opens and generates.
  for (int delay = 0; delay <= 600; delay += 50) {
    SCOPED_TRACE(delay);
    const QString folder = kelvo::test::MakeTempFolder("killed") + "/shop";
    QProcess p;
    // Started directly rather than through the helper, so that it can be killed while it is still
    // running.
    p.start(kelvo::test::BinDir() + "/TallyBrisk", {"--new-catalogue", folder, "Shop"});
    ASSERT_TRUE(p.waitForStarted(10000));
    // The delays run from 0 to 600 ms in 50 ms steps, which is 13 runs, each killing the creation
    // at a different point.
    QThread::msleep(delay);
    p.kill();
    p.waitForFinished(10000);
    // A normal exit means the command ended before the kill arrived.
    if (p.exitStatus() == QProcess::NormalExit) {
      // Finished before the kill: a whole catalogue.
      EXPECT_EQ(p.exitCode(), 0);
    } else if (!QFileInfo::exists(folder + "/wwwDB/creating.tmp") && QFileInfo::exists(folder + "/Shop.tally")) {
      // Killed after the catalogue was complete: it is kept, and never made over.
      EXPECT_EQ(tallyBrisk({"--new-catalogue", folder, "Shop"}).code, 1);
    } else {
      // Here the marker is still present or there is no catalogue file, so the creation was
      // unfinished and running the same command again must succeed.
      const ProgramRun again = tallyBrisk({"--new-catalogue", folder, "Shop"});
      EXPECT_EQ(again.code, 0) << again.err.toStdString();
    }
    // Whichever branch ran, the folder must now hold a complete catalogue: it loads, the marker is
    // gone, and there are eleven table files in either letter case.
    TTallyshop_2 store;
    EXPECT_TRUE(store.LoadSettings(folder + "/Shop.tally"));
    EXPECT_FALSE(QFileInfo::exists(folder + "/wwwDB/creating.tmp"));
    EXPECT_EQ(QDir(folder + "/wwwDB").entryList({"*.db", "*.DB"}, QDir::Files).size(), 11);
  }
}

} // namespace

