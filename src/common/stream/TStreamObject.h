#pragma once
// Objects that the object stream writes and reads by name: each class lists its published properties once, in
// declaration order, with their kinds and declared defaults (TClassInfo). Reading, writing, copying and
// comparing are done from that list, never by hand per class.
//
// A class declares itself with KELVO_STREAM_CLASS(TName) in its body and defines StaticClassInfo() in its
// source file:
//
//   const TClassInfo &TFreight::StaticClassInfo() {
//     using C = TFreight;
//     static const TClassInfo info("TFreight", {
//         TPropInfo::Integer("FreightMode", &C::FreightMode, &C::SetFreightMode),
//         TPropInfo::Money("Local", &C::Local, &C::SetLocal),
//     });
//     return info;
//   }
//
// Simple properties are declared with KELVO_PROPERTY(Type, Name, initial value): a getter Name(), a setter
// SetName() and a field FName.
#include "TColor.h"
#include "TDateTime.h"
#include "TFont.h"
#include "TPicture.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

class TStreamObject;

enum class TPropKind {
  Text,     // string (tag 6, or 12 when longer than 255 bytes); not written when empty
  Integer,  // signed 32 bits (tags 2, 3, 4)
  Short,    // signed 16 bits
  Byte,     // unsigned 8 bits
  Word,     // unsigned 16 bits
  Boolean,  // tags 8, 9
  Char,     // a one-character string
  Real,     // tag 5 (10-byte extended); not written when 0
  Money,    // as Real, rounded to four decimals
  Date,     // as Real
  Colour,   // identifier of a basic colour (tag 7), otherwise an integer
  Enum,     // identifier (tag 7)
  List,     // NAME.Strings: a list (tag 1) of strings; not written when empty
  Font,     // NAME.Charset, NAME.Color, NAME.Height, NAME.Name, NAME.Style
  Picture,  // NAME.Data: binary (tag 10); not written when empty
  Object    // an owned settings object: written as a nested entry after the object's record
};

struct TPropInfo {
  QByteArray Name;
  TPropKind Kind = TPropKind::Integer;
  // The declared default: a property equal to it is not written. Integer kinds, booleans (0/1) and
  // enumerations (the value's index).
  std::optional<qint64> DeclaredDefault;
  // Enumeration value names, by index.
  QList<QByteArray> EnumNames;

  // Values travel as QVariant: QString, qint64 (integer kinds, colours, enumerations), bool, QChar, double,
  // QStringList, TFont, TPicture.
  std::function<QVariant(const TStreamObject &)> Get;
  std::function<void(TStreamObject &, const QVariant &)> Set;
  // Object properties: the owned sub-object.
  std::function<TStreamObject *(const TStreamObject &)> SubObject;

  template <class C, class R, class A>
  static TPropInfo Make(const char *name, TPropKind kind, R (C::*get)() const, void (C::*set)(A));

  template <class C, class R, class A>
  static TPropInfo Text(const char *name, R (C::*get)() const, void (C::*set)(A)) {
    return Make(name, TPropKind::Text, get, set);
  }
  template <class C, class R, class A>
  static TPropInfo Integer(const char *name, R (C::*get)() const, void (C::*set)(A),
                           std::optional<qint64> declaredDefault = std::nullopt) {
    TPropInfo p = Make(name, TPropKind::Integer, get, set);
    p.DeclaredDefault = declaredDefault;
    return p;
  }
  template <class C, class R, class A>
  static TPropInfo Short(const char *name, R (C::*get)() const, void (C::*set)(A)) {
    return Make(name, TPropKind::Short, get, set);
  }
  template <class C, class R, class A>
  static TPropInfo Byte(const char *name, R (C::*get)() const, void (C::*set)(A)) {
    return Make(name, TPropKind::Byte, get, set);
  }
  template <class C, class R, class A>
  static TPropInfo Word(const char *name, R (C::*get)() const, void (C::*set)(A)) {
    return Make(name, TPropKind::Word, get, set);
  }
  template <class C, class R, class A>
  static TPropInfo Boolean(const char *name, R (C::*get)() const, void (C::*set)(A),
                           std::optional<bool> declaredDefault = std::nullopt) {
    TPropInfo p = Make(name, TPropKind::Boolean, get, set);
    if (declaredDefault) p.DeclaredDefault = *declaredDefault ? 1 : 0;
    return p;
  }
  template <class C, class R, class A>
  static TPropInfo Char(const char *name, R (C::*get)() const, void (C::*set)(A)) {
    return Make(name, TPropKind::Char, get, set);
  }
  template <class C, class R, class A>
  static TPropInfo Real(const char *name, R (C::*get)() const, void (C::*set)(A)) {
    return Make(name, TPropKind::Real, get, set);
  }
  template <class C, class R, class A>
  static TPropInfo Money(const char *name, R (C::*get)() const, void (C::*set)(A)) {
    return Make(name, TPropKind::Money, get, set);
  }
  template <class C, class R, class A>
  static TPropInfo Date(const char *name, R (C::*get)() const, void (C::*set)(A)) {
    return Make(name, TPropKind::Date, get, set);
  }
  template <class C, class R, class A>
  static TPropInfo Colour(const char *name, R (C::*get)() const, void (C::*set)(A)) {
    return Make(name, TPropKind::Colour, get, set);
  }
  // `names` are the value names in the order of the enumeration's values 0, 1, 2 ...
  template <class C, class R, class A>
  static TPropInfo Enum(const char *name, R (C::*get)() const, void (C::*set)(A), QList<QByteArray> names,
                        std::optional<std::decay_t<R>> declaredDefault = std::nullopt) {
    TPropInfo p = Make(name, TPropKind::Enum, get, set);
    p.EnumNames = std::move(names);
    if (declaredDefault) p.DeclaredDefault = static_cast<qint64>(*declaredDefault);
    return p;
  }
  template <class C, class R, class A>
  static TPropInfo List(const char *name, R (C::*get)() const, void (C::*set)(A)) {
    return Make(name, TPropKind::List, get, set);
  }
  template <class C, class R, class A>
  static TPropInfo Font(const char *name, R (C::*get)() const, void (C::*set)(A)) {
    return Make(name, TPropKind::Font, get, set);
  }
  template <class C, class R, class A>
  static TPropInfo Picture(const char *name, R (C::*get)() const, void (C::*set)(A)) {
    return Make(name, TPropKind::Picture, get, set);
  }
  template <class C, class O>
  static TPropInfo Object(const char *name, O *(C::*get)() const) {
    TPropInfo p;
    p.Name = name;
    p.Kind = TPropKind::Object;
    p.SubObject = [get](const TStreamObject &o) -> TStreamObject * { return (static_cast<const C &>(o).*get)(); };
    return p;
  }
};

