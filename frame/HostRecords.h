#pragma once

#include <cstddef>
#include <cstdint>

#include "frame/HostTypes.h"

// The records that declare a class to the host. The host reads and writes them in place, so they
// and all that they point to live in static storage, and their layout is fixed. The meaning of the
// flags and of the unused slots is the host's.

// Stands for a function whose real type follows from the type name or declaration beside it. The
// host calls it on the thread of its program, and takes over one reference to what it returns.
using HostFunction = void (*)();

struct HostPropertyRecord {
  std::uint64_t unused0 = 0;
  const char* name = nullptr;
  const char* typeName = nullptr;
  std::int64_t flags = 0;
  HostFunction getter = nullptr;  // (instance, int64) -> value
  HostFunction setter = nullptr;
  std::uint64_t unused48[6] = {};
};

struct HostMethodRecord {
  HostFunction function = nullptr;  // (instance unless shared, parameters...) -> result
  std::uint64_t unused8 = 0;
  const char* declaration = nullptr;  // In the host's language.
  std::int64_t flags = 0;
  std::uint64_t unused32[2] = {};
};

struct HostClassRecord {
  std::int32_t version = 0;
  std::uint32_t unused4 = 0;
  const char* name = nullptr;
  std::uint64_t unused16 = 0;
  std::int64_t dataSize = 0;    // Of the data in each instance, which the host hands over zeroed.
  std::int64_t dataOffset = 0;  // From an instance to its data. The host writes it.
  void (*constructor)(REALobjectStruct* instance) = nullptr;
  void (*destructor)(REALobjectStruct* instance) = nullptr;
  const HostPropertyRecord* properties = nullptr;
  std::int64_t propertyCount = 0;
  const HostMethodRecord* methods = nullptr;
  std::int64_t methodCount = 0;
  std::uint64_t unused88[9] = {};
  std::int64_t flags = 0;
  std::uint64_t unused168[2] = {};
  const HostMethodRecord* sharedMethods = nullptr;
  std::int64_t sharedMethodCount = 0;
  std::uint64_t unused200[4] = {};
};

static_assert(sizeof(HostPropertyRecord) == 96);
static_assert(offsetof(HostPropertyRecord, name) == 8);
static_assert(offsetof(HostPropertyRecord, typeName) == 16);
static_assert(offsetof(HostPropertyRecord, flags) == 24);
static_assert(offsetof(HostPropertyRecord, getter) == 32);
static_assert(offsetof(HostPropertyRecord, setter) == 40);

static_assert(sizeof(HostMethodRecord) == 48);
static_assert(offsetof(HostMethodRecord, function) == 0);
static_assert(offsetof(HostMethodRecord, declaration) == 16);
static_assert(offsetof(HostMethodRecord, flags) == 24);

static_assert(sizeof(HostClassRecord) == 232);
static_assert(offsetof(HostClassRecord, version) == 0);
static_assert(offsetof(HostClassRecord, name) == 8);
static_assert(offsetof(HostClassRecord, dataSize) == 24);
static_assert(offsetof(HostClassRecord, dataOffset) == 32);
static_assert(offsetof(HostClassRecord, constructor) == 40);
static_assert(offsetof(HostClassRecord, destructor) == 48);
static_assert(offsetof(HostClassRecord, properties) == 56);
static_assert(offsetof(HostClassRecord, propertyCount) == 64);
static_assert(offsetof(HostClassRecord, methods) == 72);
static_assert(offsetof(HostClassRecord, methodCount) == 80);
static_assert(offsetof(HostClassRecord, flags) == 160);
static_assert(offsetof(HostClassRecord, sharedMethods) == 184);
static_assert(offsetof(HostClassRecord, sharedMethodCount) == 192);
