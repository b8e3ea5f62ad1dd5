/*
 * Reads a dBase or FoxPro table one record at a time and turns each field into a QVariant. The
 * constructor parses the 32-byte header and the 32-byte field descriptors, and clamps the record
 * count to what the file holds. It then picks the decoder from the chosen encoding or the header's
 * mark byte, opens the memo file when a memo field exists, and leaves the table positioned at the
 * first record. Next reads fixed-length records in order, skips deleted ones, and hands every
 * field not of type '0' to ReadValue. ReadValue uses Text for character bytes and ReadMemo for
 * memo pointers, and both rely on the decoder and memo state set up by the constructor.
 */
#include "TDbfSource.h"

#include "TImport.h"

#include "TTextDecoder.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>

namespace {

// The memo file beside the table: the same name with ".fpt" or ".dbt", in any letter case.
QString FindMemoFile(const QString &path, bool &fox) {
  const QFileInfo info(path);
  const QDir dir = info.absoluteDir();
  // Base names are compared exactly and only the suffix ignores case. The first match in the
  // directory listing wins, whether it is fpt or dbt.
  for (const QString &file : dir.entryList(QDir::Files)) {
    const QFileInfo f(file);
    if (f.completeBaseName() != info.completeBaseName()) continue;
    if (f.suffix().compare(QLatin1String("fpt"), Qt::CaseInsensitive) == 0) {
      // fox is only written when a file is found; with no match it keeps the caller's value.
      fox = true;
      return dir.filePath(file);
    }
    if (f.suffix().compare(QLatin1String("dbt"), Qt::CaseInsensitive) == 0) {
      fox = false;
      return dir.filePath(file);
    }
  }
  return {};
}

} // namespace

// Several marks share one page. Any mark not listed gives 0, which the constructor turns into
// CP1252.
int TDbfSource::CodePageOfMark(quint8 mark) {
  switch (mark) {
  case 0x01: case 0x09: case 0x0B: case 0x0D: case 0x0F: case 0x11: case 0x15: case 0x18: case 0x19: case 0x1B:
    return 437;
  case 0x02: case 0x0A: case 0x0E: case 0x10: case 0x12: case 0x14: case 0x16: case 0x17: case 0x1A: case 0x1D:
  case 0x25: case 0x37: case 0x40: return 850;
  case 0x03: case 0x57: case 0x58: case 0x59: return 1252;
  case 0x04: return 10000;
  case 0x08: case 0x24: return 865;
  case 0x13: case 0x7B: return 932;
  case 0x1C: return 863;
  case 0x1F: case 0x22: case 0x23: case 0x64: return 852;
  case 0x26: case 0x65: return 866;
  case 0x4D: case 0x7A: return 936;
  case 0x4E: case 0x79: return 949;
  case 0x4F: case 0x78: return 950;
  case 0x50: case 0x7C: return 874;
  case 0x66: return 865;
  case 0x67: return 861;
  case 0x6A: return 737;
  case 0x6B: return 857;
  case 0x7D: return 1255;
  case 0x7E: return 1256;
  case 0xC8: return 1250;
  case 0xC9: return 1251;
  case 0xCA: return 1254;
  case 0xCB: return 1253;
  case 0xCC: return 1257;
  default: return 0;
  }
}

