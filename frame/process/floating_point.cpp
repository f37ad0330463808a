// The x87 reset of the program entry.
#include "frame/process/floating_point.h"

namespace frame {

void ResetFloatingPoint() {
#if defined(__i386__) || defined(__x86_64__)
  __asm__ volatile("cld\n\tfninit" ::: "memory");
#endif
}

std::uint16_t FloatingPointControlWord() {
#if defined(__i386__) || defined(__x86_64__)
  std::uint16_t word = 0;
  __asm__ volatile("fnstcw %0" : "=m"(word));
  return word;
#else
  return 0;
#endif
}

}  // namespace frame
