/*
 * Checks the account layer: the reversible text scrambler, the salted password digest, and the
 * account object that keeps that digest in its settings file. TTallyEncrypt turns text into three
 * hex digits per byte behind a prefix of random length, and its keys can be overridden in the
 * per-user settings store. TPasswordDigest makes and parses digest strings that carry their own
 * iteration count. TCustomerMgt holds only such a digest and reads and writes its fields through
 * the object stream. Tests that change a setting or the process-wide iteration count put it back
 * before they end, so later tests see the defaults.
 */
#include "RegistryStore.h"
#include "TCustomerMgt.h"
#include "TObjectStream.h"
#include "TPasswordDigest.h"
#include "TTallyEncrypt.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// A fresh folder below the test root, with a trailing separator.
QString Folder(const QString &hint) { return kelvo::test::MakeTempFolder(hint) + '/'; }

// The scrambling walk, written out once more so the test does not trust the code under test for it.
QString ScrambleWithPrefix(const QByteArray &prefixAndPlain, quint16 key, quint16 mul, quint16 add) {
  // Each byte is XORed with the high byte of the running key, and the result is printed as three
  // hex digits. The key then becomes add + mul * (key + c), cut to 16 bits. With key 1234
  // (0x04D2), '2' (0x32) becomes 0x36 and is written "036". The next key is then (22719 + 52845 *
  // 1288) mod 65536 = 60711.
  QString out;
  for (char ch : prefixAndPlain) {
    const quint8 c = quint8(ch) ^ quint8(key >> 8);
    key = quint16(add + mul * (key + c));
    // c is a single byte, so the first of its three digits is always 0, which is the shape the
    // next test's pattern demands.
    out += QString::asprintf("%03X", c);
  }
  return out;
}

TEST(TallyEncrypt, ThreeHexDigitsPerByteBehindARandomPrefix) {
  const TTallyEncrypt e;
  const QRegularExpression shape("^(0[0-9A-F]{2})+$");
  QSet<QString> seen;
  // The same text is scrambled forty times. Each result must match the shape and read back, and at
  // least two must differ, which shows that the prefix is drawn afresh each time.
  for (int i = 0; i < 40; ++i) {
    const QString s = e.ScrambleText("secret1");
    EXPECT_TRUE(shape.match(s).hasMatch()) << s.toStdString();
    // prefix: one digit for the length, up to three digits of the random number
    EXPECT_GE(s.size(), 3 * (7 + 2));
    EXPECT_LE(s.size(), 3 * (7 + 4));
    EXPECT_EQ(e.UnscrambleText(s), "secret1");
    seen.insert(s);
  }
  EXPECT_GT(seen.size(), 1);
}

TEST(TallyEncrypt, EmptyAndDamagedTexts) {
  const TTallyEncrypt e;
  EXPECT_EQ(e.ScrambleText(""), "");
  EXPECT_EQ(e.UnscrambleText(""), "");
  // Each damaged text breaks the shape in its own way. "12" and "00000000" are not a multiple of
  // three long, "0G0" and "ZZZZZZ" hold non-hex characters, and "1FF" is larger than a byte. All
  // of them read back as empty, as the empty text does.
  for (const char *bad : {"12", "0G0", "1FF", "ZZZZZZ", "00000000"})
    EXPECT_EQ(e.UnscrambleText(bad), "") << bad;
}

TEST(TallyEncrypt, RoundTripsAndFollowsTheWalk) {
  const TTallyEncrypt e(1234, 52845, 22719, 1000);
  for (const QString &plain : {QString("a"), QString("ftp-pass word!"), QString::fromUtf8("密碼pass")})
    EXPECT_EQ(e.UnscrambleText(e.ScrambleText(plain)), plain);
  // A text scrambled by hand with the prefix "20" (random number 0) reads back.
  EXPECT_EQ(e.UnscrambleText(ScrambleWithPrefix("20hello", 1234, 52845, 22719)), "hello");
  // In the prefix "4123" the first digit counts the whole prefix, four characters, which leaves
  // 123 as the random number. Prefix lengths of 2 and 4 are the bounds the first test allows for.
  EXPECT_EQ(e.UnscrambleText(ScrambleWithPrefix("4123hello", 1234, 52845, 22719)), "hello");
  // Another key cannot read it.
  const TTallyEncrypt other(4321, 52845, 22719, 1000);
  // Only inequality is asserted here: the other start key gives some other text, which may be
  // empty.
  EXPECT_NE(other.UnscrambleText(e.ScrambleText("hello")), "hello");
}

