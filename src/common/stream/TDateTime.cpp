/*
 * Converts between QDateTime and the day-count real, and rounds money values. The time of day is
 * kept as the fraction's magnitude on both sides of the epoch.
 */
#include "TDateTime.h"

#include <cmath>

namespace kelvo {
namespace {
const QDate kEpoch(1899, 12, 30);
constexpr double kMsecsPerDay = 86400000.0;
} // namespace

TDateTime ToDateTime(const QDateTime &value) {
  // An invalid value becomes 0, which reads back as the epoch at midnight.
  if (!value.isValid()) return 0;
  const double days = static_cast<double>(kEpoch.daysTo(value.date()));
  const double fraction = value.time().msecsSinceStartOfDay() / kMsecsPerDay;
  // Before the epoch the fraction is subtracted. For example, 29 December 1899 at 06:00 gives -1 -
  // 0.25 = -1.25.
  return days >= 0 ? days + fraction : days - fraction;
}

QDateTime FromDateTime(TDateTime value) {
  const double days = std::trunc(value);
  // Reading reverses this. For example, -1.25 splits into day -1 and fraction 0.25, which gives
  // 06:00 on 29 December.
  const double fraction = std::fabs(value - days);
  const QDate date = kEpoch.addDays(static_cast<qint64>(days));
  const int msecs = static_cast<int>(std::llround(fraction * kMsecsPerDay));
  return QDateTime(date, QTime(0, 0)).addMSecs(msecs);
}

TDateTime Now() { return ToDateTime(QDateTime::currentDateTime()); }

double RoundMoney(double value) { return std::nearbyint(value * 10000.0) / 10000.0; }

} // namespace kelvo
