#pragma once
// The binary object stream of the catalogue file (".tally") and the account file (".ord").
//
// "TPF0", then the root object's record (class name, empty object name, its written properties by name, an end
// of properties, an end of children), then the nested entries of its owned settings objects (property name,
// class name, the object's record, its own nested entries, the end marker "*** Component End ***"), then the
// root's end marker. Everything little-endian.
//
// Reading fills an existing root object through its setters. A root property the class does not have, or an
// unreadable root value, fails the whole load. Nested entries are read leniently: an entry for a property the
// object does not have is skipped whole, and a damaged or cut-off tail ends the load with what was read.
#include "TStreamObject.h"

#include <QByteArray>
#include <QString>

class TObjectStream {
public:
  static constexpr const char *kSignature = "TPF0";
  static constexpr const char *kEndMarker = "*** Component End ***";

  // The whole stream of `root` and its owned objects.
  static QByteArray Write(const TStreamObject &root);
  // Reads a stream into `root`. False on failure; `error` receives the reason (for logs and tests; callers
  // show the system's own message).
  static bool Read(const QByteArray &data, TStreamObject &root, QString *error = nullptr);

  // Writes the stream to `path` atomically (temporary file, then rename), readable by the owner only.
  static bool SaveToFile(const QString &path, const TStreamObject &root, QString *error = nullptr);
  static bool LoadFromFile(const QString &path, TStreamObject &root, QString *error = nullptr);
};
