/*
 * Converts between a double and the 10-byte extended real. DoubleToExtended splits the value into
 * a 64-bit mantissa with its integer bit set and a biased exponent, then writes the eight mantissa
 * bytes and the sign-and-exponent word, each little-endian. ExtendedToDouble reads those fields
 * back, handles the all-ones exponent and the zero mantissa separately, and scales the mantissa by
 * the unbiased exponent.
 */
#include "ExtendedReal.h"

#include <cmath>
#include <cstring>

namespace kelvo {

std::array<std::uint8_t, 10> DoubleToExtended(double value) {
  std::array<std::uint8_t, 10> out{};
  std::uint64_t mantissa = 0;
  std::uint16_t exponent = 0;
  const bool negative = std::signbit(value);
  if (std::isnan(value)) {
    exponent = 0x7FFF;
    mantissa = 0xC000000000000000ull;
  } else if (std::isinf(value)) {
    exponent = 0x7FFF;
    mantissa = 0x8000000000000000ull;
  } else if (value != 0) {
    int e = 0;
    const double m = std::frexp(std::fabs(value), &e); // 0.5 <= m < 1, value = m * 2^e
    // frexp gives m in [0.5, 1), so shifting it up 64 bits sets bit 63, the explicit integer bit.
    // For example, 1.0 gives m = 0.5 and e = 1, so the mantissa is 0x8000000000000000 and the
    // exponent is 16383.
    mantissa = static_cast<std::uint64_t>(std::ldexp(m, 64));
    exponent = static_cast<std::uint16_t>(e - 1 + 16383);
  }
  if (negative) exponent |= 0x8000;
  for (int i = 0; i < 8; ++i) out[i] = static_cast<std::uint8_t>(mantissa >> (8 * i));
  out[8] = static_cast<std::uint8_t>(exponent);
  out[9] = static_cast<std::uint8_t>(exponent >> 8);
  return out;
}

double ExtendedToDouble(const std::uint8_t *bytes) {
  std::uint64_t mantissa = 0;
  for (int i = 7; i >= 0; --i) mantissa = (mantissa << 8) | bytes[i];
  const std::uint16_t signExp = static_cast<std::uint16_t>(bytes[8] | (bytes[9] << 8));
  const bool negative = signExp & 0x8000;
  const int exponent = signExp & 0x7FFF;
  double result;
  if (exponent == 0x7FFF) {
    // With the all-ones exponent, the value is infinity when nothing remains after the integer bit
    // is shifted off, and NaN otherwise.
    result = (mantissa << 1) == 0 ? INFINITY : NAN;
  } else if (mantissa == 0) {
    result = 0;
  } else {
    // The mantissa is read as an integer, so 63 more is subtracted. For example,
    // 0x8000000000000000 with exponent 16383 gives 2^63 · 2^-63 = 1.
    result = std::ldexp(static_cast<double>(mantissa), exponent - 16383 - 63);
  }
  return negative ? -result : result;
}

} // namespace kelvo
