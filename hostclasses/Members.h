#pragma once

#include <cstdint>
#include <functional>

#include "frame/HostRecords.h"
#include "hostclasses/Guard.h"
#include "hostclasses/Instances.h"

// What the members of both classes have in common: how they are declared, and how a getter works.

// The meaning of the flags is the host's.
constexpr std::int64_t kClassFlags = 4;
constexpr std::int64_t kPropertyFlags = 6;
constexpr std::int64_t kMethodFlags = 4;
constexpr std::int64_t kConstructorFlags = 0x84;

// The entry point replaces it with the version that the host understands.
constexpr std::int32_t kNewestRecordVersion = 13;

template <class Value>
HostPropertyRecord readOnlyProperty(const char* name, const char* typeName,
                                    Value (*getter)(REALobjectStruct*, std::int64_t)) noexcept {
  return {.name = name,
          .typeName = typeName,
          .flags = kPropertyFlags,
          .getter = reinterpret_cast<HostFunction>(getter)};
}

template <class Function>
HostMethodRecord method(Function* function, const char* declaration,
                        std::int64_t flags = kMethodFlags) noexcept {
  return {.function = reinterpret_cast<HostFunction>(function),
          .declaration = declaration,
          .flags = flags};
}

// Reads a property of the instance's model object and converts it for the host. Null or 0 if the
// instance holds no model object, and after a platform exception.
template <class Model, class Value, class Convert = std::identity>
auto readProperty(REALobjectStruct* instance, const HostClassRecord& record,
                  Value (Model::*property)() const, Convert convert = {}) {
  const auto* model = static_cast<const Model*>(ModelObjectSlot(instance, record));
  const auto read = [&] { return convert((model->*property)()); };
  return model ? guarded(read) : decltype(read())();
}
