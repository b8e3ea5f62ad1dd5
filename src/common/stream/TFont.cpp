/*
 * A rounding multiply-divide, and TFont's conversions between pixel height and point size built on
 * it.
 */
#include "TFont.h"

#include <cstdlib>

namespace kelvo {

int MulDiv(int number, int numerator, int denominator) {
  // A zero denominator returns -1 instead of dividing.
  if (denominator == 0) return -1;
  const long long product = static_cast<long long>(number) * numerator;
  const long long half = std::llabs(static_cast<long long>(denominator)) / 2;
  const bool negative = (product < 0) != (denominator < 0);
  // The magnitude is rounded half up and the sign is then restored. For example, MulDiv(-11, 72,
  // 96) is 792 / 96 = 8.25, which becomes (792 + 48) / 96 = 8, and then -8.
  const long long magnitude = (std::llabs(product) + half) / std::llabs(static_cast<long long>(denominator));
  return static_cast<int>(negative ? -magnitude : magnitude);
}

} // namespace kelvo

int TFont::Size() const {
  // Height -11 gives 8 points, and SetSize(8) gives -((768 + 36) / 72) = -11, so the pair
  // round-trips.
  if (Height < 0) return -kelvo::MulDiv(Height, 72, kPixelsPerInch);
  return kelvo::MulDiv(Height, 72, kPixelsPerInch);
}

void TFont::SetSize(int points) { Height = -kelvo::MulDiv(points, kPixelsPerInch, 72); }
