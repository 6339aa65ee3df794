#pragma once

#include "platform/NSData.h"
#include "receipt/Der.h"

// The value of an attribute, as the walk lends it to its callback. It converts to a new,
// autoreleased data object with a copy of the value octets. The copy is made at the first
// conversion, because over half of a receipt's attributes are of types that nobody reads.
class AttributeValue {
 public:
  explicit AttributeValue(Octets octets) : _octets(octets) {}
  AttributeValue(const AttributeValue&) = delete;
  AttributeValue& operator=(const AttributeValue&) = delete;

  operator NSData*() const {
    if (!_data) _data = NSData::dataWithBytes(_octets.data(), _octets.size());
    return _data;
  }

 private:
  Octets _octets;
  mutable NSData* _data = nullptr;
};
