// The TallyBrisk program's commands without a window, run as a separate process.
#include "TTallyshop_2.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct ProgramRun {
  int code;
  QString out, err;
};

ProgramRun tallyBrisk(const QStringList &args) {
  QProcess p;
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
  const ProgramRun r = tallyBrisk({"--new-catalogue", folder, "Shop", "--language", "3081"});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  const QString file = folder + "/Shop.tally";
  EXPECT_EQ(r.out.trimmed(), file);
  TTallyshop_2 store;
  QString error;
  ASSERT_TRUE(store.LoadSettings(file, &error)) << error.toStdString();
  EXPECT_EQ(store.Language(), 3081);
  EXPECT_EQ(QDir(folder + "/wwwDB").entryList(QDir::Files).size(), 11);
  EXPECT_TRUE(QFileInfo::exists(folder + "/content.htm"));
  EXPECT_TRUE(QFileInfo::exists(folder + "/about.htm"));
}

TEST(HeadlessCommands, BadArgumentsFailWithAMessage) {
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

} // namespace
