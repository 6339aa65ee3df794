/*
 * Wraps a hash map keyed by the address itself, so two equal objects at different addresses are
 * different keys. Callers must keep threads apart themselves.
 */
#include "platform/CFDictionary.h"

#include <unordered_map>

#include "platform/OutOfMemory.h"

class CFMutableDictionary {
 public:
  std::unordered_map<const void*, void*> entries;
};

CFMutableDictionary* CFDictionaryCreateMutable() {
  return nullIfOutOfMemory([] { return new CFMutableDictionary; });
}

std::size_t CFDictionaryGetCount(const CFMutableDictionary* dictionary) {
  return dictionary->entries.size();
}

void* CFDictionaryGetValue(const CFMutableDictionary* dictionary, const void* key) {
  // Looks up with find, since operator[] would add an entry for a missing key. A stored null looks
  // the same as an absent key.
  const auto entry = dictionary->entries.find(key);
  return entry == dictionary->entries.end() ? nullptr : entry->second;
}

void CFDictionarySetValue(CFMutableDictionary* dictionary, const void* key, void* value) {
  raiseIfOutOfMemory([=] { dictionary->entries.insert_or_assign(key, value); });
}

void CFDictionaryRemoveValue(CFMutableDictionary* dictionary, const void* key) {
  // Erasing an absent key does nothing.
  dictionary->entries.erase(key);
}
