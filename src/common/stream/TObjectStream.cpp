/*
 * Writes and reads the object stream through two private classes. Writer appends tagged values to
 * one byte array. It writes the root's record, then an entry for each object property with a
 * sub-object, recursing, then the end marker. Reader walks the data with a position and throws
 * ReadError on any malformed or cut-off value. ReadPass treats an error in the root record as a
 * failed load but keeps whatever nested entries were read. Read runs one pass in code page 1252,
 * and runs a second pass when text that is not UTF-8 was seen and the root then reports another
 * legacy code page.
 */
#include "TObjectStream.h"

#include "CodePageText.h"

#include "ExtendedReal.h"
#include "FileHelpers.h"

#include <QFile>
#include <QtEndian>

namespace {

// The tag numbers are the stream's value kinds on disk, so changing any of them stops existing
// files from reading.
enum Tag : quint8 {
  vaNull = 0,
  vaList = 1,
  vaInt8 = 2,
  vaInt16 = 3,
  vaInt32 = 4,
  vaExtended = 5,
  vaString = 6,
  vaIdent = 7,
  vaFalse = 8,
  vaTrue = 9,
  vaBinary = 10,
  vaSet = 11,
  vaLString = 12,
};

struct FontStyleName {
  TFontStyle style;
  const char *name;
};
const FontStyleName kFontStyles[] = {{TFontStyle::fsBold, "fsBold"},
                                     {TFontStyle::fsItalic, "fsItalic"},
                                     {TFontStyle::fsUnderline, "fsUnderline"},
                                     {TFontStyle::fsStrikeOut, "fsStrikeOut"}};

// These are the accepted ranges when integer kinds are read. Integer, and any other kind passed
// in, gets the full 32-bit range.
void KindRange(TPropKind k, qint64 *lo, qint64 *hi) {
  switch (k) {
  case TPropKind::Short: *lo = -32768; *hi = 32767; break;
  case TPropKind::Byte: *lo = 0; *hi = 255; break;
  case TPropKind::Word: *lo = 0; *hi = 65535; break;
  default: *lo = INT32_MIN; *hi = INT32_MAX; break;
  }
}

// ---------------------------------------------------------------------------------------------------------
class Writer {
public:
  QByteArray out;

  void Byte(quint8 b) { out.append(char(b)); }
  void Int32Raw(qint32 v) {
    char buf[4];
    qToLittleEndian(v, buf);
    out.append(buf, 4);
  }
  void ShortText(const QByteArray &text) {
    // A short text has a one-byte length, so longer names are cut at 255 bytes.
    const QByteArray t = text.left(255);
    Byte(quint8(t.size()));
    out.append(t);
  }
  void IntValue(qint64 v) {
    // The smallest tag that holds the value is chosen. For example, 100 is written as vaInt8, 1000
    // as vaInt16 with two bytes, and 70000 as vaInt32.
    if (v >= -128 && v <= 127) {
      Byte(vaInt8);
      Byte(quint8(qint8(v)));
    } else if (v >= -32768 && v <= 32767) {
      Byte(vaInt16);
      char buf[2];
      qToLittleEndian(qint16(v), buf);
      out.append(buf, 2);
    } else {
      Byte(vaInt32);
      Int32Raw(qint32(v));
    }
  }
  void StringValue(const QByteArray &bytes) {
    // Up to 255 bytes are written as vaString with a one-byte length, and longer texts as
    // vaLString with a 32-bit length.
    if (bytes.size() <= 255) {
      Byte(vaString);
      ShortText(bytes);
    } else {
      Byte(vaLString);
      Int32Raw(qint32(bytes.size()));
      out.append(bytes);
    }
  }
  void IdentValue(const QByteArray &ident) {
    Byte(vaIdent);
    ShortText(ident);
  }
  void RealValue(double d) {
    Byte(vaExtended);
    const auto bytes = kelvo::DoubleToExtended(d);
    out.append(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()));
  }
  void ColourValue(TColor c) {
    QByteArray ident;
    // A basic colour such as clRed is written as its identifier, and every other colour, system
    // colours included, as an integer.
    if (kelvo::ColorToIdent(c, &ident)) IdentValue(ident);
    else IntValue(c);
  }

