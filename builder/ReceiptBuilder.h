#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>

// Makes receipts, sound or damaged, for the tests, the benchmark, the fuzzer and the example:
//
//   container(set(attribute(2, text("com.example.app")) + attribute(17, set(...))))
//
// It shares no code with the reader, so a mistake in one does not hide in the other.
namespace builder {

// Joined with +.
using Bytes = std::string;

Bytes octets(std::initializer_list<unsigned char> values);

Bytes element(unsigned char identifier, const Bytes& contents);
Bytes integer(std::int64_t value);
inline Bytes octetString(const Bytes& contents) { return element(0x04, contents); }
inline Bytes text(const Bytes& utf8) { return element(0x0C, utf8); }
inline Bytes date(const Bytes& ascii) { return element(0x16, ascii); }
inline Bytes sequence(const Bytes& members) { return element(0x30, members); }
inline Bytes set(const Bytes& members) { return element(0x31, members); }

Bytes attribute(std::int64_t type, const Bytes& value);

// The layers of PKCS#7. Empty `content` is left out.
enum class ContentType : unsigned char { data = 1, signedData = 2, unassigned = 99 };
Bytes contentInfo(ContentType type, const Bytes& content);
Bytes signedData(const Bytes& encapsulatedContentInfo);

// A receipt file around `payload`, without certificates or signers.
Bytes container(const Bytes& payload);

// Makes the folders on the way. Throws if it cannot write.
void writeFile(const std::filesystem::path& path, const Bytes& contents);

}  // namespace builder
