// An independent computation of the six-digit rounding in the x87 unit's own long double (x86-64
// only), step by step as the rounding is defined, for the tests to compare against bit for bit.
#pragma once

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#if defined(__x86_64__) && LDBL_MANT_DIG == 64
#define BMI_HAVE_X87_REFERENCE 1

namespace commands::testing {

// The doubles nearest 10^0 .. 10^38, from the C library's correctly rounded reader.
inline const double* PowersOfTenFromText() {
  static const double* table = [] {
    static double powers[39];
    for (int i = 0; i < 39; ++i) {
      char text[16];
      std::snprintf(text, sizeof text, "1e%d", i);
      powers[i] = std::strtod(text, nullptr);
    }
    return powers;
  }();
  return table;
}

inline double ReferenceSixDigits(float x) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(x);
  const auto e = static_cast<std::int8_t>(static_cast<std::uint8_t>(((bits >> 23) & 0xFF) - 127));
  const long double product =
      static_cast<long double>(e) * static_cast<long double>(0.3010299956639812);
  int k = static_cast<int>(product);
  double d = PowersOfTenFromText()[k < 0 ? -k : k];
  long double f = std::fabs(static_cast<long double>(x));
  f = k > 0 ? f / static_cast<long double>(d) : f * static_cast<long double>(d);
  if (f >= 10.0L) {
    d = static_cast<double>(static_cast<long double>(d) * 10.0L);
    ++k;
    f = f * 10000.0L;
  } else if (!(f >= 1.0L)) {
    d = static_cast<double>(static_cast<long double>(d) * 10.0L);
    --k;
    f = f * 1000000.0L;
  } else {
    f = f * 100000.0L;
  }
  const double scaled = static_cast<double>(f);
  double n = 0;
  double r = 0;
  if (std::isinf(scaled)) {
    n = scaled;
  } else if (std::isnan(scaled)) {
    n = r = scaled;
  } else {
    r = std::modf(scaled, &n);
  }
  if (r >= 0.5) n += 1;
  const double s = (x < 0 || std::isnan(x)) ? -d : d;
  const long double result =
      k > 0 ? static_cast<long double>(n) *
                  (static_cast<long double>(s) * static_cast<long double>(0.00001))
            : static_cast<long double>(n) / (static_cast<long double>(s) * 100000.0L);
  return static_cast<double>(result);
}

}  // namespace commands::testing

#endif