  void Record(const TStreamObject &o) {
    ShortText(o.ClassInfo().Name());
    // The object name is always empty, and the reader does not check it.
    ShortText(QByteArray()); // object name
    for (const TPropInfo &p : o.ClassInfo().Properties()) Property(o, p);
    Byte(vaNull); // end of properties
    // Reader::Record throws unless this second vaNull is present.
    Byte(vaNull); // end of child objects
  }

  // Entries are written only for Object properties whose sub-object exists. Each entry holds the
  // property name and class name as strings, the record, its own nested entries and the end
  // marker, and the reader finds the target by the property name.
  void Nested(const TStreamObject &o) {
    for (const TPropInfo &p : o.ClassInfo().Properties()) {
      if (p.Kind != TPropKind::Object) continue;
      const TStreamObject *sub = p.SubObject(o);
      if (!sub) continue;
      StringValue(p.Name);
      StringValue(sub->ClassInfo().Name());
      Record(*sub);
      Nested(*sub);
      StringValue(TObjectStream::kEndMarker);
    }
  }

private:
  void Property(const TStreamObject &o, const TPropInfo &p) {
    if (p.Kind == TPropKind::Object) return; // written as nested entries
    const QVariant v = p.Get(o);
    switch (p.Kind) {
    case TPropKind::Text: {
      const QString s = v.toString();
      // Empty texts, values equal to a declared default, zero reals, empty lists and empty
      // pictures are omitted. A reader therefore leaves those properties at whatever the object
      // already holds.
      if (s.isEmpty()) return;
      ShortText(p.Name);
      StringValue(s.toUtf8());
      return;
    }
    case TPropKind::Integer:
    case TPropKind::Short:
    case TPropKind::Byte:
    case TPropKind::Word:
    case TPropKind::Colour:
    case TPropKind::Enum: {
      const qint64 n = v.toLongLong();
      // Only a declared default suppresses the value, so a property without one is always written.
      if (p.DeclaredDefault && *p.DeclaredDefault == n) return;
      ShortText(p.Name);
      // An enum value inside EnumNames is written by name, and any other value as an integer.
      if (p.Kind == TPropKind::Colour) ColourValue(TColor(n));
      else if (p.Kind == TPropKind::Enum && n >= 0 && n < p.EnumNames.size()) IdentValue(p.EnumNames[n]);
      else IntValue(n);
      return;
    }
    case TPropKind::Boolean: {
      const bool b = v.toBool();
      if (p.DeclaredDefault && (*p.DeclaredDefault != 0) == b) return;
      ShortText(p.Name);
      Byte(b ? vaTrue : vaFalse);
      return;
    }
    case TPropKind::Char: {
      const QChar c = v.value<QChar>();
      ShortText(p.Name);
      // A null char is written as one zero byte, which decodes to exactly one character, so the
      // reader's length check passes.
      StringValue(c.isNull() ? QByteArray(1, '\0') : QString(c).toUtf8());
      return;
    }
    case TPropKind::Real:
    case TPropKind::Money:
    case TPropKind::Date: {
      const double d = v.toDouble();
      // A zero real, money value or date is not written, so it reads back as whatever the object
      // holds.
      if (d == 0) return;
      ShortText(p.Name);
      RealValue(d);
      return;
    }
    case TPropKind::List: {
      const QStringList lines = v.toStringList();
      if (lines.isEmpty()) return;
      // List lines go under "Name.Strings" as a vaList of strings ended by vaNull.
      ShortText(p.Name + ".Strings");
      Byte(vaList);
      for (const QString &line : lines) StringValue(line.toUtf8());
      Byte(vaNull);
      return;
    }
    case TPropKind::Font: {
      const TFont f = v.value<TFont>();
      // Every font field is written except Name, which is omitted when empty.
      ShortText(p.Name + ".Charset");
      IntValue(f.Charset);
      ShortText(p.Name + ".Color");
      ColourValue(f.Color);
      ShortText(p.Name + ".Height");
      IntValue(f.Height);
      if (!f.Name.isEmpty()) {
        ShortText(p.Name + ".Name");
        StringValue(f.Name.toUtf8());
      }
      ShortText(p.Name + ".Style");
      Byte(vaSet);
      // The set holds one short text per flag in table order and ends with an empty text.
      for (const FontStyleName &s : kFontStyles)
        if (f.Style.testFlag(s.style)) ShortText(s.name);
      ShortText(QByteArray());
      return;
    }
    case TPropKind::Picture: {
      const TPicture pic = v.value<TPicture>();
      if (pic.IsEmpty()) return;
      ShortText(p.Name + ".Data");
      Byte(vaBinary);
      const QByteArray cls = pic.GraphicClass.toLatin1().left(255);
      // The binary length counts the class name's length byte, its text and the data. For example,
      // a 6-byte class name and 100 data bytes give 107.
      Int32Raw(qint32(1 + cls.size() + pic.Data.size()));
      ShortText(cls);
      out.append(pic.Data);
      return;
    }
    case TPropKind::Object: return;
    }
  }
};