TDbfSource::TDbfSource(const QString &path, const QString &encoding) : path_(path), file_(path) {
  // A directory is refused before opening, so a directory path gets the same "cannot be read"
  // message.
  if (QFileInfo(path).isDir() || !file_.open(QIODevice::ReadOnly))
    throw TImportSourceError(TImport::tr("The file \"%1\" cannot be read.").arg(QDir::toNativeSeparators(path)));
  const QByteArray head = file_.read(32);
  const auto notTable = [&] {
    return TImportSourceError(TImport::tr("The file \"%1\" is not a dBase or FoxPro table.").arg(QDir::toNativeSeparators(path)));
  };
  // Fewer than 32 bytes cannot hold the fixed header.
  if (head.size() < 32) throw notTable();
  const auto *h = reinterpret_cast<const uchar *>(head.constData());
  const quint8 version = h[0];
  // The layout the message names is refused by its low three bits before the general check against
  // the list below.
  if ((version & 0x07) == 0x04)
    throw TImportSourceError(TImport::tr("The file \"%1\" is a dBase 7 table, which cannot be read; save it as dBase IV.")
                                 .arg(QDir::toNativeSeparators(path)));
  const QList<quint8> known = {0x02, 0x03, 0x30, 0x31, 0x32, 0x43, 0x63, 0x83, 0x8B, 0xCB, 0xE5, 0xF5, 0xFB};
  if (!known.contains(version)) throw notTable();
  visualFox_ = version == 0x30 || version == 0x31 || version == 0x32;
  // The header values are little-endian: the record count is at offset 4, the header length at 8
  // and the record length at 10.
  count_ = qFromLittleEndian<quint32>(h + 4);
  headerLength_ = qFromLittleEndian<quint16>(h + 8);
  recordLength_ = qFromLittleEndian<quint16>(h + 10);
  // A header needs at least one byte after the 32 fixed ones, and a record needs at least its
  // deletion-flag byte.
  if (headerLength_ < 33 || recordLength_ < 1) throw notTable();
  const QByteArray descriptors = file_.read(headerLength_ - 32);
  int offset = 0;
  // Descriptors end at a 0x0D byte or when fewer than 32 bytes remain. A header shorter than its
  // stated length just yields fewer fields.
  for (int at = 0; at + 32 <= descriptors.size() && quint8(descriptors[at]) != 0x0D; at += 32) {
    const auto *d = reinterpret_cast<const uchar *>(descriptors.constData() + at);
    Field f;
    // The name is at most 11 bytes and stops at the first NUL. It is read as Latin-1 and trimmed.
    f.name = QString::fromLatin1(reinterpret_cast<const char *>(d), int(qstrnlen(reinterpret_cast<const char *>(d), 11)))
                 .trimmed();
    f.type = char(d[11]);
    // The type is at byte 11, the length at 16 and the decimals at 17.
    f.length = d[16];
    f.decimals = d[17];
    // Character fields longer than 255 keep the high byte of their length in the decimals byte.
    if (f.type == 'C' && !visualFox_) {
      // For example, a length byte of 44 with a decimals byte of 1 gives 44 + 256 = 300.
      f.length += f.decimals * 256;
      f.decimals = 0;
    }
    // Offsets are summed from the lengths, so fields are taken as packed in descriptor order after
    // the deletion byte.
    f.offset = offset;
    offset += f.length;
    fields_ << f;
  }
  // The +1 is the deletion flag. Fields whose total length exceeds the record length are refused.
  if (fields_.isEmpty() || offset + 1 > recordLength_) throw notTable();
  // This counts the whole records after the header. For example, a 10330-byte file with a 330-byte
  // header and 100-byte records holds 100 records, so a stated count of 120 becomes 100.
  const qint64 available = (file_.size() - headerLength_) / recordLength_;
  if (count_ > available) count_ = available; // a file cut short: what is there is read

  int codePage = CodePageOfMark(h[29]);
  // A non-blank chosen encoding wins. Otherwise the name is "CP" plus the mark's page; for
  // example, mark 0xC9 gives CP1251, and a mark with no page gives CP1252.
  encoding_ = !encoding.trimmed().isEmpty() ? encoding.trimmed()
                                             : QStringLiteral("CP%1").arg(codePage > 0 ? codePage : 1252);
  if (!TTextDecoder::IsKnownEncoding(encoding_))
    throw TImportSourceError(TImport::tr("The character set \"%1\" is not known.").arg(encoding_));
  decoder_ = std::make_unique<TTextDecoder>(encoding_);

  bool hasMemo = false;
  for (const Field &f : fields_) hasMemo = hasMemo || f.type == 'M';
  if (hasMemo) {
    // foxMemo_ follows the suffix found. Without a memo file, memo_ stays closed and ReadMemo
    // returns empty for every block.
    const QString memo = FindMemoFile(path, foxMemo_);
    if (!memo.isEmpty()) {
      memo_.setFileName(memo);
      if (memo_.open(QIODevice::ReadOnly)) {
        const QByteArray mh = memo_.read(512);
        // FoxPro keeps a big-endian block size at offset 6 of the memo header. The dBase IV form,
        // taken only for version bytes 0x8B and 0xCB, keeps a little-endian one at offset 20.
        if (foxMemo_ && mh.size() >= 8) {
          memoBlockSize_ = qFromBigEndian<quint16>(reinterpret_cast<const uchar *>(mh.constData()) + 6);
        } else if (!foxMemo_ && mh.size() >= 22 && (version == 0x8B || version == 0xCB)) {
          dbase4Memo_ = true;
          memoBlockSize_ = qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(mh.constData()) + 20);
        }
        // A stored size of 0 falls back to 512, so block numbers still map to distinct offsets.
        if (memoBlockSize_ == 0) memoBlockSize_ = 512;
      }
    }
  }
  // Reading the descriptors stops wherever the terminator was found. Seeking to headerLength_ puts
  // Next at the first record even when padding follows the terminator.
  file_.seek(headerLength_);
}

