#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The text work beneath the string classes. Not for use outside this layer: it may
// throw std::bad_alloc.
namespace unicode {

bool isASCII(std::string_view text);

// Strict: overlong forms, surrogates and values above U+10FFFF are not valid.
bool isValidUTF8(std::string_view text);

std::size_t lengthInUTF16(std::string_view utf8);

// Nothing if a surrogate lacks its partner.
std::optional<std::string> toUTF8(std::u16string_view utf16);

// Normalisation form D. Bytes that are not UTF-8 come back as they are.
std::string decomposed(std::string_view utf8);

}  // namespace unicode
