/*
 * Copies the bytes into the object's own allocation, so the caller's buffer may go afterwards.
 */
#include "platform/NSData.h"

#include "platform/InlineStorage.h"

NSData* NSData::dataWithBytes(const void* bytes, std::size_t length) {
  return InlineStorage<NSData>::copyOf({static_cast<const char*>(bytes), length}).autorelease();
}
