#include "host/ServiceTable.h"

namespace standin {

void* ServiceTable::resolve(const std::string& name) {
  if (_recording) _lookups.push_back(name);
  const auto entry = _services.find(name);
  return entry == _services.end() || entry->second.withdrawn ? nullptr : entry->second.address;
}

void ServiceTable::startRecording() {
  _recording = true;
  _lookups.clear();
  _calls.clear();
}

void ServiceTable::enter(const Service& service) {
  if (_recording) _calls.push_back(service.name);
  if (service.interception) service.interception();
}

}  // namespace standin
