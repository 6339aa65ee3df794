#include "platform/NSBundle.h"

#include <filesystem>
#include <system_error>

const NSBundle* NSBundle::mainBundle() {
  static constexpr NSBundle bundle("/proc/self/exe");
  return &bundle;
}

NSURL* NSBundle::appStoreReceiptURL() const {
  return raiseIfOutOfMemory([this]() -> NSURL* {
    std::error_code error;
    const std::filesystem::path executable =
        std::filesystem::read_symlink(_linkToExecutable, error);
    if (error) return nullptr;
    // The kernel has resolved every link in this path, so going up by name is safe.
    const auto receipt = executable.parent_path().parent_path() / "_MASReceipt/receipt";
    return alloc<NSURL>().autorelease()->initFileURLWithPath(receipt.native());
  });
}