TDbfSource::~TDbfSource() = default;

// Type '0' fields are left out here and in Next, so names and values line up by index.
QStringList TDbfSource::FieldNames() const {
  QStringList names;
  for (const Field &f : fields_)
    if (f.type != '0') names << f.name;
  return names;
}

// Bytes are taken by value so the copy can be cut. Only trailing padding goes, so "ab  " becomes
// "ab" and leading spaces stay; all-padding input gives a null string.
QString TDbfSource::Text(QByteArray bytes) const {
  // Character fields are padded with spaces (or NULs).
  qsizetype end = bytes.size();
  while (end > 0 && (bytes[end - 1] == ' ' || bytes[end - 1] == '\0')) --end;
  bytes.truncate(end);
  if (bytes.isEmpty()) return {};
  return decoder_->DecodeAll(bytes);
}

QString TDbfSource::ReadMemo(quint32 block) const {
  // Block 0 means the record has no memo.
  if (block == 0 || !memo_.isOpen()) return {};
  // For example, block 8 with 64-byte blocks starts at byte 512.
  const qint64 at = qint64(block) * memoBlockSize_;
  if (!memo_.seek(at)) return {};
  QByteArray data;
  if (foxMemo_) {
    const QByteArray head = memo_.read(8);
    if (head.size() < 8) return {};
    // A FoxPro block begins with 4 type bytes, then a big-endian length at offset 4. A length
    // larger than the whole memo file gives empty.
    const quint32 length = qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(head.constData()) + 4);
    if (length > quint32(memo_.size())) return {};
    data = memo_.read(length);
  } else if (dbase4Memo_) {
    const QByteArray head = memo_.read(8);
    if (head.size() < 8) return {};
    // A dBase IV block starting FF FF holds its total length, including this 8-byte head, at
    // offset 4. A length of 28 therefore reads 20 bytes of text.
    if (quint8(head[0]) == 0xFF && quint8(head[1]) == 0xFF) {
      const quint32 length = qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(head.constData()) + 4);
      if (length < 8 || length > quint32(memo_.size())) return {};
      data = memo_.read(length - 8);
    } else {
      // Without that marker the block is reread from its start, up to 65536 bytes, and cut at the
      // 0x1A mark below.
      memo_.seek(at);
      data = memo_.read(65536);
    }
  } else {
    // dBase III: the text runs to the end-of-text mark.
    while (!memo_.atEnd()) {
      // Whole blocks are appended until one holds a 0x1A byte or the file ends.
      const QByteArray piece = memo_.read(memoBlockSize_);
      const qsizetype mark = piece.indexOf('\x1A');
      if (mark >= 0) {
        data += piece.left(mark);
        break;
      }
      data += piece;
    }
  }
  // Every memo form is cut at its first 0x1A, so a FoxPro or dBase IV text containing one ends
  // there.
  const qsizetype mark = data.indexOf('\x1A');
  if (mark >= 0) data.truncate(mark);
  return Text(data);
}

