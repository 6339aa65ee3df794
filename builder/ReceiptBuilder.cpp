/*
 * Encodes ASN.1 from the inside out: each function returns finished bytes, which the caller joins
 * and wraps in the next layer. `element` puts the identifier and the length before the contents,
 * and the other encoders build on it.
 */
#include "builder/ReceiptBuilder.h"

#include <fstream>

namespace builder {
namespace {

// Two's complement, in as few octets as keep the sign.
Bytes bigEndian(std::int64_t value) {
  Bytes result(1, static_cast<char>(value));
  // The top bit carries the sign, so 200 becomes 00 C8 and -200 becomes FF 38.
  while (value < -0x80 || value > 0x7F) {
    value >>= 8;
    result.insert(result.begin(), static_cast<char>(value));
  }
  return result;
}

Bytes lengthOctets(std::int64_t length) {
  Bytes digits = bigEndian(length);
  if (length < 0x80) return digits;
  // A length has no sign, so the leading zero goes: 200 gives 00 C8, then C8, and with the count
  // of octets in front 81 C8.
  if (digits.front() == 0) digits.erase(digits.begin());
  return static_cast<char>(0x80 | digits.size()) + digits;
}

}  // namespace

Bytes octets(std::initializer_list<unsigned char> values) { return {values.begin(), values.end()}; }

Bytes element(unsigned char identifier, const Bytes& contents) {
  return octets({identifier}) + lengthOctets(std::ssize(contents)) + contents;
}

Bytes integer(std::int64_t value) { return element(0x02, bigEndian(value)); }

Bytes attribute(std::int64_t type, const Bytes& value) {
  return sequence(integer(type) + integer(1) + octetString(value));
}

Bytes contentInfo(ContentType type, const Bytes& content) {
  const Bytes pkcs7Arc = octets({0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x07});
  const Bytes identifier = element(0x06, pkcs7Arc + static_cast<char>(type));
  return sequence(content.empty() ? identifier : identifier + element(0xA0, content));
}

Bytes signedData(const Bytes& encapsulatedContentInfo) {
  // The empty sets stand where PKCS#7 has the digest algorithms and the signers.
  return contentInfo(ContentType::signedData,
                     sequence(integer(1) + set({}) + encapsulatedContentInfo + set({})));
}

Bytes container(const Bytes& payload) {
  return signedData(contentInfo(ContentType::data, octetString(payload)));
}

void writeFile(const std::filesystem::path& path, const Bytes& contents) {
  // A bare file name has no parent path until it is made absolute.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  std::ofstream file;
  file.exceptions(std::ios::failbit | std::ios::badbit);
  file.open(path, std::ios::binary);
  file << contents;
  // The destructor would swallow a failed last write; this call throws.
  file.close();
}

}  // namespace builder