class TClassInfo {
public:
  TClassInfo(const char *className, std::vector<TPropInfo> properties);
  const QByteArray &Name() const { return m_name; }
  const std::vector<TPropInfo> &Properties() const { return m_properties; }
  // The property of that name (any letter case), or null.
  const TPropInfo *Find(QByteArrayView name) const;

private:
  QByteArray m_name;
  std::vector<TPropInfo> m_properties;
};

class TStreamObject {
public:
  virtual ~TStreamObject() = default;
  virtual const TClassInfo &ClassInfo() const = 0;
  QString ClassName() const { return QString::fromLatin1(ClassInfo().Name()); }
  // The Windows code page of texts that are not UTF-8 in a stream of this object (files written by older
  // versions, in the 8-bit code page of their language); asked after the object was read. 0: code page 1252.
  virtual int LegacyCodePage() const { return 0; }

  // Copies every published property of `source` (an object of the same class) through the setters; owned
  // sub-objects are copied into this object's own sub-objects. Does nothing for another class.
  void CopyFrom(const TStreamObject &source);

  // True when both objects have the same class and every published property (sub-objects included) is equal;
  // otherwise `difference` receives the dotted path of the first property that differs.
  static bool SameProperties(const TStreamObject &a, const TStreamObject &b, QString *difference = nullptr);
};

Q_DECLARE_METATYPE(TFont)
Q_DECLARE_METATYPE(TPicture)

#define KELVO_STREAM_CLASS(TName)                                                                              \
public:                                                                                                        \
  static const TClassInfo &StaticClassInfo();                                                                  \
  const TClassInfo &ClassInfo() const override { return StaticClassInfo(); }                                   \
  TName(const TName &) = delete;                                                                               \
  TName &operator=(const TName &) = delete;                                                                    \
  using TStreamObject::CopyFrom;

// A property with a getter, a plain setter and a field initialised to the remaining arguments.
#define KELVO_PROPERTY(Type, Name, ...)                                                                        \
private:                                                                                                       \
  Type F##Name{__VA_ARGS__};                                                                                   \
                                                                                                               \
public:                                                                                                        \
  Type Name() const { return F##Name; }                                                                        \
  void Set##Name(const Type &value) { F##Name = value; }

// ---- implementation of the property builder ----

namespace kelvo::stream_detail {

template <class T> QVariant ToVariant(const T &v) {
  if constexpr (std::is_enum_v<T>) return QVariant::fromValue<qint64>(static_cast<qint64>(v));
  else if constexpr (std::is_same_v<T, bool>) return QVariant(v);
  else if constexpr (std::is_integral_v<T>) return QVariant::fromValue<qint64>(static_cast<qint64>(v));
  else return QVariant::fromValue(v);
}

template <class T> T FromVariant(const QVariant &v) {
  if constexpr (std::is_enum_v<T>) return static_cast<T>(v.toLongLong());
  else if constexpr (std::is_same_v<T, bool>) return v.toBool();
  else if constexpr (std::is_integral_v<T>) return static_cast<T>(v.toLongLong());
  else if constexpr (std::is_same_v<T, double>) return v.toDouble();
  else return v.value<T>();
}

} // namespace kelvo::stream_detail

template <class C, class R, class A>
TPropInfo TPropInfo::Make(const char *name, TPropKind kind, R (C::*get)() const, void (C::*set)(A)) {
  using T = std::decay_t<A>;
  TPropInfo p;
  p.Name = name;
  p.Kind = kind;
  p.Get = [get](const TStreamObject &o) {
    return kelvo::stream_detail::ToVariant<std::decay_t<R>>((static_cast<const C &>(o).*get)());
  };
  p.Set = [set](TStreamObject &o, const QVariant &v) {
    (static_cast<C &>(o).*set)(kelvo::stream_detail::FromVariant<T>(v));
  };
  return p;
}