QVariant TDbfSource::ReadValue(const Field &f, const QByteArray &rec) const {
  // The 1 skips the deletion byte. A field reaching past the record yields fewer bytes, which the
  // binary types check before reading.
  const QByteArray raw = rec.mid(1 + f.offset, f.length);
  const auto *p = reinterpret_cast<const uchar *>(raw.constData());
  switch (f.type) {
  case 'C': {
    const QString s = Text(raw);
    return s.isEmpty() ? QVariant() : QVariant(s);
  }
  case 'N':
  case 'F': {
    const QByteArray t = raw.trimmed();
    // Blank or all-asterisk numbers are null.
    if (t.isEmpty() || t.count('*') == t.size()) return {};
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok) return QVariant(QString::fromLatin1(t)); // the conversion names the bad value
    // With no declared decimals and no point, values below 9e15 become qint64, since a double
    // holds those integers exactly. " 42" gives the integer 42, while "42.0" stays a double.
    if (f.decimals == 0 && !t.contains('.') && std::abs(v) < 9e15) return QVariant(qint64(v));
    return v;
  }
  case 'L': {
    // Only the first byte counts; any other byte, such as a space, gives null.
    const char c = raw.isEmpty() ? ' ' : raw[0];
    if (c == 'T' || c == 't' || c == 'Y' || c == 'y') return true;
    if (c == 'F' || c == 'f' || c == 'N' || c == 'n') return false;
    return {};
  }
  case 'D': {
    // Blank or invalid eight-digit dates give null.
    const QDate d = QDate::fromString(QString::fromLatin1(raw.trimmed()), QStringLiteral("yyyyMMdd"));
    return d.isValid() ? QVariant(d) : QVariant();
  }
  case 'M': {
    quint32 block = 0;
    // Visual FoxPro and any 4-byte memo field hold a little-endian binary block number. Otherwise
    // the number is written as digits, and text that is not a number gives 0, meaning no memo.
    if (visualFox_ || f.length == 4) {
      if (raw.size() >= 4) block = qFromLittleEndian<quint32>(p);
    } else {
      block = raw.trimmed().toUInt();
    }
    const QString s = ReadMemo(block);
    return s.isEmpty() ? QVariant() : QVariant(s);
  }
  case 'I':
    return raw.size() >= 4 ? QVariant(qint64(qFromLittleEndian<qint32>(p))) : QVariant();
  case 'Y':
    // Currency is a 64-bit integer scaled by 10000, so 123450 gives 12.345.
    return raw.size() >= 8 ? QVariant(double(qFromLittleEndian<qint64>(p)) / 10000.0) : QVariant();
  case 'B': {
    // This type is read only for Visual FoxPro tables; the little-endian bits are copied unchanged
    // into a double.
    if (!visualFox_ || raw.size() < 8) return {};
    const quint64 bits = qFromLittleEndian<quint64>(p);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }
  case 'T': {
    if (raw.size() < 8) return {};
    // The first four bytes are a Julian day number, for example 2451545 for 2000-01-01, and the
    // next four are milliseconds since midnight.
    const qint32 day = qFromLittleEndian<qint32>(p);
    const qint32 ms = qFromLittleEndian<qint32>(p + 4);
    // Day 0 or below means an empty value.
    if (day <= 0) return {};
    return QDateTime(QDate::fromJulianDay(day), QTime::fromMSecsSinceStartOfDay(ms));
  }
  default:
    return {};
  }
}

bool TDbfSource::Next(TSourceRecord &record) {
  // next_ counts every record consumed, deleted ones included, and Progress reads it.
  while (next_ < count_) {
    const QByteArray rec = file_.read(recordLength_);
    ++next_;
    // A short read ends the records. Setting next_ to count_ makes later calls return false and
    // Progress report 1.
    if (rec.size() < recordLength_) {
      next_ = count_;
      return false;
    }
    // Deleted records still count toward next_ but are not returned.
    if (rec[0] == '*') continue; // deleted
    record.error.clear();
    record.values.clear();
    for (const Field &f : fields_)
      if (f.type != '0') record.values << ReadValue(f, rec);
    return true;
  }
  return false;
}