// configured is built after the writes, so it sees them, while defaults was built before them.
TEST(TallyEncrypt, KeysComeFromTheSettings) {
  const TTallyEncrypt defaults;
  EXPECT_EQ(defaults.StartKey(), TTallyEncrypt::kDefaultStartKey);
  EXPECT_EQ(defaults.PrefixBound(), TTallyEncrypt::kDefaultPrefixBound);
  WriteRegistryValue(TRegistryRoot::CurrentUser, TTallyEncrypt::SettingsKey(), "StartKey", TRegistryValueType::Integer, 777);
  WriteRegistryValue(TRegistryRoot::CurrentUser, TTallyEncrypt::SettingsKey(), "PrefixBound", TRegistryValueType::Integer, 0);
  const TTallyEncrypt configured;
  EXPECT_EQ(configured.StartKey(), 777);
  EXPECT_EQ(configured.PrefixBound(), TTallyEncrypt::kDefaultPrefixBound); // out of range: the default
  // The hand-made text uses 777 together with the object's own multiplier and addend, so it reads
  // back only if 777 really is the start key in use.
  EXPECT_EQ(configured.UnscrambleText(ScrambleWithPrefix("20abc", 777, configured.Multiplier(), configured.Addend())), "abc");
  // This cleanup also runs when an EXPECT above fails, because EXPECT does not leave the test.
  DeleteRegistryValue(TRegistryRoot::CurrentUser, TTallyEncrypt::SettingsKey(), "StartKey");
  DeleteRegistryValue(TRegistryRoot::CurrentUser, TTallyEncrypt::SettingsKey(), "PrefixBound");
}

TEST(PasswordDigest, IterationCountIsStoredAndInjectable) {
  using kelvo::TPasswordDigest;
  // Test programs run with a lowered count (TestEnvironment); the built-in count is the slow one.
  const int lowered = TPasswordDigest::DefaultIterations();
  EXPECT_LT(lowered, TPasswordDigest::kDefaultIterations);
  // Make without a count uses whatever the process default is at that moment.
  EXPECT_EQ(TPasswordDigest::Make("pw123456").Iterations(), lowered);
  TPasswordDigest::SetDefaultIterations(0); // nonsense restores the built-in count
  EXPECT_EQ(TPasswordDigest::DefaultIterations(), 600000);
  TPasswordDigest::SetDefaultIterations(1234);
  const TPasswordDigest made = TPasswordDigest::Make("pw123456");
  // The default is restored at once, so the slow built-in count never applies to the rest of the
  // test program.
  TPasswordDigest::SetDefaultIterations(lowered);
  // The count travels with the digest: it verifies whatever the process default is now.
  const auto parsed = TPasswordDigest::Parse(made.Encoded());
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->Iterations(), 1234);
  EXPECT_TRUE(parsed->Verify("pw123456"));
  EXPECT_FALSE(parsed->Verify("pw123457"));
  // An explicit count overrides the process default.
  EXPECT_EQ(TPasswordDigest::Make("x", 77).Iterations(), 77);
}

