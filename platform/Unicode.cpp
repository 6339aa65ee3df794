#include "platform/Unicode.h"

#include <utf8proc.h>

#include <algorithm>

namespace unicode {
namespace {

const utf8proc_uint8_t* bytesOf(std::string_view text) {
  return reinterpret_cast<const utf8proc_uint8_t*>(text.data());
}

}  // namespace

bool isASCII(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

bool isValidUTF8(std::string_view text) {
  if (isASCII(text)) return true;
  while (!text.empty()) {
    utf8proc_int32_t codePoint = 0;
    const auto size = utf8proc_iterate(bytesOf(text), std::ssize(text), &codePoint);
    if (size <= 0) return false;
    text.remove_prefix(size);
  }
  return true;
}

}  // namespace unicode
