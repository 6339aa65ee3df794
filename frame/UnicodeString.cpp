/*
 * Builds host strings from bytes, choosing the route by encoding and by host version. UTF-16 and
 * UTF-32 become an intermediate host string that the host then converts to UTF-8; for a host
 * before 2013.0, UTF-32 is first rewritten here as UTF-16. Other text is built from its bytes as
 * they are and tagged with an encoding. C++ exceptions on the way are caught in
 * REALBuildUnicodeString and raised in the host.
 */
#include "frame/UnicodeString.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <span>
#include <stdexcept>
#include <typeinfo>

#include "frame/HostRef.h"
#include "frame/RaiseException.h"
#include "frame/ScratchBuffer.h"

namespace {

using Bytes = std::span<const unsigned char>;

// A host below these versions, or one that reports 0.0, is not asked to build from that encoding
// directly and gets the detour instead.
constexpr double kFirstHostToDecodeUTF16 = 2012.0;
constexpr double kFirstHostToDecodeUTF32 = 2013.0;

REALstringStruct* buildAndTag(const void* data, std::int32_t length, std::uint32_t encoding) {
  StringRef string(services::buildString(data, length));
  if (string) services::setStringEncoding(string.get(), encoding);
  return string.detach();
}

// Takes over the intermediate string and releases it after the conversion, so the caller has only
// the result to account for.
REALstringStruct* convertToUTF8(StringRef intermediate) {
  if (!intermediate) return nullptr;
  StringRef converted(services::convertString(intermediate.get(), encodings::kUTF8));
  intermediate.unlock();
  return converted.detach();
}

REALstringStruct* REALBuildUnicodeStringUTF16(const void* data, std::int64_t byteLength) {
  // The cast loses nothing. The length is either one that REALBuildUnicodeString has checked, or
  // comes from transcodeUTF32, where 4 bytes of input give at most two units, again 4 bytes.
  const auto length = static_cast<std::int32_t>(byteLength);
  return convertToUTF8(
      StringRef(rbversion_rbversion >= kFirstHostToDecodeUTF16
                    ? services::buildStringWithEncoding(data, length, encodings::kUTF16)
                    : buildAndTag(data, length, encodings::kUTF16)));
}

// Writes up to two units, and answers the position after them. A surrogate writes none.
char16_t* appendUTF16(char32_t codePoint, char16_t* out) {
  // For example, 0x1F600 less 0x10000 is 0xF600; its upper bits, 0x3D, give 0xD83D and its lower
  // ten, 0x200, give 0xDE00. Values past the Unicode range become U+FFFD.
  if (codePoint > 0x10FFFF) {
    *out++ = u'\uFFFD';
  } else if (codePoint > 0xFFFF) {
    *out++ = static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10));
    *out++ = static_cast<char16_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
  } else if (codePoint < 0xD800 || codePoint > 0xDFFF) {
    *out++ = static_cast<char16_t>(codePoint);
  }
  return out;
}

REALstringStruct* transcodeUTF32(Bytes bytes) {
  constexpr std::size_t kShortText = 199;
  // The division drops one to three stray bytes at the end.
  const std::size_t count = bytes.size() / sizeof(char32_t);

  // Two units for each code point, and a terminator.
  ScratchBuffer<char16_t, 2 * kShortText + 1> scratch;
  const std::span buffer = count <= kShortText ? scratch.onStack() : scratch.onHeap(2 * count + 1);
  if (buffer.empty()) return nullptr;

  char16_t* end = buffer.data();
  for (std::size_t i = 0; i < count; ++i) {
    char32_t codePoint = 0;
    // Copied because the bytes need not be aligned for a char32_t. They are read in the machine's
    // own byte order.
    std::memcpy(&codePoint, &bytes[i * sizeof codePoint], sizeof codePoint);
    end = appendUTF16(codePoint, end);
  }
  // The difference counts units, and the callee wants bytes.
  return REALBuildUnicodeStringUTF16(buffer.data(), 2 * (end - buffer.data()));
}

bool isASCII(Bytes bytes) {
  return std::ranges::all_of(bytes, [](unsigned char byte) { return byte < 0x80; });
}

REALstringStruct* build(const unsigned char* data, std::int32_t length, std::uint32_t encoding) {
  using namespace encodings;
  switch (encoding) {
    case kMacRoman:
    case kISOLatin1:
    case kWindowsLatin1:
    case kUnknown:
      // Text with no byte above 0x7F means the same in these encodings, so it is tagged as ASCII;
      // a single higher byte keeps the caller's encoding.
      return buildAndTag(data, length, isASCII(Bytes(data, length)) ? kASCII : encoding);
    case kUTF16: return REALBuildUnicodeStringUTF16(data, length);
    case kUTF32:
      return rbversion_rbversion >= kFirstHostToDecodeUTF32
                 ? convertToUTF8(StringRef(services::buildStringWithEncoding(data, length, kUTF32)))
                 : transcodeUTF32(Bytes(data, length));
    default: return buildAndTag(data, length, encoding);
  }
}

// Call it from a handler. The order matters: a kind comes before the kind that it derives from.
void raiseCurrentExceptionInHost() {
  try {
    // Rethrows the exception being handled so that its type can be matched here. With none in
    // hand, this would end the process.
    throw;
  } catch (const std::bad_alloc&) {
    RaiseException("OutOfMemoryException", "Failed to allocate memory.");
  } catch (const std::range_error& error) {
    RaiseException("OutOfBoundsException", error.what());
  } catch (const std::out_of_range& error) {
    RaiseException("OutOfBoundsException", error.what());
  } catch (const std::overflow_error& error) {
    RaiseException("OutOfBoundsException", error.what());
  } catch (const std::underflow_error& error) {
    RaiseException("OutOfBoundsException", error.what());
  } catch (const std::logic_error& error) {
    RaiseException("RuntimeException", error.what());
  } catch (const std::runtime_error& error) {
    RaiseException("RuntimeException", error.what());
  } catch (const std::bad_cast& error) {
    RaiseException("IllegalCastException", error.what());
  } catch (const std::exception& error) {
    RaiseException("RuntimeException", error.what());
  } catch (...) {
    RaiseException("RuntimeException", "Sorry, but there was an unnamed C++ Exception.");
  }
}

}  // namespace

REALstringStruct* REALBuildUnicodeString(const void* data, std::int64_t length,
                                         std::uint32_t encoding) {
  if (!data || length < 1 || length > std::numeric_limits<std::int32_t>::max()) return nullptr;
  try {
    return build(static_cast<const unsigned char*>(data), static_cast<std::int32_t>(length),
                 encoding);
  } catch (...) {
    // RaiseException builds its message through this same function, so a failure can come back
    // here; its nesting limit ends that by leaving out the message.
    raiseCurrentExceptionInHost();
    return nullptr;
  }
}