TEST(PasswordDigest, BothWrittenFormsAreReadAndBrokenOnesRefused) {
  using kelvo::TPasswordDigest;
  const TPasswordDigest d = TPasswordDigest::Make(QString::fromUtf8("s3cret&pw好"), 500);
  const QString encoded = d.Encoded();
  ASSERT_TRUE(encoded.startsWith("$pbkdf2-sha256$500$")) << encoded.toStdString();
  // The current written form leaves off Base64 padding.
  EXPECT_FALSE(encoded.contains('='));
  // Once the leading "$" is dropped, four parts remain: the algorithm name, the count, the salt at
  // index 2 and the digest at index 3.
  const QStringList parts = encoded.mid(1).split('$');
  ASSERT_EQ(parts.size(), 4);
  // The form the hosting stand-in wrote before: no leading "$", Base64 with padding.
  auto padded = [](QString b64) {
    while (b64.size() % 4) b64 += '=';
    return b64;
  };
  const QString hostForm = "pbkdf2-sha256$500$" + padded(parts[2]) + '$' + padded(parts[3]);
  // Both the written form and the padded form without the leading "$" must accept the right
  // password and reject the same text with characters missing.
  for (const QString &form : {encoded, hostForm}) {
    const auto p = TPasswordDigest::Parse(form);
    ASSERT_TRUE(p) << form.toStdString();
    EXPECT_TRUE(p->Verify(QString::fromUtf8("s3cret&pw好")));
    EXPECT_FALSE(p->Verify("s3cret&pw"));
  }
  // Each refused text changes one part of a good one. The cases are no structure at all, a count
  // that is not a number, a count of zero, a count that is too large, a short digest, another
  // algorithm, and an empty salt.
  const QString refused[] = {
      "plain text",
      "$pbkdf2-sha256$x$" + parts[2] + '$' + parts[3],
      "$pbkdf2-sha256$0$" + parts[2] + '$' + parts[3],
      "$pbkdf2-sha256$999999999$" + parts[2] + '$' + parts[3], // far beyond the bound
      "$pbkdf2-sha256$500$" + parts[2] + "$AAAA",               // digest of the wrong length
      "$pbkdf2-sha1$500$" + parts[2] + '$' + parts[3],
      "$pbkdf2-sha256$500$$" + parts[3],
  };
  for (const QString &text : refused) EXPECT_FALSE(TPasswordDigest::Parse(text)) << text.toStdString();
}

TEST(CustomerMgt, PasswordIsKeptAsASaltedDigest) {
  TCustomerMgt a;
  // A fresh account accepts no password, not even the empty one.
  EXPECT_FALSE(a.CheckPassword(""));
  a.SetPassword("abc123");
  EXPECT_TRUE(TCustomerMgt::IsPasswordDigest(a.StoredPassword()));
  EXPECT_FALSE(a.StoredPassword().contains("abc123"));
  // The check is exact, so a single changed digit, or a change of letter case, is refused.
  EXPECT_TRUE(a.CheckPassword("abc123"));
  EXPECT_FALSE(a.CheckPassword("abc124"));
  EXPECT_FALSE(a.CheckPassword("ABC123"));
  TCustomerMgt b;
  b.SetPassword("abc123");
  EXPECT_NE(a.StoredPassword(), b.StoredPassword()) << "fresh salt every time";
}

TEST(CustomerMgt, AccountFileRoundTripKeepsTheDigestNotThePassword) {
  const QString file = Folder("account") + "Shop.ord";
  TCustomerMgt a;
  a.SetRegistrationID("M-100");
  a.SetPassword("s3cret9");
  a.Setlanguage(1028);
  a.SetMerchantName(QString::fromUtf8("好店"));
  a.SetEmailAddress("shop@example.com");
  ASSERT_TRUE(a.SaveSettings(file));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The raw file bytes are searched directly, so the check holds whatever the stream does with
  // strings.
  const QByteArray bytes = f.readAll();
  EXPECT_FALSE(bytes.contains("s3cret9"));
  EXPECT_TRUE(bytes.contains("$pbkdf2-sha256$"));
  TCustomerMgt b;
  ASSERT_TRUE(b.LoadSettings(file));
  // SameProperties compares the streamed properties of the two objects, so the digest must survive
  // the round trip unchanged.
  EXPECT_TRUE(TStreamObject::SameProperties(a, b));
  EXPECT_TRUE(b.CheckPassword("s3cret9"));
  EXPECT_EQ(b.RegistrationID(), "M-100");
  EXPECT_EQ(b.language(), 1028);
}

