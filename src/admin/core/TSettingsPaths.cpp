/*
 * Turns a tree of streamed properties into dotted setting paths and converts each setting between
 * its stored value and one line of text. collect walks sub-objects depth-first and splits each
 * font into five part paths; FindSetting resolves a single path the same way and rebuilds it with
 * the properties' own spelling. SettingValue and AssignSetting unpack or repack the font when a
 * ref names one of its parts. FormatValue and ParseSetting switch on partKind, so a font part is
 * handled as its own kind. Escaping keeps text, characters and list lines on one line.
 */
#include "TSettingsPaths.h"

#include "HtmlColor.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

namespace kelvo::admin {
namespace {

QString tr(const char *text) { return QCoreApplication::translate("TSettingsPaths", text); }

// The part names as they appear in paths, in the order collect lists them.
const QList<QPair<TFontPart, const char *>> kFontParts = {
    {TFontPart::Name, "Name"},   {TFontPart::Size, "Size"},       {TFontPart::Color, "Color"},
    {TFontPart::Style, "Style"}, {TFontPart::Charset, "Charset"},
};

// The style names used by the font Style part, written comma-separated and parsed in any letter
// case.
const QList<QPair<TFontStyle, const char *>> kStyles = {
    {TFontStyle::fsBold, "fsBold"},
    {TFontStyle::fsItalic, "fsItalic"},
    {TFontStyle::fsUnderline, "fsUnderline"},
    {TFontStyle::fsStrikeOut, "fsStrikeOut"},
};

const char *const kSystemColorNames[] = {"clWindow", "clWindowText", "clHighlight", "clHighlightText", "clBtnFace",
                                         "clGrayText", "clBtnText",   "clNone",      "clDefault"};

// An object property adds no entry of its own, only its sub-object's properties under "Path."; a
// null sub-object adds nothing.
void collect(TStreamObject &object, const QString &prefix, QList<TSettingRef> &out) {
  for (const TPropInfo &p : object.ClassInfo().Properties()) {
    const QString path = prefix + QString::fromLatin1(p.Name);
    if (p.Kind == TPropKind::Object) {
      if (TStreamObject *sub = p.SubObject(object)) collect(*sub, path + '.', out);
    } else if (p.Kind == TPropKind::Font) {
      for (const auto &[part, name] : kFontParts)
        out.append({path + '.' + QLatin1String(name), &object, &p, part});
    } else {
      out.append({path, &object, &p, TFontPart::None});
    }
  }
}

// The kind a font part is read and written as.
TPropKind partKind(const TSettingRef &ref) {
  // Style borrows the Font kind to mean the style set, so FormatValue and ParseSetting handle it
  // in their Font case.
  switch (ref.fontPart) {
  case TFontPart::None: return ref.prop->Kind;
  case TFontPart::Name: return TPropKind::Text;
  case TFontPart::Size: return TPropKind::Integer;
  case TFontPart::Color: return TPropKind::Colour;
  case TFontPart::Style: return TPropKind::Font; // the style set
  case TFontPart::Charset: return TPropKind::Byte;
  }
  // Reached only for a part value outside the enumerators.
  return ref.prop->Kind;
}

QString formatColour(TColor c) {
  QByteArray ident;
  if (kelvo::ColorToIdent(c, &ident)) return QString::fromLatin1(ident);
  // Tried only when ColorToIdent knows no identifier: each system name is resolved and compared
  // with the colour.
  for (const char *name : kSystemColorNames) {
    TColor named;
    if (kelvo::IdentToColor(name, &named) && named == c) return QString::fromLatin1(name);
  }
  // The low byte is printed first, so 0x00CC8844 formats as #4488CC.
  return QStringLiteral("#%1%2%3")
      .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
      .toUpper();
}

bool parseColour(const QString &text, TColor *out) {
  const QString t = text.trimmed();
  // Identifiers are tried before hex and before the basic names.
  if (kelvo::IdentToColor(t.toLatin1(), out)) return true;
  // Six hex digits with an optional '#'; three-digit forms are refused.
  static const QRegularExpression hex(QStringLiteral("^#?[0-9A-Fa-f]{6}$"));
  if (hex.match(t).hasMatch()) {
    *out = ParseHtmlColor(t);
    return true;
  }
  static const QStringList names = {"white", "black", "lime", "yellow", "green", "aqua",   "fuchsia", "maroon",
                                    "olive", "silver", "navy", "red",   "purple", "blue", "gray",    "teal"};
  // The sixteen basic names match in any letter case and are lowered before parsing.
  if (names.contains(t.toLower())) {
    *out = ParseHtmlColor(t.toLower());
    return true;
  }
  return false;
}

QString formatReal(double v) {
  // Six decimals, then trailing zeros and a bare point trimmed: 2.5 gives "2.500000" and then
  // "2.5", 3.0 gives "3", and -0.0000001 gives "-0.000000", trims to "-0" and becomes "0".
  QString s = QString::number(v, 'f', 6);
  if (s.contains('.')) {
    while (s.endsWith('0')) s.chop(1);
    if (s.endsWith('.')) s.chop(1);
  }
  if (s == QLatin1String("-0")) s = QStringLiteral("0");
  return s;
}

// Returns false for non-integer kinds and leaves lo and hi unchanged.
bool integerRange(TPropKind kind, qint64 *lo, qint64 *hi) {
  switch (kind) {
  case TPropKind::Integer: *lo = INT32_MIN; *hi = INT32_MAX; return true;
  case TPropKind::Short: *lo = -32768; *hi = 32767; return true;
  case TPropKind::Byte: *lo = 0; *hi = 255; return true;
  case TPropKind::Word: *lo = 0; *hi = 65535; return true;
  default: return false;
  }
}

} // namespace

// The backslash itself is escaped, so the escapes can be undone. Text holding a backslash followed
// by n comes out as two backslashes and n, which unescapes to the backslash and n, not a newline.
QString EscapeText(const QString &text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    switch (c.unicode()) {
    case '\\': out += QLatin1String("\\\\"); break;
    case '\n': out += QLatin1String("\\n"); break;
    case '\r': out += QLatin1String("\\r"); break;
    case '\t': out += QLatin1String("\\t"); break;
    default: out += c;
    }
  }
  return out;
}

