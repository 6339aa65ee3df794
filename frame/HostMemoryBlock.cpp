/*
 * Copies the bytes of an NSData into a new host MemoryBlock. Sizes that fit go through the host's
 * call for new blocks, larger ones through a constructor looked up by its declaration. Either way
 * the block's storage is then located, by a host service or at a fixed offset on older hosts, and
 * filled. Failures travel up as null or bad_alloc to `NSDataRB`, which turns them into a host
 * exception.
 */
#include "frame/HostMemoryBlock.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <optional>

#include "frame/HostRef.h"
#include "frame/RaiseException.h"

namespace {

// Older hosts have no services that tell a block's size and storage. We read them from the object.
constexpr double kFirstHostWithBlockServices = 2017.0;
// Byte offsets inside the host's own object, used only for versions below the one above.
constexpr std::size_t kOldSizeOffset = 48;
constexpr std::size_t kOldStorageOffset = 56;

template <class Field>
Field fieldAt(const REALmemoryBlockStruct* block, std::size_t offset) {
  Field field{};
  // Copying the bytes avoids reading the object through a pointer of an unrelated type.
  std::memcpy(&field, reinterpret_cast<const std::byte*>(block) + offset, sizeof field);
  return field;
}

std::int64_t sizeOf(REALmemoryBlockStruct* block) {
  return rbversion_rbversion < kFirstHostWithBlockServices
             ? fieldAt<std::int64_t>(block, kOldSizeOffset)
             : services::memoryBlockGetSize(block);
}

void* storageOf(REALmemoryBlockStruct* block) {
  return rbversion_rbversion < kFirstHostWithBlockServices
             ? fieldAt<void*>(block, kOldStorageOffset)
             : services::memoryBlockGetPtr(block);
}

using BlockConstructor = void (*)(REALmemoryBlockStruct*, std::int64_t size);

// The host is asked once, and an answer of null is kept too.
BlockConstructor constructorOf(REALmemoryBlockStruct* block) {
  static std::optional<BlockConstructor> constructor;
  if (!constructor) {
    constructor = reinterpret_cast<BlockConstructor>(
        services::loadObjectMethod(block, "Constructor(bytes as Integer)"));
  }
  return *constructor;
}

// Carries the size in and the block out through the single pointer that the work function
// receives.
struct NewMemoryBlockParams {
  std::int64_t size;
  ObjectRef result{nullptr};
};

void REALNewMemoryBlockWork(void* parameters) {
  auto& [size, result] = *static_cast<NewMemoryBlockParams*>(parameters);
  ObjectRef block(services::newInstance("MemoryBlock"));
  if (!block) return;
  if (const BlockConstructor constructor = constructorOf(block.get())) {
    constructor(block.get(), size);
    // The constructor returns nothing, so the size tells whether it worked. After the swap `block`
    // is empty and the unlock below does nothing; otherwise that unlock gives the unfit block
    // back.
    if (sizeOf(block.get()) >= size) result.swap(block);
  }
  block.unlock();
}

// Too large for "newMemoryBlock". The constructor may raise, but our own exception says more.
REALmemoryBlockStruct* newLargeBlock(std::int64_t size) {
  NewMemoryBlockParams parameters{size};
  if (const auto callWithHandler = services::callFunctionWithExceptionHandler.find()) {
    // Whatever the handler answers is given back at once, since a failure already shows as an
    // empty `result`.
    ObjectRef(callWithHandler(REALNewMemoryBlockWork, &parameters)).unlock();
  } else {
    REALNewMemoryBlockWork(&parameters);
  }
  return parameters.result.detach();
}

REALmemoryBlockStruct* newBlockWith(const void* bytes, std::int64_t size) {
  // Keeps the cast in range: 2,147,483,646 bytes still go to `newMemoryBlock`, one more goes to
  // the constructor.
  ObjectRef block(size < std::numeric_limits<std::int32_t>::max()
                      ? services::newMemoryBlock(static_cast<std::int32_t>(size))
                      : newLargeBlock(size));
  if (void* storage = block ? storageOf(block.get()) : nullptr) {
    std::memcpy(storage, bytes, size);
  } else {
    // Covers both no block and a block without storage. Unlocking empties the reference, so
    // `detach` answers null.
    block.unlock();
  }
  return block.detach();
}

void raiseNoMemoryForBlock(long long size) {
  std::array<char, 200> message{};
  std::snprintf(message.data(), message.size(),
                "Failed to allocate a memoryblock with %lld bytes in size.", size);
  RaiseException("OutOfMemoryException", message.data());
}

}  // namespace

REALmemoryBlockStruct* NSDataRB(const NSData* data) {
  if (!data) return nullptr;
  const void* bytes = data->bytes();
  const auto size = static_cast<std::int64_t>(data->length());
  // Leaves before `newBlockWith`, whose null would count as a failure and raise.
  if (!bytes || size <= 0) return nullptr;
  try {
    if (REALmemoryBlockStruct* block = newBlockWith(bytes, size)) return block;
    raiseNoMemoryForBlock(size);
  } catch (const std::bad_alloc&) {
    raiseNoMemoryForBlock(size);
  }
  return nullptr;
}
