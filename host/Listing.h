#pragma once

#include <string>

#include "host/Heap.h"

namespace standin {

// Everything that an AppReceiptZRQ gives a program: a line for each property, in the order of the
// class's table, and then the same for each purchase.
std::string listing(const Reference& receipt);

}  // namespace standin
