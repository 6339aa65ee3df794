// Stands in for a Xojo application that uses the plug-in.

#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "host/Companion.h"
#include "host/Host.h"
#include "host/Listing.h"
#include "host/Program.h"

namespace {

using namespace standin;

constexpr std::string_view kUsage = R"(usage: scripts/run [FILE]

Lists the App Store receipt in FILE, with its dates in local time. Without FILE, lists the sample
receipt in the example's own application bundle. The receipt's signature is not checked.
)";

Reference loadFile(Host& host, const std::string& path) {
  const Reference file = host.heap().make<FolderItem>(path);
  Reference receipt = callShared("AppReceiptZRQ", "receiptForFile", file);
  if (!receipt) throw std::runtime_error("No receipt in " + path);
  return receipt;
}

Reference loadOwn() {
  Reference receipt = callShared("AppReceiptZRQ", "bundleReceipt");
  if (!receipt) throw std::runtime_error("No receipt in the application bundle");
  return receipt;
}

}  // namespace

int main(int argc, char** argv) {
  const char* file = argc > 1 ? argv[1] : nullptr;
  if (file && file == std::string_view("--help")) {
    std::cout << kUsage;
    return 0;
  }
  if (argc > 2) {
    std::cerr << kUsage;
    return 2;
  }

  Host host;  // Outside the try, because a host exception holds references into it.
  try {
    loadCompanion(host);
    host.loadPlugin(PLUGIN_PATH);
    std::cout << listing(file ? loadFile(host, file) : loadOwn()) << std::flush;
    if (!std::cout) throw std::runtime_error("Cannot write the listing");
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
