#pragma once
// The password scrambler: a reversible scrambling of short texts (the FTP password of a store) into upper-case
// hexadecimal, three digits per byte, behind a random prefix so that the same text scrambles differently.
//
// Its four parameters are settings ("\Software\Kelvo\Tallypro\Scrambler": "StartKey", "Multiplier", "Addend",
// "PrefixBound"), shared by TallyBrisk and TallyCustMngmt, with built-in defaults.
#include <QString>
#include <QtGlobal>

class TTallyEncrypt {
public:
  static constexpr quint16 kDefaultStartKey = 47813;
  static constexpr quint16 kDefaultMultiplier = 52845;
  static constexpr quint16 kDefaultAddend = 22719;
  static constexpr quint32 kDefaultPrefixBound = 1000;

  // The parameters from the settings (their defaults when not set).
  TTallyEncrypt();
  TTallyEncrypt(quint16 startKey, quint16 multiplier, quint16 addend, quint32 prefixBound);

  // Scrambles a text (its UTF-8 bytes). An empty text gives an empty result.
  QString ScrambleText(const QString &plain) const;
  // Reverses ScrambleText. An empty, malformed or damaged text gives an empty result.
  QString UnscrambleText(const QString &scrambled) const;

  quint16 StartKey() const { return m_startKey; }
  quint16 Multiplier() const { return m_multiplier; }
  quint16 Addend() const { return m_addend; }
  quint32 PrefixBound() const { return m_prefixBound; }

  static const char *SettingsKey() { return "\\Software\\Kelvo\\Tallypro\\Scrambler"; }

private:
  quint16 m_startKey;
  quint16 m_multiplier;
  quint16 m_addend;
  quint32 m_prefixBound;
};
