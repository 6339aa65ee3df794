/*
 * Has OpenSSL decode the container, then walks the attributes of its payload header by header and
 * stores nothing. One cursor does the walk: each header read moves it to the contents and answers
 * where they end, and that end bounds the reads inside. A purchase is itself a set of attributes,
 * so the same function walks it one level down.
 */
#include "bench/Floor.h"

#include <openssl/pkcs7.h>

#include <cstdio>
#include <stdexcept>

// Straight on OpenSSL, so that no overhead of the library's own ends up in the floor.
namespace {

using Position = const unsigned char*;

// Moves `position` to the contents, and answers their end.
Position readHeader(Position& position, Position end) {
  long length = 0;
  int tag = 0;
  int tagClass = 0;
  // The 0x80 bit is how ASN1_get_object reports an error, such as contents that would run past
  // `end`.
  if (ASN1_get_object(&position, &length, &tag, &tagClass, end - position) & 0x80) {
    throw std::runtime_error("a damaged receipt has no floor");
  }
  return position + length;
}

bool holdsDecodedElement(unsigned type) {
  return type == 2 || type == 3 || type == 8 || type == 12 || type == 18 || type == 19 ||
         type == 21 || (type >= 1701 && type <= 1706) || type == 1708 || type == 1711 ||
         type == 1712;
}

// NOLINTNEXTLINE(misc-no-recursion): one level, for the purchases
void readAttributeHeaders(Position position, Position end, bool isReceipt) {
  constexpr unsigned kInAppPurchase = 17;
  readHeader(position, end);
  while (position < end) {
    Position attributeEnd = readHeader(position, end);
    unsigned type = 0;
    for (Position typeEnd = readHeader(position, attributeEnd); position < typeEnd;) {
      // Big-endian: the octets 06 A5 give 6 * 256 + 165 = 1701.
      type = (type << 8) | *position++;
    }
    // Assigning the answer, the end of the element, skips the contents of the attribute's second
    // member.
    position = readHeader(position, attributeEnd);
    Position valueEnd = readHeader(position, attributeEnd);
    if (isReceipt && type == kInAppPurchase) readAttributeHeaders(position, valueEnd, false);
    if (holdsDecodedElement(type)) readHeader(position, valueEnd);
    // The end from the outer header, so the next attribute is found wherever the reads above
    // stopped.
    position = attributeEnd;
  }
}

}  // namespace

void readHeadersOnly(const std::filesystem::path& file) {
  std::FILE* stream = std::fopen(file.c_str(), "rb");
  if (!stream) throw std::runtime_error("cannot open " + file.string());
  PKCS7* container = d2i_PKCS7_fp(stream, nullptr);
  std::fclose(stream);
  const ASN1_OCTET_STRING* payload = container->d.sign->contents->d.data;
  readAttributeHeaders(payload->data, payload->data + payload->length, true);
  PKCS7_free(container);
}
