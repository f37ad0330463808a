// ReadProperty and WriteProperty on the main window, with the values in the forms a test
// compares: numbers, texts (null as nullopt) and byte strings. Every block read is freed again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace testing_support {

inline constexpr std::int32_t kWhole = -1;

std::uint64_t ReadRaw(std::uint32_t unit, std::int32_t property, std::int32_t element = kWhole);
// The low half; a failure is recorded when the high half is not 0.
std::int32_t ReadNumber(std::uint32_t unit, std::int32_t property, std::int32_t element = kWhole);
// Nullopt when the frame handed out null.
std::optional<std::string> ReadText(std::uint32_t unit, std::int32_t property);
// The bytes of the byte block handed out (its first word must be 1); nullopt for null.
std::optional<std::string> ReadBytes(std::uint32_t unit, std::int32_t property,
                                     std::int32_t element = kWhole);

void WriteNumber(std::uint32_t unit, std::int32_t property, std::int32_t value,
                 std::int32_t element = kWhole);
// `text` may be null.
void WriteText(std::uint32_t unit, std::int32_t property, const char* text);
// Passes a byte block of the test's own memory; empty bytes are passed as null.
void WriteBytes(std::uint32_t unit, std::int32_t property, std::string_view bytes,
                std::int32_t element = kWhole);
void WriteAddress(std::uint32_t unit, std::int32_t property, const void* address,
                  std::int32_t element = kWhole);

}  // namespace testing_support
