#pragma once

#include "platform/NSURL.h"

// The folder that an application is shipped in.
class NSBundle {
 public:
  // That of the running executable. It lives as long as the process.
  static const NSBundle* mainBundle();

  // Where the App Store puts the receipt, whether or not one is there: `../_MASReceipt/receipt`,
  // seen from the executable's folder. Autoreleased; null if the executable cannot be located.
  NSURL* appStoreReceiptURL() const;

 private:
  explicit constexpr NSBundle(const char* linkToExecutable) : _linkToExecutable(linkToExecutable) {}

  const char* _linkToExecutable;
};
