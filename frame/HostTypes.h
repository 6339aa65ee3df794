#pragma once

#include <cstdint>

// Handles of the host's values: opaque, and reference-counted by the host.
struct REALobjectStruct;  // Null is nil.
struct REALstringStruct;  // Null is the empty string.

// These are host objects like any other, and are locked and unlocked as such.
using REALarrayStruct = REALobjectStruct;
using REALfolderItemStruct = REALobjectStruct;
using REALmemoryBlockStruct = REALobjectStruct;
using _REALdate = REALobjectStruct;

// Gives the address of the host service with that name, or null if the host has none.
using HostResolver = void* (*)(const char* name);

// The host's numbers for text encodings. There are many more; these are the ones that we tell
// apart.
namespace encodings {
constexpr std::uint32_t kMacRoman = 0;
constexpr std::uint32_t kUTF16 = 0x0100;
constexpr std::uint32_t kISOLatin1 = 0x0201;
constexpr std::uint32_t kWindowsLatin1 = 0x0500;
constexpr std::uint32_t kASCII = 0x0600;
constexpr std::uint32_t kUnknown = 0xFFFF;
constexpr std::uint32_t kUTF8 = 0x08000100;
constexpr std::uint32_t kUTF32 = 0x0C000100;
}  // namespace encodings
