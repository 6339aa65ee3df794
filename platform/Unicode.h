#pragma once

#include <string_view>

// The text work beneath the string classes. Not for use outside this layer.
namespace unicode {

bool isASCII(std::string_view text);

// Strict: overlong forms, surrogates and values above U+10FFFF are not valid.
bool isValidUTF8(std::string_view text);

}  // namespace unicode
