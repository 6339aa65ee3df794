#pragma once

#include "frame/HostTypes.h"
#include "platform/CFDictionary.h"
#include "platform/NSObject.h"

// Leads from a model object to the host instance that holds it. An entry owns neither: the instance
// keeps the object alive, and removes the entry before it lets go. The map is the exception
// companion's; CocoaInit asks for it once, and without one these functions find and do nothing.
inline CFMutableDictionary* instances = nullptr;

inline REALobjectStruct* findInstance(const NSObject* model) {
  return instances ? static_cast<REALobjectStruct*>(CFDictionaryGetValue(instances, model))
                   : nullptr;
}

inline void rememberInstance(const NSObject* model, REALobjectStruct* instance) {
  if (instances) CFDictionarySetValue(instances, model, instance);
}

inline void forgetInstance(const NSObject* model) {
  if (instances) CFDictionaryRemoveValue(instances, model);
}
