/*
 * Looks up properties in a class description and copies or compares two stream objects. Both walk
 * the class's property list in declaration order. Values pass through each property's Get and Set,
 * and owned objects are handled by recursing through SubObject.
 */
#include "TStreamObject.h"

TClassInfo::TClassInfo(const char *className, std::vector<TPropInfo> properties)
    : m_name(className), m_properties(std::move(properties)) {}

const TPropInfo *TClassInfo::Find(QByteArrayView name) const {
  // This is a linear scan where the first match wins: if two names differ only in letter case, the
  // one declared first is returned.
  for (const TPropInfo &p : m_properties)
    if (name.compare(p.Name, Qt::CaseInsensitive) == 0) return &p;
  return nullptr;
}

void TStreamObject::CopyFrom(const TStreamObject &source) {
  // Two objects are the same class only when they share one class-info object. The stream-class
  // macro makes each class return its single StaticClassInfo instance.
  if (&source == this || &source.ClassInfo() != &ClassInfo()) return;
  for (const TPropInfo &p : ClassInfo().Properties()) {
    if (p.Kind == TPropKind::Object) {
      TStreamObject *mine = p.SubObject(*this);
      const TStreamObject *theirs = p.SubObject(source);
      // When either side has no sub-object, that property is skipped and this object's sub-object
      // stays as it was.
      if (mine && theirs) mine->CopyFrom(*theirs);
    } else {
      // Each value passes from the getter to the setter as a QVariant, so setters with side
      // effects run in declaration order.
      p.Set(*this, p.Get(source));
    }
  }
}

bool TStreamObject::SameProperties(const TStreamObject &a, const TStreamObject &b, QString *difference) {
  if (&a.ClassInfo() != &b.ClassInfo()) {
    if (difference) *difference = QStringLiteral("(class %1 / %2)").arg(a.ClassName(), b.ClassName());
    return false;
  }
  for (const TPropInfo &p : a.ClassInfo().Properties()) {
    const QString name = QString::fromLatin1(p.Name);
    if (p.Kind == TPropKind::Object) {
      const TStreamObject *sa = p.SubObject(a);
      const TStreamObject *sb = p.SubObject(b);
      if (!sa || !sb) {
        // Two null sub-objects count as equal; a difference is only when exactly one side is null.
        if (sa != sb) {
          if (difference) *difference = name;
          return false;
        }
        continue;
      }
      QString inner;
      if (!SameProperties(*sa, *sb, &inner)) {
        // Inner paths are prefixed with the property name, so a difference in Name inside
        // sub-object Sub reads "Sub.Name".
        if (difference) *difference = name + '.' + inner;
        return false;
      }
    } else if (p.Get(a) != p.Get(b)) {
      if (difference) *difference = name;
      return false;
    }
  }
  return true;
}