// ---------------------------------------------------------------------------------------------------------
struct ReadError {
  QString message;
};

class Reader {
public:
  // Nesting deeper than any settings tree (lists in lists, entries in entries) is a damaged file: the
  // reader recurses, and a hostile file nested tens of thousands deep would exhaust the stack.
  static constexpr int kMaxDepth = 64;

  // Texts that are not UTF-8 (files written by older versions) are read in `codePage`.
  Reader(const QByteArray &data, int codePage) : m_data(data), m_codePage(codePage) {}

  // Whether a text that is not UTF-8 was read.
  bool SawLegacyText() const { return m_sawLegacy; }
  // Bytes that are valid UTF-8 are read as such, and any other bytes are decoded in the reader's
  // code page and flagged for the second pass.
  QString Text(const QByteArray &bytes) {
    if (kelvo::IsValidUtf8(bytes)) return QString::fromUtf8(bytes);
    m_sawLegacy = true;
    return kelvo::DecodeCodePage(bytes, m_codePage);
  }

  qsizetype Remaining() const { return m_data.size() - m_pos; }

  quint8 Byte() {
    Need(1);
    return quint8(m_data[m_pos++]);
  }
  quint8 PeekByte() {
    Need(1);
    return quint8(m_data[m_pos]);
  }
  QByteArray Bytes(qint64 n) {
    // A damaged vaLString or vaBinary length can be negative, and it stops the read here before
    // reaching mid.
    if (n < 0) throw ReadError{QStringLiteral("negative length at offset %1").arg(m_pos)};
    // Need checks the length against the bytes remaining, so an oversized length throws instead of
    // returning a short array.
    Need(n);
    const QByteArray b = m_data.mid(m_pos, n);
    m_pos += n;
    return b;
  }
  qint32 Int32Raw() {
    const QByteArray b = Bytes(4);
    return qFromLittleEndian<qint32>(b.constData());
  }
  QByteArray ShortText() { return Bytes(Byte()); }

  void Expect(quint8 tag, const char *what) {
    const quint8 t = Byte();
    if (t != tag) throw ReadError{QStringLiteral("%1 expected at offset %2 (tag %3)").arg(what).arg(m_pos - 1).arg(t)};
  }

  qint64 IntValue() {
    const quint8 t = Byte();
    return IntAfterTag(t);
  }
  qint64 IntAfterTag(quint8 t) {
    switch (t) {
    // The cast through qint8 sign-extends, so byte 0xFF reads as -1.
    case vaInt8: return qint8(Byte());
    case vaInt16: return qFromLittleEndian<qint16>(Bytes(2).constData());
    case vaInt32: return Int32Raw();
    default: throw ReadError{QStringLiteral("integer expected at offset %1 (tag %2)").arg(m_pos - 1).arg(t)};
    }
  }
  QByteArray StringValue() {
    const quint8 t = Byte();
    if (t == vaString) return ShortText();
    if (t == vaLString) return Bytes(Int32Raw());
    throw ReadError{QStringLiteral("string expected at offset %1 (tag %2)").arg(m_pos - 1).arg(t)};
  }
  double RealAfterTag(quint8 t) {
    if (t == vaExtended) {
      const QByteArray b = Bytes(10);
      return kelvo::ExtendedToDouble(reinterpret_cast<const std::uint8_t *>(b.constData()));
    }
    // An integer tag is also accepted where a real is expected, and any other tag throws in
    // IntAfterTag.
    return double(IntAfterTag(t));
  }

