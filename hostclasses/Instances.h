#pragma once

#include <cstddef>

#include "frame/HostRecords.h"
#include "platform/NSObject.h"

// The one datum of a host instance: its model object, to which it owns a reference, or null.
// `record` is that of the instance's class.
inline NSObject*& ModelObjectSlot(REALobjectStruct* instance, const HostClassRecord& record) {
  return *reinterpret_cast<NSObject**>(reinterpret_cast<std::byte*>(instance) + record.dataOffset);
}

// The host instance that holds `model`, which is not null, with one reference for the caller: the
// one in the identity map, or else a new one. Null if the host makes none. Call it inside the
// guard.
REALobjectStruct* WrapModelObject(NSObject* model, const char* className,
                                  const HostClassRecord& record);

// The class constructors and destructors, which the host calls as each instance begins and ends.
void AppReceiptConstructor(REALobjectStruct* instance);
void AppReceiptDestructor(REALobjectStruct* instance);
void AppReceiptIAPConstructor(REALobjectStruct* instance);
void AppReceiptIAPDestructor(REALobjectStruct* instance);
