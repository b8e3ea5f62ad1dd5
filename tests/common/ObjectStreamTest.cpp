/*
 * Checks the object stream, the settings file format. It writes a registered class's properties by
 * name and type tag, follows them with its sub-objects, and reads it all back. Classes declare
 * their properties with macros and list them in a static TClassInfo, with getters, setters and
 * declared defaults. The writer skips declared defaults and some zero or empty values. The reader
 * is strict about the root record, but damage among the nested records ends the load quietly and
 * keeps what was already read.
 */
#include "ExtendedReal.h"
#include "TCustomerMgt.h"
#include "TObjectStream.h"
#include "TestEnvironment.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A fresh folder below the test root, with a trailing separator.
QString Folder(const QString &hint) { return kelvo::test::MakeTempFolder(hint) + '/'; }

// A small tree of stream classes that uses every kind of property.
enum class TShape { shSquare, shRound, shOther };

class TLeaf : public TStreamObject {
  KELVO_STREAM_CLASS(TLeaf)
public:
  TLeaf() = default;
  KELVO_PROPERTY(QString, Caption)
  KELVO_PROPERTY(qint32, Count, 7)
};

const TClassInfo &TLeaf::StaticClassInfo() {
  using C = TLeaf;
  // This list, not the macro defaults, decides what is skipped. Count's 7 is listed here, so a
  // TLeaf whose Count is 7 writes nothing for it.
  static const TClassInfo info("TLeaf", {
      TPropInfo::Text("Caption", &C::Caption, &C::SetCaption),
      TPropInfo::Integer("Count", &C::Count, &C::SetCount, 7),
  });
  return info;
}

class TSample : public TStreamObject {
  KELVO_STREAM_CLASS(TSample)
public:
  // Both sub-objects always exist, so when the stream has no record for one, it keeps its
  // constructed values.
  TSample() : m_first(std::make_unique<TLeaf>()), m_second(std::make_unique<TLeaf>()) {}
  KELVO_PROPERTY(QString, Title)
  KELVO_PROPERTY(qint32, Number, 0)
  KELVO_PROPERTY(qint16, Small, 0)
  KELVO_PROPERTY(quint8, Tiny, 0)
  KELVO_PROPERTY(quint16, Medium, 0)
  KELVO_PROPERTY(bool, Flag, false)
  KELVO_PROPERTY(bool, Declared, true)
  KELVO_PROPERTY(QChar, Separator, QLatin1Char(','))
  KELVO_PROPERTY(double, Ratio, 0.0)
  KELVO_PROPERTY(double, Price, 0.0)
  KELVO_PROPERTY(TDateTime, When, 0.0)
  KELVO_PROPERTY(TColor, Paint, clBlack)
  KELVO_PROPERTY(TShape, Shape, TShape::shSquare)
  KELVO_PROPERTY(QStringList, Lines)
  KELVO_PROPERTY(TFont, Font)
  KELVO_PROPERTY(TPicture, Image)
public:
  TLeaf *First() const { return m_first.get(); }
  TLeaf *Second() const { return m_second.get(); }

private:
  // The Object properties are registered with getters only, so reading and copying work on these
  // existing leaves.
  std::unique_ptr<TLeaf> m_first, m_second;
};

const TClassInfo &TSample::StaticClassInfo() {
  using C = TSample;
  // The stream follows the order of this list, and the sub-objects come after all the plain
  // properties.
  static const TClassInfo info("TSample", {
      TPropInfo::Text("Title", &C::Title, &C::SetTitle),
      TPropInfo::Integer("Number", &C::Number, &C::SetNumber),
      TPropInfo::Short("Small", &C::Small, &C::SetSmall),
      TPropInfo::Byte("Tiny", &C::Tiny, &C::SetTiny),
      TPropInfo::Word("Medium", &C::Medium, &C::SetMedium),
      TPropInfo::Boolean("Flag", &C::Flag, &C::SetFlag),
      TPropInfo::Boolean("Declared", &C::Declared, &C::SetDeclared, true),
      TPropInfo::Char("Separator", &C::Separator, &C::SetSeparator),
      TPropInfo::Real("Ratio", &C::Ratio, &C::SetRatio),
      TPropInfo::Money("Price", &C::Price, &C::SetPrice),
      TPropInfo::Date("When", &C::When, &C::SetWhen),
      TPropInfo::Colour("Paint", &C::Paint, &C::SetPaint),
      TPropInfo::Enum("Shape", &C::Shape, &C::SetShape, {"shSquare", "shRound", "shOther"}),
      TPropInfo::List("Lines", &C::Lines, &C::SetLines),
      TPropInfo::Font("Font", &C::Font, &C::SetFont),
      TPropInfo::Picture("Image", &C::Image, &C::SetImage),
      TPropInfo::Object("First", &C::First),
      TPropInfo::Object("Second", &C::Second),
  });
  return info;
}

