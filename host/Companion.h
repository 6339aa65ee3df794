#pragma once

#include <cstddef>

#include "host/Host.h"

// Stands in for the exception companion, which is another plug-in and no part of ours.
namespace standin {

// Which of its class methods it adds to NSException.
struct CompanionOffers {
  bool identityMap = true;
  bool preparation = true;
  bool conversion = true;
};

// Adds those methods for the rest of the process, and gives the host the class NSExceptionZRQ.
void loadCompanion(Host& host, CompanionOffers offers = {});

std::size_t identityMapSize();

}  // namespace standin
