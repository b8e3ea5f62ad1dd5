// "TallyBrisk --settings", run as a separate program on a catalogue made by "--new-catalogue".
#include "TTallyEncrypt.h"
#include "TTallyshop_2.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Exit code and the UTF-8 decoded standard output and standard error of one run of the program.
struct ProgramRun {
  int code;
  QString out, err;
};

// Starts the program from the build's bin folder and writes any input to its standard input. It
// then closes the write channel, so a run that reads a secret sees end of input instead of
// waiting. A start within 30 s and an end within 60 s are expected, but a timeout only records a
// failure and the run result is still returned.
ProgramRun tallyBrisk(const QStringList &args, const QByteArray &input = {}) {
  QProcess p;
  p.start(kelvo::test::BinDir() + "/TallyBrisk", args);
  EXPECT_TRUE(p.waitForStarted(30000));
  if (!input.isEmpty()) p.write(input);
  p.closeWriteChannel();
  EXPECT_TRUE(p.waitForFinished(60000));
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Returns the whole file, or an empty array when it cannot be opened, so before-and-after
// comparisons still work if the file is missing.
QByteArray bytesOf(const QString &file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SettingsCommand : public ::testing::Test {
protected:
  // Each test has the program itself create a new catalogue named Shop with language 3081 in its
  // own temporary folder. It keeps the path of the Shop.tally file written there.
  void SetUp() override {
    const QString folder = kelvo::test::MakeTempFolder("settings-cmd") + "/shop";
    const ProgramRun r = tallyBrisk({"--new-catalogue", folder, "Shop", "--language", "3081"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    file = folder + "/Shop.tally";
  }
  QString file;
};

TEST_F(SettingsCommand, HelpListsTheCommand) {
  const ProgramRun r = tallyBrisk({"--help"});
  EXPECT_EQ(r.code, 0);
  // The help text must carry the usage line of the settings command exactly.
  EXPECT_TRUE(r.out.contains("--settings CATALOGUE.tally [get PATH... | set PATH=VALUE... | set-secret PATH]"));
}

TEST_F(SettingsCommand, PrintsEverySettingWrittenOrDefault) {
  const ProgramRun r = tallyBrisk({"--settings", file});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  // Empty parts are dropped so that the final newline adds no line.
  const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
  // Written values and defaults are both expected in the listing, including empty values such as
  // the title and host name and the default port 21.
  for (const char *line : {"LeadingPagename=index.htm", "WWWTitle=", "LargeImage.Width=640", "ThumbnailImage.Height=80",
                           "ISP.HostName=", "ISP.Port=21", "ISP.Password=", "ShoppingCart.TitleColor=clNavy",
                           "ThumbnailImage.FileFormat=JPG", "Language=3081"})
    EXPECT_TRUE(lines.contains(line)) << line;
  // A new catalogue has the first theme.
  EXPECT_TRUE(lines.contains("Theme.Name=Ocean")) << r.out.toStdString();
  // Every line is Path=Value, one per setting.
  for (const QString &l : lines) EXPECT_TRUE(l.contains('=')) << l.toStdString();
  // More than 150 lines shows that the listing covers all settings, not only the ones written.
  EXPECT_GT(lines.size(), 150);
}

TEST_F(SettingsCommand, GetPrintsTheNamedSettings) {
  // Paths are matched without regard to case ("largeimage.height") but printed in their stored
  // spelling, in the order asked. An unknown path gives exit code 2 and is named on standard
  // error.
  const ProgramRun r = tallyBrisk({"--settings", file, "get", "largeimage.height", "Theme.TreeLayout.Title"});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_EQ(r.out, "LargeImage.Height=480\nTheme.TreeLayout.Title=Product Catalogue\n");
  const ProgramRun bad = tallyBrisk({"--settings", file, "get", "LargeImage.Depth"});
  EXPECT_EQ(bad.code, 2);
  EXPECT_TRUE(bad.err.contains("LargeImage.Depth"));
}

TEST_F(SettingsCommand, SetNormalisesSavesAndPrintsWhatWasStored) {
  // The title carries a backslash-n, which is stored as a real line break but printed escaped. The
  // page name is lower-cased, and the freight tax is rounded to two decimals, so 7.256 becomes
  // 7.26.
  const ProgramRun r = tallyBrisk({"--settings", file, "set", "LeadingPagename=Welcome.HTML", "WWWTitle=Tea & Co\\nLtd",
                            "Taxation.DomesticFreightTax=7.256", "Theme.Name=Garden"});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_EQ(r.out, "LeadingPagename=welcome.html\nWWWTitle=Tea & Co\\nLtd\nTaxation.DomesticFreightTax=7.26\n"
                   "Theme.Name=Garden\n");
  TTallyshop_2 store;
  ASSERT_TRUE(store.LoadSettings(file));
  EXPECT_EQ(store.LeadingPagename(), "welcome.html");
  EXPECT_EQ(store.WWWTitle(), "Tea & Co\nLtd");
  EXPECT_DOUBLE_EQ(store.Taxation()->DomesticFreightTax(), 7.26);
  EXPECT_EQ(store.Theme()->Name(), "Garden");
  // Choosing a theme by name also brings in that theme's buy button file, and the taxation change
  // marks the taxation server page dirty.
  EXPECT_EQ(store.Theme()->BuyButton()->FileName(), "addtocart.gif");
  EXPECT_TRUE(store.SrvTaxationDirty());

  // A page name with a blank is not an error: the command succeeds and stores the default
  // index.htm.
  const ProgramRun illegal = tallyBrisk({"--settings", file, "set", "LeadingPagename=my page.htm"});
  ASSERT_EQ(illegal.code, 0);
  EXPECT_EQ(illegal.out, "LeadingPagename=index.htm\n");
}

TEST_F(SettingsCommand, AnyRefusedValueRefusesTheWholeCommandAndWritesNothing) {
  const QByteArray before = bytesOf(file);
  // Each case must exit with 2, write a message to standard error, and leave the file unchanged
  // byte for byte, even where a valid WWWTitle comes before the refused value. "x\n" is piped to
  // every run, so the set-secret cases are refused for their path and not for lack of input.
  const QList<QStringList> cases = {
      {"set", "WWWTitle=Fine", "LargeImage.Depth=3"},       // unknown path
      {"set", "WWWTitle=Fine", "LargeImage.Width=wide"},    // wrong kind
      {"set", "WWWTitle=Fine", "ThumbnailImage.Width=300"}, // outside the slider
      {"set", "WWWTitle=Fine", "ISP.Password=hunter2"},     // a secret on the command line
      {"set", "WWWTitle"},                                  // not PATH=VALUE
      {"set"},                                              // nothing to set
      {"frobnicate"},                                       // unknown verb
      {"set-secret"},                                       // no path
      {"set-secret", "WWWTitle"},                           // not a secret
  };
  for (const QStringList &c : cases) {
    const ProgramRun r = tallyBrisk(QStringList{"--settings", file} + c, "x\n");
    EXPECT_EQ(r.code, 2) << c.join(' ').toStdString();
    EXPECT_FALSE(r.err.trimmed().isEmpty()) << c.join(' ').toStdString();
    EXPECT_EQ(bytesOf(file), before) << c.join(' ').toStdString();
  }
  // A secret refused on the command line is not echoed in the error text.
  EXPECT_FALSE(tallyBrisk({"--settings", file, "set", "ISP.Password=hunter2"}).err.contains("hunter2"));
  // A missing file and a file that is not a catalogue exit with 1, apart from the usage errors
  // above that exit with 2.
  const ProgramRun missing = tallyBrisk({"--settings", file + ".nope"});
  EXPECT_EQ(missing.code, 1);
  QFile broken(file);
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
  broken.write("not a catalogue");
  broken.close();
  EXPECT_EQ(tallyBrisk({"--settings", file}).code, 1);
}

TEST_F(SettingsCommand, SecretsComeFromStandardInputAndAreNeverPrinted) {
  // The secret arrives on standard input with a trailing newline, and the path is matched without
  // case. Only "(set)" is printed, both by set-secret and in the full listing.
  const ProgramRun r = tallyBrisk({"--settings", file, "set-secret", "isp.password"}, "s3cr&t=pw\n");
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_EQ(r.out, "ISP.Password=(set)\n");
  const ProgramRun all = tallyBrisk({"--settings", file});
  EXPECT_TRUE(all.out.contains("\nISP.Password=(set)\n"));
  EXPECT_FALSE(all.out.contains("s3cr&t")) << all.out.toStdString();
  TTallyshop_2 store;
  ASSERT_TRUE(store.LoadSettings(file));
  // The file keeps the password scrambled: unscrambling gives back the typed text, and the plain
  // text is not in the file. The listing does not show the scrambled form either.
  EXPECT_EQ(TTallyEncrypt().UnscrambleText(store.ISP()->Password()), "s3cr&t=pw");
  EXPECT_FALSE(bytesOf(file).contains("s3cr&t=pw"));
  EXPECT_FALSE(all.out.contains(store.ISP()->Password()));
}

} // namespace