  // Consumes one value of any tag without storing it, which keeps the position aligned past
  // properties or entries that are being skipped. Lists recurse under a depth guard.
  void SkipValue() {
    const quint8 t = Byte();
    switch (t) {
    case vaNull:
    case vaFalse:
    case vaTrue: return;
    case vaList: {
      const Deeper guard(*this);
      while (PeekByte() != vaNull) SkipValue();
      // Consumes the vaNull that ends the list.
      Byte();
      return;
    }
    case vaInt8: Bytes(1); return;
    case vaInt16: Bytes(2); return;
    case vaInt32: Bytes(4); return;
    case vaExtended: Bytes(10); return;
    case vaString:
    case vaIdent: ShortText(); return;
    case vaBinary:
    case vaLString: Bytes(Int32Raw()); return;
    case vaSet:
      // A set ends at its empty name.
      while (!ShortText().isEmpty()) {
      }
      return;
    default: throw ReadError{QStringLiteral("unknown value tag %1 at offset %2").arg(t).arg(m_pos - 1)};
    }
  }

  // An object record into `o`, or skipped when `o` is null. Every failure throws.
  void Record(TStreamObject *o) {
    // The names are not checked here, because ReadPass checks the root's class and nested classes
    // are matched by property name.
    ShortText(); // class name
    ShortText(); // object name
    while (PeekByte() != vaNull) {
      const QByteArray name = ShortText();
      // With no target object each value is skipped, so the whole record is consumed.
      if (o) Property(*o, name);
      else SkipValue();
    }
    // Consumes the end of properties, and the next byte must be the end of children.
    Byte();
    if (Byte() != vaNull) throw ReadError{QStringLiteral("child objects are not supported")};
  }

  // The nested entries of `o` (skipped when null) up to its end marker. Every failure throws.
  void Nested(TStreamObject *o) {
    // The guard bounds recursion through nested entries to kMaxDepth.
    const Deeper guard(*this);
    // Fewer than two bytes cannot hold a string tag and its length, so such a tail ends the loop
    // as if the marker had been read.
    while (Remaining() >= 2) {
      const QByteArray name = StringValue();
      if (name == TObjectStream::kEndMarker) return;
      const QByteArray className = StringValue();
      if (className == "TMemoryStream") {
        // A memory entry holds an integer byte count followed by that many bytes, and all of it is
        // skipped.
        Bytes(IntValue()); // no settings class has a memory property
        continue;
      }
      const TPropInfo *p = o ? o->ClassInfo().Find(name) : nullptr;
      // An unknown property or one that is not an object gives a null target, so its record and
      // nested entries are skipped whole.
      TStreamObject *sub = (p && p->Kind == TPropKind::Object) ? p->SubObject(*o) : nullptr;
      Record(sub);
      Nested(sub);
    }
  }

