#pragma once
// Converts a value read from a source into the value of a target field: texts to numbers with the chosen
// decimal and thousands separators, to logical values ("True"/"False", "T"/"F", "Yes"/"No", "Y"/"N",
// "1"/"0"), to integers that fit the field, to timestamps; typed values from databases as they are. A value
// that does not fit is refused with a message naming it, never stored as something else.
#include "TableSchema.h"

#include <QChar>
#include <QString>
#include <QVariant>

class TFieldConverter {
public:
  TFieldConverter(QChar decimalSeparator, QChar thousandsSeparator)
      : decimal_(decimalSeparator.isNull() ? QLatin1Char('.') : decimalSeparator), thousands_(thousandsSeparator) {}

  // The converted value (a null variant for an empty value); false with `error` set when it does not fit.
  bool Convert(const QVariant &value, const kelvo::FieldDef &field, QVariant &out, QString &error) const;

private:
  bool ToNumber(const QVariant &value, double &number) const;
  QChar decimal_;
  QChar thousands_;
};
