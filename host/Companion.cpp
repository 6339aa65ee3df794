/*
 * Adds the offered class methods to NSException and defines the exception class that the
 * conversion creates. The class is defined whatever is offered.
 */
#include "host/Companion.h"

#include "hostclasses/ExceptionCompanion.h"

namespace standin {
namespace {

constexpr const char* kExceptionClass = "NSExceptionZRQ";

// Made at first use and kept for the process, so identityMapSize counts the same map that callers
// of the class method get.
CFMutableDictionary* identityMap() {
  static CFMutableDictionary* const map = CFDictionaryCreateMutable();
  return map;
}

// Unlike a real companion, this one is ready as soon as it is loaded.
void prepare() {}

REALobjectStruct* newHostException(const NSException& exception) {
  const Turn turn(Turn::host);
  Reference converted = Host::current().newInstance(kExceptionClass);
  // Throws if the instance is nil, which is why loadCompanion must have defined the class in the
  // current host.
  converted.as<Exception>().message = exception.reason();
  return converted.detach();
}

}  // namespace

void loadCompanion(Host& host, CompanionOffers offers) {
  host.defineExceptionClass(kExceptionClass);
  if (offers.identityMap) NSException::addClassMethod(GetInstancesDictionaryZRQ, identityMap);
  if (offers.preparation) NSException::addClassMethod(PrepareNSExceptionZRQ, prepare);
  if (offers.conversion) NSException::addClassMethod(NewNSExceptionZRQ, newHostException);
}

std::size_t identityMapSize() { return CFDictionaryGetCount(identityMap()); }

}  // namespace standin
