/*
 * Copies a platform string into a scratch buffer as UTF-8 and has a host string built from that
 * buffer, which lasts only for the call.
 */
#include "frame/HostString.h"

#include <string_view>

#include "frame/ScratchBuffer.h"
#include "frame/UnicodeString.h"
#include "platform/CFString.h"

REALstringStruct* NSStringRB(const NSString* string) {
  constexpr std::int64_t kLongText = 100;
  constexpr std::int64_t kBytesPerUnit = 6;  // Twice what UTF-8 can need.
  constexpr std::size_t kStackBytes = kLongText * kBytesPerUnit;

  const std::int64_t units = string ? CFStringGetLength(string) : 0;
  if (units <= 0) return nullptr;

  ScratchBuffer<char, kStackBytes + 1> scratch;
  // Up to 99 units go on the stack: 99 times 6 is 594 of the 600 bytes, which leaves room for the
  // terminator. From 100 units on, the heap gives 600 or more.
  const std::span buffer = units < kLongText ? scratch.onStack().first(kStackBytes)
                                             : scratch.onHeap(units * kBytesPerUnit);
  if (buffer.empty() ||
      !CFStringGetCString(string, buffer.data(), std::ssize(buffer), kCFStringEncodingUTF8)) {
    return nullptr;
  }
  const std::string_view text(buffer.data());
  return REALBuildUnicodeString(text.data(), std::ssize(text), encodings::kUTF8);
}