// Byte-building helpers for hand-made fixtures.
QByteArray S(const QByteArray &text) { return QByteArray(1, char(text.size())) + text; }
// S writes text with a one-byte length in front; Str puts the string tag 6 before that.
QByteArray Str(const QByteArray &text) { return QByteArray(1, 6) + S(text); }
// Each nested record, and the whole stream, ends with this string.
const QByteArray kEnd = Str("*** Component End ***");
QByteArray B(std::initializer_list<int> bytes) {
  QByteArray out;
  for (int b : bytes) out.append(char(b));
  return out;
}

TEST(ExtendedReal, KnownEncodingsAndRoundTrip) {
  const struct {
    double value;
    QByteArray bytes;
  } cases[] = {
      {0.0, B({0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
      {1.0, B({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})},
      {1.5, B({0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F})},
      {-2.0, B({0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0})},
      {10.0, B({0, 0, 0, 0, 0, 0, 0, 0xA0, 0x02, 0x40})},
  };
  for (const auto &c : cases) {
    const auto bytes = kelvo::DoubleToExtended(c.value);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(bytes.data()), 10), c.bytes) << c.value;
    EXPECT_EQ(kelvo::ExtendedToDouble(reinterpret_cast<const std::uint8_t *>(c.bytes.constData())), c.value);
  }
  // Beyond the known encodings, only exact round trips are required here. The values include the
  // smallest subnormal and values near both ends of the double range.
  for (double v : {0.1, -123.456, 1e300, -1e-300, 5e-324, 45678.5, 19.9999}) {
    const auto bytes = kelvo::DoubleToExtended(v);
    EXPECT_EQ(kelvo::ExtendedToDouble(bytes.data()), v) << v;
  }
}

TEST(ObjectStream, ExactBytesOfASmallTree) {
  TSample s;
  s.SetTitle("Hi");
  s.SetNumber(-129);          // needs 16 bits
  s.SetMedium(40000);         // needs 32 bits
  s.SetFlag(true);
  s.SetRatio(1.5);
  s.SetPaint(clRed);          // a basic colour: identifier
  s.SetShape(TShape::shRound);
  s.SetLines({"a", "b"});
  s.First()->SetCaption("x");
  s.Second()->SetCount(300);

  QByteArray expected = "TPF0" + S("TSample") + S("");
  expected += S("Title") + Str("Hi");
  // -129 does not fit a signed byte, so it is written as a 16-bit value, 0xFF7F, low byte first.
  // 40000 is above 32767, so Medium's value is written as the 32-bit 0x00009C40.
  expected += S("Number") + B({3, 0x7F, 0xFF});
  // Small and Tiny have no declared default in the list, so their zeros are written.
  expected += S("Small") + B({2, 0});
  expected += S("Tiny") + B({2, 0});
  expected += S("Medium") + B({4, 0x40, 0x9C, 0, 0});
  expected += S("Flag") + B({9});
  // "Declared" holds its declared default: not written.
  expected += S("Separator") + Str(",");
  expected += S("Ratio") + B({5, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F});
  // "Price" and "When" are 0: not written.
  expected += S("Paint") + B({7}) + S("clRed");
  expected += S("Shape") + B({7}) + S("shRound");
  // A list opens with a 1 and closes with a 0 after its string items.
  expected += S("Lines.Strings") + B({1}) + Str("a") + Str("b") + B({0});
  // A TFont that was never set is still written out, field by field, under dotted names.
  expected += S("Font.Charset") + B({2, 1});
  expected += S("Font.Color") + B({4, 0x08, 0, 0, 0x80});
  expected += S("Font.Height") + B({2, 0xF5});
  expected += S("Font.Name") + Str("MS Sans Serif");
  expected += S("Font.Style") + B({11}) + S("");
  // The empty picture is not written.
  expected += B({0, 0});
  // Each sub-object record is its property name and class name as strings, then a header like the
  // root's, its own properties, two zero bytes and the end marker.
  expected += Str("First") + Str("TLeaf") + S("TLeaf") + S("") + S("Caption") + Str("x") + B({0, 0}) + kEnd;
  // Count 300 is 0x012C, so it is written as 2C 01.
  expected += Str("Second") + Str("TLeaf") + S("TLeaf") + S("") + S("Count") + B({3, 0x2C, 0x01}) + B({0, 0}) + kEnd;
  // The last end marker closes the root.
  expected += kEnd;

  EXPECT_EQ(TObjectStream::Write(s).toHex(' '), expected.toHex(' '));
}

TEST(ObjectStream, AccountFileBytes) {
  TCustomerMgt account;
  account.SetRegistrationID("M1");
  account.Setlanguage(1028);
  account.SetMerchantName("Shop");
  // 1028 is 0x0404, which is too large for one byte, so language takes the 16-bit form.
  const QByteArray expected = "TPF0" + S("TCustomerMgt") + S("") + S("RegistrationID") + Str("M1") + S("language") +
                              B({3, 0x04, 0x04}) + S("MerchantName") + Str("Shop") + B({0, 0}) + kEnd;
  EXPECT_EQ(TObjectStream::Write(account).toHex(' '), expected.toHex(' '));
}

TEST(ObjectStream, EveryKindRoundTrips) {
  TSample s;
  s.SetTitle(QString(300, QChar(0x4E2D))); // long text: tag 12
  s.SetNumber(INT32_MIN);
  s.SetSmall(-32768);
  s.SetTiny(255);
  s.SetMedium(65535);
  s.SetDeclared(false);
  s.SetSeparator(QChar(0x00A0));
  s.SetRatio(-0.1);
  s.SetPrice(1234.5678);
  s.SetWhen(45000.75);
  s.SetPaint(0x123456);
  s.SetShape(TShape::shOther);
  s.SetLines({"one", "", QString(400, 'z')});
  TFont f;
  f.Name = "Verdana";
  f.SetSize(10);
  f.Color = clNavy;
  f.Style = TFontStyle::fsBold | TFontStyle::fsUnderline;
  s.SetFont(f);
  TPicture pic;
  pic.GraphicClass = "TGIFImage";
  pic.Data = QByteArray("GIF89a\x01\x00\x01\x00", 10);
  s.SetImage(pic);
  s.First()->SetCaption("first");
  s.Second()->SetCount(-5);

  const QByteArray bytes = TObjectStream::Write(s);
  // 300 characters of three UTF-8 bytes each make 900 bytes, 0x384, which are written as a
  // four-byte length after tag 12.
  EXPECT_TRUE(bytes.contains(QByteArray(1, 12) + B({0x84, 0x03, 0, 0}))) << "300 three-byte characters in a long string";
  TSample back;
  QString error;
  ASSERT_TRUE(TObjectStream::Read(bytes, back, &error)) << error.toStdString();
  QString difference;
  EXPECT_TRUE(TStreamObject::SameProperties(s, back, &difference)) << difference.toStdString();
  EXPECT_EQ(back.Font().Size(), 10);
  EXPECT_EQ(back.Font().Height, -13);
}

TEST(ObjectStream, DeclaredDefaultsAreNotWrittenButOtherValuesAre) {
  TSample s;
  EXPECT_FALSE(TObjectStream::Write(s).contains(S("Declared")));
  EXPECT_FALSE(TObjectStream::Write(s).contains(S("Count")));
  s.SetDeclared(false);
  s.First()->SetCount(8);
  // Once a value differs from its declared default it is written: false as a bare tag 8, and Count
  // 8 as a one-byte integer.
  EXPECT_TRUE(TObjectStream::Write(s).contains(S("Declared") + B({8})));
  EXPECT_TRUE(TObjectStream::Write(s).contains(S("Count") + B({2, 8})));
  // Integers and booleans without a declared default are always written.
  EXPECT_TRUE(TObjectStream::Write(TSample()).contains(S("Number") + B({2, 0})));
  EXPECT_TRUE(TObjectStream::Write(TSample()).contains(S("Flag") + B({8})));
}

// A root record with no sub-objects: the header, the given properties and the two closing zero
// bytes. No end marker is needed, as the next-but-one test shows.
QByteArray RootRecord(const QByteArray &props) { return "TPF0" + S("TSample") + S("") + props + B({0, 0}); }

TEST(ObjectStream, RootRecordIsReadStrictly) {
  const struct {
    const char *what;
    QByteArray bytes;
  } bad[] = {
      {"unknown root property", RootRecord(S("Colour") + B({2, 1}))},
      {"unknown dotted property", RootRecord(S("Font.Weight") + B({2, 1}))},
      {"wrong value kind", RootRecord(S("Flag") + B({2, 1}))},
      {"out of range byte", RootRecord(S("Tiny") + B({3, 0, 1}))},
      {"unknown enumeration value", RootRecord(S("Shape") + B({7}) + S("shStar"))},
      {"unknown colour name", RootRecord(S("Paint") + B({7}) + S("clPink"))},
      {"two-character char", RootRecord(S("Separator") + Str("ab"))},
      {"wrong signature", "TPF1" + RootRecord("").mid(4)},
      {"another class", "TPF0" + S("TLeaf") + S("") + B({0, 0})},
      {"cut-off root record", RootRecord(S("Title") + Str("Hello")).left(22)},
      {"empty file", QByteArray()},
  };
  // Every damaged root must fail and set the error text. Unlike the nested records, the root is
  // never partly loaded.
  for (const auto &c : bad) {
    TSample s;
    QString error;
    EXPECT_FALSE(TObjectStream::Read(c.bytes, s, &error)) << c.what;
    EXPECT_FALSE(error.isEmpty()) << c.what;
  }
}

TEST(ObjectStream, StreamEndingAfterTheRootRecordLoads) {
  TSample s;
  ASSERT_TRUE(TObjectStream::Read(RootRecord(S("Title") + Str("T") + S("Number") + B({2, 5})), s));
  EXPECT_EQ(s.Title(), "T");
  EXPECT_EQ(s.Number(), 5);
  // A sub-object with no record keeps its constructed values, such as Count 7.
  EXPECT_EQ(s.First()->Count(), 7);
  EXPECT_TRUE(s.First()->Caption().isEmpty());
}

TEST(ObjectStream, UnknownNestedEntriesAreSkippedWhole) {
  // An entry for a property the class does not have (of a class nobody knows), with its own nested entry,
  // sits before the entry of "Second"; everything after it is still read.
  QByteArray bytes = RootRecord(S("Title") + Str("T"));
  bytes += Str("Gadget") + Str("TGadget") + S("TGadget") + S("") + S("Size") + B({2, 3}) + S("Name") + Str("g") +
           B({0, 0});
  bytes += Str("Part") + Str("TLeaf") + S("TLeaf") + S("") + S("Caption") + Str("inner") + B({0, 0}) + kEnd;
  bytes += kEnd; // end of the gadget
  // Another unknown entry follows, a small integer followed by three raw bytes, and it is passed
  // over as well.
  bytes += Str("TMemoryBlock") + Str("TMemoryStream") + B({2, 3}) + "abc";
  bytes += Str("Second") + Str("TLeaf") + S("TLeaf") + S("") + S("Caption") + Str("second") + B({0, 0}) + kEnd;
  bytes += kEnd;
  TSample s;
  QString error;
  ASSERT_TRUE(TObjectStream::Read(bytes, s, &error)) << error.toStdString();
  EXPECT_EQ(s.Second()->Caption(), "second");
  // First has no record in this stream, so it keeps its empty caption.
  EXPECT_TRUE(s.First()->Caption().isEmpty());
}

TEST(ObjectStream, DamagedNestedTailEndsTheLoadWithWhatWasRead) {
  TSample full;
  full.First()->SetCaption("one");
  full.Second()->SetCaption("two");
  QByteArray bytes = TObjectStream::Write(full);
  const qsizetype second = bytes.indexOf(Str("Second"));
  ASSERT_GT(second, 0);
  // Two damaged tails are tried: one is cut 12 bytes into the Second entry, and the other has junk
  // where that entry starts. Both still load and keep First's caption.
  for (const QByteArray &tail : {bytes.left(second + 12), bytes.left(second) + B({0x42, 0x42, 0x42})}) {
    TSample s;
    ASSERT_TRUE(TObjectStream::Read(tail, s));
    EXPECT_EQ(s.First()->Caption(), "one");
    EXPECT_TRUE(s.Second()->Caption().isEmpty());
  }
  // An unknown property inside a nested record ends the load there, too.
  QByteArray odd = RootRecord("") + Str("First") + Str("TLeaf") + S("TLeaf") + S("") + S("Caption") + Str("a") +
                   S("Colour") + B({2, 1}) + B({0, 0}) + kEnd + Str("Second") + Str("TLeaf") + S("TLeaf") + S("") +
                   S("Caption") + Str("b") + B({0, 0}) + kEnd + kEnd;
  TSample s;
  ASSERT_TRUE(TObjectStream::Read(odd, s));
  EXPECT_EQ(s.First()->Caption(), "a");
  EXPECT_TRUE(s.Second()->Caption().isEmpty());
}

TEST(ObjectStream, DeepNestingEndsTheLoadLikeADamagedTail) {
  // Nested far deeper than any settings tree: lists in lists inside a skipped entry, and entries inside
  // entries. Read by recursion, these would exhaust the stack; the load ends with what was read.
  constexpr int kDeep = 100000;
  constexpr int kDeepLists = 1000000;
  const QByteArray first = Str("First") + Str("TLeaf") + S("TLeaf") + S("") + S("Caption") + Str("one") + B({0, 0}) + kEnd;
  QByteArray lists = RootRecord(S("Title") + Str("T")) + first;
  lists += Str("Gadget") + Str("TGadget") + S("TGadget") + S("") + S("Items");
  // Each 1 opens a list and each 0 closes one, so the Items value is nested a million lists deep.
  lists += QByteArray(kDeepLists, char(1)) + QByteArray(kDeepLists, char(0)); // vaList ... vaNull
  lists += B({0, 0}) + kEnd + Str("Second") + Str("TLeaf") + S("TLeaf") + S("") + S("Caption") + Str("two") +
           B({0, 0}) + kEnd + kEnd;
  QByteArray entries = RootRecord(S("Title") + Str("T")) + first;
  const QByteArray gadget = Str("Gadget") + Str("TGadget") + S("TGadget") + S("") + B({0, 0});
  // 100000 empty gadget records are nested one inside another, followed by their end markers.
  for (int i = 0; i < kDeep; ++i) entries += gadget;
  for (int i = 0; i < kDeep; ++i) entries += kEnd;
  entries += kEnd;
  for (const QByteArray &bytes : {lists, entries}) {
    TSample s;
    QString error;
    ASSERT_TRUE(TObjectStream::Read(bytes, s, &error)) << error.toStdString();
    EXPECT_EQ(s.Title(), "T");
    EXPECT_EQ(s.First()->Caption(), "one");
    EXPECT_TRUE(s.Second()->Caption().isEmpty()) << "nothing after the damage is read";
  }
  // Nesting a real file uses is read in full.
  QByteArray shallow = RootRecord(S("Title") + Str("T")) + first;
  shallow += Str("Gadget") + Str("TGadget") + S("TGadget") + S("") + S("Items") + QByteArray(8, char(1)) +
             QByteArray(8, char(0)) + B({0, 0}) + kEnd;
  shallow += Str("Second") + Str("TLeaf") + S("TLeaf") + S("") + S("Caption") + Str("two") + B({0, 0}) + kEnd + kEnd;
  TSample s;
  ASSERT_TRUE(TObjectStream::Read(shallow, s));
  EXPECT_EQ(s.Second()->Caption(), "two");
}

TEST(ObjectStream, ReadsPicturesThatCarryTheirOwnLength) {
  const QByteArray file("BMxyz", 5);
  QByteArray data = S("TBitmap") + B({5, 0, 0, 0}) + file;
  // Image.Data is a binary block (tag 10) with a four-byte length. Inside it are the graphic class
  // name, then the picture's own four-byte length, then its bytes.
  QByteArray bytes = RootRecord(S("Image.Data") + B({10}) + B({char(data.size()), 0, 0, 0}) + data);
  TSample s;
  ASSERT_TRUE(TObjectStream::Read(bytes, s));
  EXPECT_EQ(s.Image().GraphicClass, "TBitmap");
  EXPECT_EQ(s.Image().Data, file);
}

TEST(ObjectStream, FilesAreWrittenWholeAndReadBack) {
  const QString folder = Folder("stream");
  TSample s;
  s.SetTitle("file");
  QString error;
  ASSERT_TRUE(TObjectStream::SaveToFile(folder + "s.tally", s, &error)) << error.toStdString();
  TSample back;
  ASSERT_TRUE(TObjectStream::LoadFromFile(folder + "s.tally", back, &error));
  EXPECT_EQ(back.Title(), "file");
  // A missing file fails to load, and a missing folder fails to save.
  EXPECT_FALSE(TObjectStream::LoadFromFile(folder + "missing.tally", back, &error));
  EXPECT_FALSE(TObjectStream::SaveToFile(folder + "no/such/folder/s.tally", s, &error));
}

TEST(ObjectStream, CopyFromCopiesPropertiesAndSubObjects) {
  TSample a;
  a.SetTitle("copied");
  a.SetPaint(0x010203);
  a.Second()->SetCaption("deep");
  TSample b;
  b.CopyFrom(a);
  EXPECT_TRUE(TStreamObject::SameProperties(a, b));
  // The sub-objects are copied into b's own leaves rather than shared.
  EXPECT_NE(a.Second(), b.Second());
  TLeaf other;
  other.SetCaption("no");
  b.CopyFrom(other); // another class: nothing happens
  EXPECT_EQ(b.Title(), "copied");
}

} // namespace
