#include "host/Objects.h"

#include <cstring>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "host/Turn.h"

namespace standin {

std::string Date::text() const {
  using std::setw;
  std::ostringstream out;
  out << std::setfill('0') << setw(4) << int{_day.year()} << '-' << setw(2)
      << unsigned{_day.month()} << '-' << setw(2) << unsigned{_day.day()} << ' ' << setw(2) << _hour
      << ':' << setw(2) << _minute << ':' << setw(2) << _second;
  return out.str();
}

void Date::set(std::string_view property, std::int64_t value) {
  const auto number = static_cast<int>(value);
  if (property == "Year") {
    _day = std::chrono::year(number) / _day.month() / _day.day();
  } else if (property == "Month") {
    _day = _day.year() / number / _day.day();
  } else if (property == "Day") {
    _day = _day.year() / _day.month() / number;
  } else if (property == "Hour") {
    _hour = value;
  } else if (property == "Minute") {
    _minute = value;
  } else if (property == "Second") {
    _second = value;
  } else {
    throw std::logic_error("a Date has no " + std::string(property));
  }
  _day = std::chrono::sys_days(_day);
}

std::string MemoryBlock::text() const {
  std::ostringstream out;
  out << std::hex << std::setfill('0');
  for (std::int64_t i = 0; i < _size; ++i) out << std::setw(2) << unsigned{_storage[i]};
  return out.str();
}

bool MemoryBlock::allocate(std::int64_t size) {
  auto* storage = static_cast<unsigned char*>(std::calloc(size, 1));
  if (!storage) return false;
  _storage.reset(storage);
  _size = size;
  if (_oldLayout) {
    std::memcpy(body() + 48, &size, sizeof size);
    std::memcpy(body() + 56, &storage, sizeof storage);
  }
  return true;
}

Instance::Instance(const HostClassRecord& record)
    : Object(record.name, record.dataOffset + record.dataSize), record(record) {
  runPlugin([this] { this->record.constructor(reinterpret_cast<REALobjectStruct*>(body())); });
}

Instance::~Instance() {
  runPlugin([this] { record.destructor(reinterpret_cast<REALobjectStruct*>(body())); });
}

}  // namespace standin
