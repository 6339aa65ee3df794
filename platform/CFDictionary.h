#pragma once

#include <cstddef>

// A map from address to address. It neither reads nor retains what they point to, and has no lock.
class CFMutableDictionary;

// An empty one, which lives until the process ends; null when memory runs out.
CFMutableDictionary* CFDictionaryCreateMutable();

std::size_t CFDictionaryGetCount(const CFMutableDictionary* dictionary);

// Null if the key is absent.
void* CFDictionaryGetValue(const CFMutableDictionary* dictionary, const void* key);

// Adds the pair or replaces the key's value. If it raises, the dictionary is as it was.
void CFDictionarySetValue(CFMutableDictionary* dictionary, const void* key, void* value);

void CFDictionaryRemoveValue(CFMutableDictionary* dictionary, const void* key);
