// The one calling form of the core commands.
#include <atomic>
#include <bit>
#include <cstring>

#include "frame/values/typed_value.h"

namespace frame {

TypedValue CallCommand(CommandRoutine command, std::int32_t count, const TypedValue* args) {
  TypedValue slot{};
  command(&slot, count, args);
  if constexpr (std::endian::native == std::endian::little) {
    // The slot goes back as its words, the two halves of the value field read one by one: a
    // command writes only the bytes of its result (4 for a single), and one 8-byte read across
    // that store and the zeros under it would wait for both to reach the cache, which costs more
    // than converting a short text. The fence keeps the compiler from joining the two reads.
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    std::memcpy(&low, slot.value, sizeof low);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    std::memcpy(&high, slot.value + sizeof low, sizeof high);
    slot.SetBits(low | std::uint64_t{high} << 32);
  }
  return slot;
}

}  // namespace frame
