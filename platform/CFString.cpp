/*
 * Works on strings held as UTF-8 and converts at the edges: lengths are counted in UTF-16 units,
 * and characters that come in as UTF-16 are re-encoded before a string is made.
 */
#include "platform/CFString.h"

#include "platform/Unicode.h"

std::int64_t CFStringGetLength(const NSString* string) {
  // An accented letter of two bytes counts as 1, a character of four bytes as 2.
  return static_cast<std::int64_t>(unicode::lengthInUTF16(string->contents()));
}

bool CFStringGetCString(const NSString* string, char* buffer, std::int64_t capacity,
                        CFStringEncoding) {
  const std::string_view text = string->contents();
  // Equality fails too, because the NUL needs a byte: five bytes of text need a capacity of 6.
  if (std::ssize(text) >= capacity || !unicode::isValidUTF8(text)) return false;
  buffer[text.copy(buffer, text.size())] = '\0';
  return true;
}

NSString* CFStringCreateWithCharacters(const char16_t* units, std::int64_t count) {
  return nullIfOutOfMemory([=]() -> NSString* {
    const std::optional<std::string> text = unicode::toUTF8(std::u16string_view(units, count));
    if (!text) return nullptr;
    return NSString::initWithBytes(text->data(), text->size(), NSUTF8StringEncoding).detach();
  });
}

NSMutableString* CFStringCreateMutableCopy(const NSString* string) {
  return nullIfOutOfMemory([=] {
    Ref<NSMutableString> copy = alloc<NSMutableString>();
    copy->setContents(std::string(string->contents()));
    return copy.detach();
  });
}

void CFStringNormalize(NSMutableString* string, CFStringNormalizationForm) {
  // The decomposed text is complete before setContents replaces the contents it was read from.
  raiseIfOutOfMemory([=] { string->setContents(unicode::decomposed(string->contents())); });
}
