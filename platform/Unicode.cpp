/*
 * Checks, measures and converts text between UTF-8 and UTF-16, and decomposes it, with utf8proc
 * doing the work on single code points. The functions share no state. lengthInUTF16 only looks at
 * lead bytes, so its count holds for valid UTF-8 alone, whereas the two conversions deal with
 * malformed input themselves.
 */
#include "platform/Unicode.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>

namespace unicode {
namespace {

const utf8proc_uint8_t* bytesOf(std::string_view text) {
  return reinterpret_cast<const utf8proc_uint8_t*>(text.data());
}

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

bool isASCII(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

bool isValidUTF8(std::string_view text) {
  if (isASCII(text)) return true;
  while (!text.empty()) {
    utf8proc_int32_t codePoint = 0;
    // The size is that of one character, or negative for a malformed one; stopping at zero as well
    // keeps the loop from standing still.
    const auto size = utf8proc_iterate(bytesOf(text), std::ssize(text), &codePoint);
    if (size <= 0) return false;
    text.remove_prefix(size);
  }
  return true;
}

std::size_t lengthInUTF16(std::string_view utf8) {
  std::size_t units = 0;
  for (const unsigned char byte : utf8) {
    // Continuation bytes have the form 10xxxxxx and add nothing. C3 A9 counts 1, and F0 9F 98 80
    // counts 2, as it lies above U+FFFF.
    const bool startsCharacter = (byte & 0xC0) != 0x80;
    const bool needsSurrogates = byte >= 0xF0;
    if (startsCharacter) units += needsSurrogates ? 2 : 1;
  }
  return units;
}

std::optional<std::string> toUTF8(std::u16string_view utf16) {
  std::string utf8;
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    utf8proc_int32_t codePoint = utf16[i];
    if (isHighSurrogate(utf16[i]) && i + 1 < utf16.size() && isLowSurrogate(utf16[i + 1])) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The increment skips the low half,
      // which is used up here.
      codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (utf16[++i] - 0xDC00);
    }
    // A surrogate that was not paired above is still in the surrogate range and fails here.
    if (!utf8proc_codepoint_valid(codePoint)) return std::nullopt;
    utf8proc_uint8_t bytes[4];
    utf8.append(bytes, bytes + utf8proc_encode_char(codePoint, bytes));
  }
  return utf8;
}

std::string decomposed(std::string_view utf8) {
  utf8proc_uint8_t* bytes = nullptr;
  const auto size = utf8proc_map(bytesOf(utf8), std::ssize(utf8), &bytes, UTF8PROC_DECOMPOSE);
  // utf8proc allocates the result with malloc, so free must release it, even if making the string
  // throws. After an error the pointer is null, which free accepts.
  const std::unique_ptr<void, void (*)(void*)> owner(bytes, std::free);
  if (size == UTF8PROC_ERROR_NOMEM) throw std::bad_alloc();
  return size < 0 ? std::string(utf8) : std::string(bytes, bytes + size);
}

}  // namespace unicode