TEST(CustomerMgt, AccountFileIsReadableByTheOwnerOnly) {
  const QString file = Folder("private") + "Shop.ord";
  TCustomerMgt a;
  a.SetPassword("s3cret9");
  ASSERT_TRUE(a.SaveSettings(file));
  // Only the read and write bits of owner, group and others are compared, so execute and special
  // bits do not matter.
  const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther |
                   QFile::WriteOther;
  EXPECT_EQ(QFileInfo(file).permissions() & all, QFile::ReadOwner | QFile::WriteOwner);
  // Writing again over a file everyone could read leaves it the owner's only.
  ASSERT_TRUE(QFile::setPermissions(file, all));
  ASSERT_TRUE(a.SaveSettings(file));
  EXPECT_EQ(QFileInfo(file).permissions() & all, QFile::ReadOwner | QFile::WriteOwner);
}

TEST(CustomerMgt, AccountFileWithAPlainPasswordIsReadAndDigested) {
  // Each text in the stream is led by a one-byte length, so every name and value here must stay
  // under 256 bytes.
  auto S = [](const QByteArray &t) { return QByteArray(1, char(t.size())) + t; };
  // A hand-made settings stream. After the header, the class name and an empty text come
  // RegistrationID and Password as string values and language as a one-byte integer. Two zero
  // bytes and the end marker close it.
  const QByteArray bytes = "TPF0" + S("TCustomerMgt") + S("") + S("RegistrationID") + "\x06" + S("R1") + S("Password") +
                           "\x06" + S("oldpass1") + S("language") + QByteArray("\x02\x09", 2) + QByteArray(2, 0) +
                           "\x06" + S("*** Component End ***");
  TCustomerMgt a;
  // A plain password is replaced by a digest as soon as it is read, so a later write never carries
  // the old text.
  ASSERT_TRUE(TObjectStream::Read(bytes, a));
  EXPECT_TRUE(a.CheckPassword("oldpass1"));
  EXPECT_TRUE(TCustomerMgt::IsPasswordDigest(a.StoredPassword()));
  EXPECT_FALSE(TObjectStream::Write(a).contains("oldpass1"));
}

TEST(CustomerMgt, MerchantNameOfAnOlderFileIsReadInTheAccountsCodePage) {
  auto S = [](const QByteArray &t) { return QByteArray(1, char(t.size())) + t; };
  // language 1028 (code page 950); the merchant name "台灣好店" in BIG5.
  const QByteArray bytes = "TPF0" + S("TCustomerMgt") + S("") + S("language") + QByteArray("\x03\x04\x04", 3) +
                           S("MerchantName") + "\x06" + S(QByteArray::fromHex("a578c657a66ea9b1")) +
                           QByteArray(2, 0) + "\x06" + S("*** Component End ***");
  TCustomerMgt a;
  // language comes first in the stream as a two-byte value (1028 is 0x0404). Its code page is
  // therefore known when the merchant name's bytes are decoded.
  ASSERT_TRUE(TObjectStream::Read(bytes, a));
  EXPECT_EQ(a.MerchantName(), QString::fromUtf8("台灣好店"));
}

TEST(CustomerMgt, UnreadableAccountFilesFail) {
  const QString folder = Folder("badaccount");
  TCustomerMgt a;
  EXPECT_FALSE(a.LoadSettings(folder + "missing.ord"));
  QFile f(folder + "junk.ord");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not an account");
  f.close();
  QString error;
  // A file that exists but is not a settings stream also fails, and in that case the optional
  // error text is filled.
  EXPECT_FALSE(a.LoadSettings(folder + "junk.ord", &error));
  EXPECT_FALSE(error.isEmpty());
}

} // namespace
