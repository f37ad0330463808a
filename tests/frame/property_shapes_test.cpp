// The shapes of property values at the two services: numbers in the low half, doubles in both,
// texts and byte strings as new blocks out and copied blocks in.
#include "frame/windows/property_shapes.h"

#include <bit>
#include <cstring>

#include "frame/values/memory.h"
#include "tests/support/sim_program.h"

namespace {

using window::ByteString;
using window::PropertyKind;
using window::PropertyValue;
using window::Text;

class PropertyShapes : public testing_support::SimTest {};

// The address is cut to its lower 32 bits, which makes it one of the two halves that
// PropertyArgument takes.
std::uint32_t Low(const void* p) {
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p));
}
// Widening to 64 bits comes before the shift, because shifting a 32-bit uintptr_t by 32 is
// undefined. With 32-bit addresses the result is simply 0.
std::uint32_t High(const void* p) {
  return static_cast<std::uint32_t>(
      static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)) >> 32);
}
// Turns a result back into the address it carries. Nothing is copied, so the caller still has to
// free the block.
const unsigned char* Block(std::uint64_t bits) {
  return reinterpret_cast<const unsigned char*>(static_cast<std::uintptr_t>(bits));
}

TEST_F(PropertyShapes, NumbersComeBackInTheLowHalfAndDoublesInBoth) {
  // An absent value gives 0. A negative number is not sign-extended: -5 fills the low half as
  // 0xFFFFFFFB and leaves the high half zero. 1.5 is returned as its raw IEEE bits.
  const std::pair<std::optional<PropertyValue>, std::uint64_t> results[] = {
      {std::nullopt, 0},
      {std::int32_t{-5}, 0xFFFFFFFBu},
      {std::int32_t{7}, 7},
      {1.5, 0x3FF8000000000000u},
  };
  for (const auto& [value, bits] : results) EXPECT_EQ(frame::PropertyResult(value), bits);
  const PropertyValue back = frame::PropertyArgument(PropertyKind::kDouble, 0, 0x3FF80000);
  EXPECT_EQ(std::get<double>(back), 1.5);
  // The high half is all ones to show that it is ignored for these kinds, and the low half has its
  // top bit set to show that the bits survive as a negative int32.
  for (PropertyKind kind :
       {PropertyKind::kInteger, PropertyKind::kChoice, PropertyKind::kColor, PropertyKind::kBool})
    EXPECT_EQ(std::get<std::int32_t>(frame::PropertyArgument(kind, 0xFF000000u, 0xFFFFFFFFu)),
              static_cast<std::int32_t>(0xFF000000u));
}

TEST_F(PropertyShapes, TextsAndByteStringsComeBackAsNewBlocksOrNull) {
  const std::optional<PropertyValue> empty_text = Text{}, empty_bytes = ByteString{};
  const std::optional<PropertyValue> ab = Text{"ab"}, xz = ByteString{std::string("x\0z", 3)};
  // Counted just before the two conversions, so that the check below proves an empty value takes
  // no block at all and comes back as null.
  const std::uint64_t allocations = sim().heap.Allocations();
  EXPECT_EQ(frame::PropertyResult(empty_text), 0u);
  EXPECT_EQ(frame::PropertyResult(empty_bytes), 0u);
  EXPECT_EQ(sim().heap.Allocations(), allocations);

  const unsigned char* text = Block(frame::PropertyResult(ab));
  // Three bytes are compared so that the terminating zero is checked too.
  EXPECT_EQ(std::memcmp(text, "ab", 3), 0);
  const unsigned char* bytes = Block(frame::PropertyResult(xz));
  // A 32-bit 1 and the 32-bit byte count 3, both little-endian, precede the data. The zero inside
  // the data is counted and does not end it.
  const unsigned char expected[] = {1, 0, 0, 0, 3, 0, 0, 0, 'x', 0, 'z'};
  EXPECT_EQ(std::memcmp(bytes, expected, sizeof expected), 0);
  // One block for each result is still held here. The receiver owns them and gives them back
  // through FreeMemory.
  EXPECT_EQ(sim().heap.Outstanding(), 2u);
  frame::FreeMemory(text);
  frame::FreeMemory(bytes);
  EXPECT_EQ(sim().heap.Outstanding(), 0u);
}

TEST_F(PropertyShapes, AWrittenAddressIsBothHalvesAndWhatItPointsToIsCopied) {
  char text[] = "1.75";
  PropertyValue value = frame::PropertyArgument(PropertyKind::kText, Low(text), High(text));
  // Changing the source after the conversion shows that the value holds its own copy: it must
  // still read "1.75".
  text[0] = '9';
  EXPECT_EQ(std::get<Text>(value).bytes, "1.75");
  // Two zero halves form a null address, which reads as an empty text and is not followed.
  EXPECT_EQ(std::get<Text>(frame::PropertyArgument(PropertyKind::kText, 0, 0)).bytes, "");

  const unsigned char block[] = {1, 0, 0, 0, 2, 0, 0, 0, 'p', 0, 'q'};  // the count says 2
  // Both kinds read the same layout. The copy stops at the stored count, so 'q' stays out although
  // it lies in the array.
  for (PropertyKind kind : {PropertyKind::kBytes, PropertyKind::kFont}) {
    value = frame::PropertyArgument(kind, Low(block), High(block));
    EXPECT_EQ(std::get<ByteString>(value).bytes, std::string("p\0", 2));
    EXPECT_EQ(std::get<ByteString>(frame::PropertyArgument(kind, 0, 0)).bytes, "");
  }
  // Values coming in are copied without taking a block from the program's heap, so there is
  // nothing for the caller to free.
  EXPECT_EQ(sim().heap.Allocations(), 0u);
}

}  // namespace
