#pragma once

#include "host/ServiceTable.h"

namespace standin {

// Offers every service that the plug-in may ask for. They act on Host::current().
void offerServices(ServiceTable& table);

}  // namespace standin
