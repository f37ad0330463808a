// std::bit_cast for the WebAssembly build: the libc++ that comes with Debian's emscripten has
// <bit> without it. Put before every source of that build (-include), so that the sources stay
// plain C++20; the compiler's builtin does the work, as the standard library's own does.
#pragma once

#include <bit>
#include <type_traits>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
