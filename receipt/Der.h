#pragma once

#include <openssl/asn1.h>

#include <cstdint>
#include <optional>
#include <span>

#include "receipt/OpenSSLErrorScope.h"

using Octets = std::span<const unsigned char>;

// Elements are told apart by tag number alone, never by class or constructed bit.
struct DerElement {
  int tag;
  Octets contents;
};

// Reads a buffer of DER in place, front to back. `errors` is the innermost open scope.
class DerReader {
 public:
  DerReader(Octets buffer, const OpenSSLErrorScope& errors)
      : _position(buffer.data()), _end(_position + buffer.size()), _errors(errors) {}

  bool atEnd() const { return _position == _end; }

  // Steps over the next element. Nothing if its header cannot be read or its contents run past the
  // buffer.
  std::optional<DerElement> next() {
    const Header header = readHeader();
    if (header.bad) return std::nullopt;
    _position = header.contents + header.length;
    return DerElement{header.tag, Octets(header.contents, header.length)};
  }

  // Steps into the next element, whatever length it claims. False unless it has this tag number.
  bool enter(int tag) {
    const Header header = readHeader();
    // An unreadable and an overlong header are both bad, but only the second has contents.
    if (header.contents == _position || header.tag != tag) return false;
    _position = header.contents;
    return true;
  }

 private:
  struct Header {
    bool bad;
    int tag;
    const unsigned char* contents;
    long length;
  };

  Header readHeader() const {
    constexpr int kBadHeader = 0x80;
    const unsigned char* contents = _position;
    long length = 0;
    int tag = 0;
    int tagClass = 0;
    const bool bad =
        ASN1_get_object(&contents, &length, &tag, &tagClass, _end - _position) & kBadHeader;
    if (bad) _errors.discardErrors();
    return {bad, tag, contents, length};
  }

  const unsigned char* _position;
  const unsigned char* _end;
  const OpenSSLErrorScope& _errors;
};

// The last four octets, most significant first, as a signed 32-bit number. Fewer than four are
// never negative: FF is 255.
inline std::int32_t foldTo32Bits(Octets octets) {
  std::uint32_t bits = 0;
  for (const unsigned char octet : octets) bits = (bits << 8) | octet;
  return static_cast<std::int32_t>(bits);
}