QString UnescapeText(const QString &text) {
  QString out;
  out.reserve(text.size());
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // A backslash at the very end is kept as it is.
    if (c != '\\' || i + 1 == text.size()) {
      out += c;
      continue;
    }
    const QChar n = text[++i];
    switch (n.unicode()) {
    case 'n': out += '\n'; break;
    case 'r': out += '\r'; break;
    case 't': out += '\t'; break;
    case '\\': out += '\\'; break;
    // An unknown escape keeps both characters, so a backslash followed by x stays unchanged.
    default: out += '\\'; out += n; break;
    }
  }
  return out;
}

QList<TSettingRef> AllSettings(TStreamObject &root) {
  QList<TSettingRef> out;
  collect(root, QString(), out);
  return out;
}

// Each part is looked up in the current object's class, and canonical collects the property names
// as the class spells them.
TSettingRef FindSetting(TStreamObject &root, const QString &path) {
  const QStringList parts = path.trimmed().split('.');
  TStreamObject *object = &root;
  QString canonical;
  for (int i = 0; i < parts.size(); ++i) {
    const TPropInfo *p = object->ClassInfo().Find(parts[i].toLatin1());
    // The empty check refuses paths such as "A..B", a trailing dot, or an empty path.
    if (!p || parts[i].isEmpty()) return {};
    canonical += QString::fromLatin1(p->Name);
    const bool last = i + 1 == parts.size();
    if (p->Kind == TPropKind::Object) {
      // A path that ends at an object names no value, so it is refused.
      if (last) return {};
      object = p->SubObject(*object);
      if (!object) return {};
      canonical += '.';
      continue;
    }
    if (p->Kind == TPropKind::Font) {
      // A font is named by its parts: "Theme.OffThemeButton.Font.Name".
      if (i + 2 != parts.size()) return {};
      for (const auto &[part, name] : kFontParts)
        if (parts[i + 1].compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
          return {canonical + '.' + QLatin1String(name), object, p, part};
      return {};
    }
    // A plain value has to be the last part, so anything after it refuses the path.
    if (!last) return {};
    return {canonical, object, p, TFontPart::None};
  }
  return {};
}

QVariant SettingValue(const TSettingRef &ref) {
  if (!ref.IsValid()) return {};
  // For a part, the whole font is read and one field picked out; the integer fields are widened to
  // qint64 so FormatValue can read them with toLongLong.
  const QVariant v = ref.prop->Get(*ref.object);
  if (ref.fontPart == TFontPart::None) return v;
  const TFont f = v.value<TFont>();
  switch (ref.fontPart) {
  case TFontPart::Name: return f.Name;
  case TFontPart::Size: return qint64(f.Size());
  case TFontPart::Color: return qint64(f.Color);
  case TFontPart::Style: return qint64(f.Style.toInt());
  case TFontPart::Charset: return qint64(f.Charset);
  case TFontPart::None: break;
  }
  return {};
}

void AssignSetting(const TSettingRef &ref, const QVariant &value) {
  if (!ref.IsValid()) return;
  if (ref.fontPart == TFontPart::None) {
    ref.prop->Set(*ref.object, value);
    return;
  }
  // Read, change one field, write back: the other font fields keep their current values and the
  // whole font is set again.
  TFont f = ref.prop->Get(*ref.object).value<TFont>();
  switch (ref.fontPart) {
  case TFontPart::Name: f.Name = value.toString(); break;
  case TFontPart::Size: f.SetSize(int(value.toLongLong())); break;
  case TFontPart::Color: f.Color = TColor(value.toLongLong()); break;
  case TFontPart::Style: f.Style = TFontStyles::fromInt(int(value.toLongLong())); break;
  case TFontPart::Charset: f.Charset = quint8(value.toLongLong()); break;
  case TFontPart::None: break;
  }
  ref.prop->Set(*ref.object, QVariant::fromValue(f));
}

QString FormatSetting(const TSettingRef &ref) { return FormatValue(ref, SettingValue(ref)); }

// Switches on partKind, not on the property's kind, so a font's Size part formats as an Integer.
QString FormatValue(const TSettingRef &ref, const QVariant &v) {
  if (!ref.IsValid()) return {};
  switch (partKind(ref)) {
  case TPropKind::Text: return EscapeText(v.toString());
  case TPropKind::Integer:
  case TPropKind::Short:
  case TPropKind::Byte:
  case TPropKind::Word: return QString::number(v.toLongLong());
  case TPropKind::Boolean: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
  case TPropKind::Char: return EscapeText(QString(v.toChar()));
  case TPropKind::Real:
  case TPropKind::Money: return formatReal(v.toDouble());
  // The date is held as a double and printed in ISO form without milliseconds.
  case TPropKind::Date: return kelvo::FromDateTime(v.toDouble()).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
  case TPropKind::Colour: return formatColour(TColor(v.toLongLong()));
  case TPropKind::Enum: {
    const qint64 i = v.toLongLong();
    // An index outside the names is printed as its number.
    return i >= 0 && i < ref.prop->EnumNames.size() ? QString::fromLatin1(ref.prop->EnumNames[i]) : QString::number(i);
  }
  case TPropKind::List: {
    QStringList lines;
    for (const QString &l : v.toStringList()) lines << EscapeText(l);
    // Lines are joined by the two characters backslash and n, the separator ParseSetting splits
    // on.
    return lines.join(QLatin1String("\\n"));
  }
  case TPropKind::Font: { // the style set
    QStringList names;
    const auto styles = TFontStyles::fromInt(int(v.toLongLong()));
    for (const auto &[flag, name] : kStyles)
      if (styles.testFlag(flag)) names << QLatin1String(name);
    return names.join(',');
  }
  case TPropKind::Picture: {
    const TPicture pic = v.value<TPicture>();
    if (pic.IsEmpty()) return {};
    // Pictures aren't shown as text; only their graphic class and byte count are printed.
    return QStringLiteral("%1, %2 bytes").arg(pic.GraphicClass).arg(pic.Data.size());
  }
  case TPropKind::Object: break;
  }
  return {};
}

bool ParseSetting(const TSettingRef &ref, const QString &text, QVariant *value, QString *error) {
  auto fail = [&](const QString &message) {
    if (error) *error = message;
    return false;
  };
  if (!ref.IsValid()) return fail(tr("Unknown setting."));
  const TPropKind kind = partKind(ref);
  switch (kind) {
  case TPropKind::Text: *value = UnescapeText(text); return true;
  case TPropKind::Integer:
  case TPropKind::Short:
  case TPropKind::Byte:
  case TPropKind::Word: {
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    qint64 lo = 0, hi = 0;
    // The range is checked in qint64 after parsing, so for a Byte, 300 parses but is refused as
    // outside 0 to 255.
    integerRange(kind, &lo, &hi);
    if (!ok) return fail(tr("'%1' is not a whole number.").arg(text));
    if (n < lo || n > hi) return fail(tr("%1 is outside %2 to %3.").arg(n).arg(lo).arg(hi));
    *value = n;
    return true;
  }
  case TPropKind::Boolean: {
    const QString t = text.trimmed().toLower();
    // Accepts true, 1 or yes and false, 0 or no, in any letter case.
    if (t == "true" || t == "1" || t == "yes") *value = true;
    else if (t == "false" || t == "0" || t == "no") *value = false;
    else return fail(tr("'%1' is not True or False.").arg(text));
    return true;
  }
  case TPropKind::Char: {
    const QString t = UnescapeText(text);
    // Escapes are undone first, so backslash-t counts as the single tab character it becomes.
    if (t.size() != 1) return fail(tr("'%1' is not one character.").arg(text));
    *value = t[0];
    return true;
  }
  case TPropKind::Real:
  case TPropKind::Money: {
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d)) return fail(tr("'%1' is not a number.").arg(text));
    *value = d;
    return true;
  }
  case TPropKind::Date: {
    // Tries a full ISO date-time first, then a bare date, taken as midnight.
    QDateTime dt = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    if (!dt.isValid()) {
      const QDate d = QDate::fromString(text.trimmed(), Qt::ISODate);
      if (d.isValid()) dt = QDateTime(d, QTime(0, 0));
    }
    if (!dt.isValid()) return fail(tr("'%1' is not a date (yyyy-MM-dd or yyyy-MM-ddTHH:mm:ss).").arg(text));
    *value = kelvo::ToDateTime(dt);
    return true;
  }
  case TPropKind::Colour: {
    TColor c = 0;
    if (!parseColour(text, &c)) return fail(tr("'%1' is not a colour (#RRGGBB or an identifier such as clNavy).").arg(text));
    *value = qint64(c);
    return true;
  }
  case TPropKind::Enum: {
    const QString t = text.trimmed();
    // Names match in any letter case; the stored value is the name's index.
    for (int i = 0; i < ref.prop->EnumNames.size(); ++i)
      if (t.compare(QString::fromLatin1(ref.prop->EnumNames[i]), Qt::CaseInsensitive) == 0) {
        *value = qint64(i);
        return true;
      }
    QStringList names;
    for (const QByteArray &n : ref.prop->EnumNames) names << QString::fromLatin1(n);
    return fail(tr("'%1' is not one of %2.").arg(text, names.join(QLatin1String(", "))));
  }
  case TPropKind::List: {
    QStringList lines;
    // Empty text means an empty list, not a list with one empty line.
    if (!text.isEmpty())
      for (const QString &l : text.split(QLatin1String("\\n"))) lines << UnescapeText(l);
    *value = lines;
    return true;
  }
  case TPropKind::Font: { // the style set
    TFontStyles styles;
    // Empty parts are skipped, so empty text clears every style; each other part has to name a
    // style.
    for (const QString &part : text.split(',', Qt::SkipEmptyParts)) {
      bool found = false;
      for (const auto &[flag, name] : kStyles)
        if (part.trimmed().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
          styles |= flag;
          found = true;
        }
      if (!found) return fail(tr("'%1' is not a font style (fsBold, fsItalic, fsUnderline, fsStrikeOut).").arg(part));
    }
    *value = qint64(styles.toInt());
    return true;
  }
  case TPropKind::Picture: {
    TPicture pic;
    // Empty text clears the picture. Otherwise the file has to exist, load, and decode into an
    // image.
    if (!text.trimmed().isEmpty()) {
      if (!QFileInfo(text).isFile() || !pic.LoadFromFile(text) || pic.ToImage().isNull())
        return fail(tr("'%1' is not a picture file that can be read.").arg(text));
    }
    *value = QVariant::fromValue(pic);
    return true;
  }
  case TPropKind::Object: break;
  }
  // Reached for Object, which collect and FindSetting never return as a setting.
  return fail(tr("Unknown setting."));
}

} // namespace kelvo::admin
