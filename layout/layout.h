// Screen-layout arithmetic shared by both programs.
//
// Positions and sizes are a screen dimension divided by a decimal constant.
// The constant enters as its nearest double, the division runs at extended
// precision (x86-64 long double, 64-bit mantissa) and the result is truncated
// toward zero without passing through a double: 1024 / 51.2 gives 19 and
// 768 / 2.048 gives 374. Where a position adds or scales such quotients, the
// whole expression stays at extended precision and is truncated once:
// orez(512 + podiel(1024, 6.4)) gives 671.
#pragma once

// n / c at extended precision.
inline long double podiel(long double n, double c) {
  return n / static_cast<long double>(c);
}

// Truncation toward zero, for negative values too.
inline int orez(long double x) {
  return static_cast<int>(x);
}

// The single-quotient form: n / c truncated.
inline int diel(int n, double c) {
  return orez(podiel(n, c));
}
