#pragma once

#include <cstdint>

// Stands for a file or folder, for the life of the process. Plain data: copy it freely.
struct FSRef {
  unsigned char opaque[80];
};
static_assert(sizeof(FSRef) == 80);

// The name of a file, in UTF-16.
struct HFSUniStr255 {
  std::uint16_t length;
  char16_t unicode[255];
};
static_assert(sizeof(HFSUniStr255) == 512);

// Fills `ref` for the item at `path`, which is absolute or relative to the working directory. False
// when nothing exists there, or memory runs out. For any thread.
extern "C" bool FSRefFromPath(const char* path, FSRef* ref);

// The absolute path, valid for the life of the process; null if FSRefFromPath did not fill `ref`.
const char* pathOfFSRef(const FSRef& ref);
