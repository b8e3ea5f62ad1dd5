#pragma once
// The 10-byte extended-precision real of the object stream (x87 layout, little-endian): 64-bit mantissa with
// an explicit integer bit, 15-bit exponent biased by 16383, sign bit.
#include <array>
#include <cstdint>

namespace kelvo {
std::array<std::uint8_t, 10> DoubleToExtended(double value);
double ExtendedToDouble(const std::uint8_t *bytes);
} // namespace kelvo
