#pragma once
// Date and time as a real number: days since 30 December 1899, the fraction being the time of day.
#include <QDateTime>

using TDateTime = double;

namespace kelvo {
TDateTime ToDateTime(const QDateTime &value);
QDateTime FromDateTime(TDateTime value);
TDateTime Now();
// Rounds a money value to four decimals (money is fixed-point with four decimals).
double RoundMoney(double value);
} // namespace kelvo
