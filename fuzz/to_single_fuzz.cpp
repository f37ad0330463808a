// libFuzzer target of ToSingle's text path: arbitrary bytes must not crash, give a NaN, change
// the text or read past its zero (the address sanitizer watches the exact-size block), and must
// give the plain reference's result: a folded copy, the number cut out, computed exactly.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "commands/text_to_single.h"
#include "commands/to_single.h"
#include "tests/commands/exact_reference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto text = std::make_unique<char[]>(size + 1);
  if (size != 0) std::memcpy(text.get(), data, size);
  text[size] = '\0';

  const float single = commands::TextToSingle(text.get());
  if (std::isnan(single)) __builtin_trap();
  if ((size != 0 && std::memcmp(text.get(), data, size) != 0) || text[size] != '\0') {
    __builtin_trap();
  }

  // The command gives the same bits and writes nothing but the low 4 bytes of its slot.
  const frame::TypedValue argument = frame::TypedValue::Text(text.get());
  frame::TypedValue slot;
  std::memset(&slot, 0xAA, sizeof slot);
  commands::ToSingle(&slot, 1, &argument);
  if (slot.Low() != std::bit_cast<std::uint32_t>(single) || slot.High() != 0xAAAAAAAAu ||
      slot.type != 0xAAAAAAAAu) {
    __builtin_trap();
  }

  // The reference is slow on long digit runs; short inputs are where the fuzzer finds its way.
  if (size <= 256) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const float expected = commands::testing::ReferenceTextToSingle(bytes);
    if (std::bit_cast<std::uint32_t>(expected) != std::bit_cast<std::uint32_t>(single)) {
      __builtin_trap();
    }
  }
  return 0;
}