  // Splits a name such as "Font.Height" into base "Font" and sub-name "Height". Only List, Font
  // and Picture accept a sub-name.
  void Property(TStreamObject &o, const QByteArray &fullName) {
    const qsizetype dot = fullName.indexOf('.');
    const QByteArray base = dot < 0 ? fullName : fullName.left(dot);
    const QByteArray sub = dot < 0 ? QByteArray() : fullName.mid(dot + 1);
    const TPropInfo *p = o.ClassInfo().Find(base);
    // Object properties are stored as nested entries and never inside a record, so finding one
    // here is an error.
    if (!p || p->Kind == TPropKind::Object) throw UnknownProperty(o, fullName);
    auto is = [&](const char *s) { return sub.compare(s, Qt::CaseInsensitive) == 0; };

    switch (p->Kind) {
    case TPropKind::List: {
      if (!is("Strings")) throw UnknownProperty(o, fullName);
      Expect(vaList, "list");
      QStringList lines;
      while (PeekByte() != vaNull) lines << Text(StringValue());
      Byte();
      p->Set(o, lines);
      return;
    }
    case TPropKind::Font: {
      // The current font is fetched first, so each sub-property changes one field and the others
      // keep their loaded or default values. The font is stored back after every sub-property.
      TFont f = p->Get(o).value<TFont>();
      if (is("Charset")) f.Charset = quint8(Ranged(IntValue(), 0, 255, fullName));
      else if (is("Color")) f.Color = Colour(fullName);
      else if (is("Height")) f.Height = qint32(Ranged(IntValue(), INT32_MIN, INT32_MAX, fullName));
      else if (is("Size")) f.SetSize(int(Ranged(IntValue(), -32768, 32767, fullName)));
      else if (is("Name")) f.Name = Text(StringValue());
      else if (is("Style")) f.Style = Styles(fullName);
      else if (is("Pitch")) Expect(vaIdent, "pitch"), ShortText();
      else throw UnknownProperty(o, fullName);
      p->Set(o, QVariant::fromValue(f));
      return;
    }
    case TPropKind::Picture: {
      if (!is("Data")) throw UnknownProperty(o, fullName);
      Expect(vaBinary, "picture data");
      QByteArray bytes = Bytes(Int32Raw());
      TPicture pic;
      if (!bytes.isEmpty()) {
        // The first byte is the class name's length. With n = 3, bytes 1 to 3 are the class name
        // and the data starts at byte 4.
        const int n = quint8(bytes[0]);
        if (n + 1 > bytes.size()) throw ReadError{QStringLiteral("damaged picture in %1").arg(QString::fromLatin1(fullName))};
        pic.GraphicClass = QString::fromLatin1(bytes.mid(1, n));
        pic.Data = bytes.mid(1 + n);
        // Pictures that carry their own length in front of the picture file.
        if (pic.Data.size() >= 4 && qFromLittleEndian<qint32>(pic.Data.constData()) == pic.Data.size() - 4)
          pic.Data.remove(0, 4);
      }
      p->Set(o, QVariant::fromValue(pic));
      return;
    }
    default: break;
    }
    // Every remaining kind takes a bare name, so any sub-name is rejected.
    if (!sub.isEmpty()) throw UnknownProperty(o, fullName);

    switch (p->Kind) {
    case TPropKind::Text: p->Set(o, Text(StringValue())); return;
    case TPropKind::Integer:
    case TPropKind::Short:
    case TPropKind::Byte:
    case TPropKind::Word: {
      qint64 lo, hi;
      KindRange(p->Kind, &lo, &hi);
      p->Set(o, Ranged(IntValue(), lo, hi, fullName));
      return;
    }
    case TPropKind::Boolean: {
      const quint8 t = Byte();
      // Only the true and false tags are accepted, and an integer is rejected.
      if (t != vaTrue && t != vaFalse) throw BadValue(fullName);
      p->Set(o, t == vaTrue);
      return;
    }
    case TPropKind::Char: {
      const QString s = Text(StringValue());
      // The text must decode to exactly one UTF-16 unit, and the writer's zero byte decodes to one
      // null char.
      if (s.size() != 1) throw BadValue(fullName);
      p->Set(o, QVariant::fromValue(s[0]));
      return;
    }
    case TPropKind::Real:
    case TPropKind::Money:
    case TPropKind::Date: {
      double d = RealAfterTag(Byte());
      // A money value is rounded to four decimals, since the extended real converted to a double
      // may not hold it exactly.
      if (p->Kind == TPropKind::Money) d = kelvo::RoundMoney(d);
      p->Set(o, d);
      return;
    }
    case TPropKind::Colour: p->Set(o, qint64(Colour(fullName))); return;
    case TPropKind::Enum: {
      // Only an identifier is accepted. It is matched case-insensitively, and its index in
      // EnumNames becomes the value.
      Expect(vaIdent, "identifier");
      const QByteArray ident = ShortText();
      for (qsizetype i = 0; i < p->EnumNames.size(); ++i)
        if (ident.compare(p->EnumNames[i], Qt::CaseInsensitive) == 0) {
          p->Set(o, qint64(i));
          return;
        }
      throw BadValue(fullName);
    }
    default: throw BadValue(fullName);
    }
  }

private:
  // One level of nesting for as long as it lives.
  class Deeper {
  public:
    // The depth is counted up, and taken back before throwing so that the count stays balanced.
    // The destructor takes it back on every other exit, exceptions included.
    explicit Deeper(Reader &r) : m_r(r) {
      if (++m_r.m_depth > kMaxDepth) {
        --m_r.m_depth;
        throw ReadError{QStringLiteral("nesting deeper than %1 levels at offset %2").arg(kMaxDepth).arg(m_r.m_pos)};
      }
    }
    ~Deeper() { --m_r.m_depth; }
    Deeper(const Deeper &) = delete;
    Deeper &operator=(const Deeper &) = delete;

  private:
    Reader &m_r;
  };

