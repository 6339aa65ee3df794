#pragma once

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/HostRecords.h"
#include "host/Heap.h"

// The kinds of object that the host has.
namespace standin {

struct Integer : Object {
  explicit Integer(std::int64_t value) : Object("Integer"), value(value) {}
  std::string text() const override { return std::to_string(value); }

  std::int64_t value;
};

// Bytes, and a tag that says how to read them.
struct String : Object {
  String(std::string bytes, std::uint32_t encoding)
      : Object("String"), bytes(std::move(bytes)), encoding(encoding) {}
  std::string text() const override { return bytes; }

  std::string bytes;
  std::uint32_t encoding;
};

// Local time. It is a valid date at every step: a day that the month lacks rolls over into the
// next.
class Date : public Object {
 public:
  Date() : Object("Date") {}
  std::string text() const override;

  // Throws if a Date has no such property.
  void set(std::string_view property, std::int64_t value);

 private:
  // A real host starts from today. This is the today on which rolling over bites soonest.
  std::chrono::year_month_day _day = std::chrono::year(2001) / 1 / 31;
  std::int64_t _hour = 12;
  std::int64_t _minute = 0;
  std::int64_t _second = 0;
};

class MemoryBlock : public Object {
 public:
  // With the old layout, size and storage also stand at bytes 48 and 56 of the body.
  explicit MemoryBlock(bool oldLayout) : Object("MemoryBlock"), _oldLayout(oldLayout) {}
  std::string text() const override;  // In hexadecimal.

  // Zero-filled. False if there is no room.
  bool allocate(std::int64_t size);

  unsigned char* storage() const { return _storage.get(); }
  std::int64_t size() const { return _size; }

 private:
  bool _oldLayout;
  std::unique_ptr<unsigned char[], void (*)(void*)> _storage{nullptr, std::free};
  std::int64_t _size = 0;
};

struct Array : Object {
  Array() : Object("Array") {}

  std::vector<Reference> elements;
};

// Names a file, which need not exist.
struct FolderItem : Object {
  explicit FolderItem(std::filesystem::path path) : Object("FolderItem"), path(std::move(path)) {}

  std::filesystem::path path;
};

struct Exception : Object {
  using Object::Object;
  std::string text() const override { return className() + ": " + message; }

  std::string message;
  std::int64_t errorNumber = -1;
};

// Of a class that a plug-in registered. The class's constructor and destructor frame its life.
struct Instance : Object {
  explicit Instance(const HostClassRecord& record);
  ~Instance() override;

  const HostClassRecord& record;
};

}  // namespace standin