  void Need(qint64 n) {
    if (n > Remaining()) throw ReadError{QStringLiteral("unexpected end of stream at offset %1").arg(m_pos)};
  }
  static ReadError UnknownProperty(const TStreamObject &o, const QByteArray &name) {
    return {QStringLiteral("class %1 has no property %2").arg(o.ClassName(), QString::fromLatin1(name))};
  }
  static ReadError BadValue(const QByteArray &name) {
    return {QStringLiteral("invalid value of property %1").arg(QString::fromLatin1(name))};
  }
  static qint64 Ranged(qint64 v, qint64 lo, qint64 hi, const QByteArray &name) {
    if (v < lo || v > hi) throw BadValue(name);
    return v;
  }
  // A colour is read either as an identifier from either colour table or as a 32-bit integer.
  TColor Colour(const QByteArray &name) {
    const quint8 t = Byte();
    if (t == vaIdent) {
      TColor c;
      if (!kelvo::IdentToColor(ShortText(), &c)) throw BadValue(name);
      return c;
    }
    return TColor(Ranged(IntAfterTag(t), INT32_MIN, INT32_MAX, name));
  }
  TFontStyles Styles(const QByteArray &name) {
    Expect(vaSet, "set");
    TFontStyles styles;
    for (QByteArray s = ShortText(); !s.isEmpty(); s = ShortText()) {
      bool known = false;
      for (const FontStyleName &f : kFontStyles)
        if (s.compare(f.name, Qt::CaseInsensitive) == 0) {
          styles |= f.style;
          known = true;
        }
      // An unknown style name rejects the whole set.
      if (!known) throw BadValue(name);
    }
    return styles;
  }

  // The data is held by reference, so the Reader must not outlive the array passed in.
  const QByteArray &m_data;
  int m_codePage = 1252;
  qsizetype m_pos = 0;
  int m_depth = 0;
  bool m_sawLegacy = false;
};

} // namespace

QByteArray TObjectStream::Write(const TStreamObject &root) {
  Writer w;
  // The signature is written without its terminating zero.
  w.out.append(kSignature, 4);
  w.Record(root);
  w.Nested(root);
  w.StringValue(kEndMarker);
  return w.out;
}

namespace {

// One reading pass; texts that are not UTF-8 in `codePage`.
bool ReadPass(const QByteArray &data, TStreamObject &root, int codePage, QString *error, bool *sawLegacy) {
  Reader r(data, codePage);
  // The signature and the root record: every failure fails the load.
  try {
    if (r.Remaining() < 4 || data.left(4) != TObjectStream::kSignature)
      throw ReadError{QStringLiteral("not an object stream")};
    // Only the signature is consumed, and the class name is left for Record.
    r.Bytes(4);
    {
      // The class name must be the root's own.
      Reader peek(data, codePage);
      // A separate reader peeks at the class name, so r's position stays at the record's start.
      peek.Bytes(4);
      const QByteArray className = peek.ShortText();
      if (className.compare(root.ClassInfo().Name(), Qt::CaseInsensitive) != 0)
        throw ReadError{QStringLiteral("the stream holds a %1, not a %2")
                            .arg(QString::fromLatin1(className), root.ClassName())};
    }
    // An unknown root property or a bad root value fails the load here.
    r.Record(&root);
  } catch (const ReadError &e) {
    if (error) *error = e.message;
    return false;
  }
  // Nested entries: a damaged or cut-off tail ends the load with what was read so far.
  try {
    // Errors are swallowed, so every property set before the damage keeps its value.
    r.Nested(&root);
  } catch (const ReadError &) {
  }
  *sawLegacy = r.SawLegacyText();
  return true;
}

} // namespace

bool TObjectStream::Read(const QByteArray &data, TStreamObject &root, QString *error) {
  bool sawLegacy = false;
  // The first pass reads non-UTF-8 text in code page 1252.
  if (!ReadPass(data, root, 1252, error, &sawLegacy)) return false;
  // Texts of an older file are in the code page of the file's own language, known once it is read: a second
  // pass reads them in that code page.
  const int codePage = root.LegacyCodePage();
  // The second pass reads the same data into the same root and overwrites the texts.
  // LegacyCodePage is asked only after the first pass has filled the root.
  if (sawLegacy && codePage > 0 && codePage != 1252) return ReadPass(data, root, codePage, error, &sawLegacy);
  return true;
}

bool TObjectStream::SaveToFile(const QString &path, const TStreamObject &root, QString *error) {
  // Catalogue and account files hold customer details, a password digest and the scrambled FTP password.
  return kelvo::WriteFileAtomically(path, Write(root), error, kelvo::FileAccess::OwnerOnly);
}

bool TObjectStream::LoadFromFile(const QString &path, TStreamObject &root, QString *error) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    // When the file cannot be opened, the error receives QFile's own message.
    if (error) *error = f.errorString();
    return false;
  }
  return Read(f.readAll(), root, error);
}
