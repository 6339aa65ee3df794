#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/Floor.h"
#include "bench/PeakMemory.h"
#include "bench/Ratios.h"
#include "builder/Samples.h"
#include "builder/Signing.h"
#include "builder/TemporaryFolder.h"
#include "host/Companion.h"
#include "host/Listing.h"
#include "host/Program.h"
#include "platform/AutoreleasePool.h"
#include "receipt/myAppReceipt.h"

namespace {

using Path = std::filesystem::path;

// With the release of the receipt and the drain of the pool.
void load(const Path& file) {
  const AutoreleasePool pool;
  const Ref<NSString> path = NSString::initWithFileSystemRepresentation(file.native());
  if (!AppReceipt_ZRQ::bundleReceiptForFile(path.get())) {
    throw std::runtime_error("no receipt in " + file.string());
  }
}

Path writeSample(const builder::TemporaryFolder& folder, int purchases) {
  return folder.write(std::to_string(purchases) + "-purchases",
                      builder::signedContainer(builder::samplePayload(purchases)));
}

// For a small file the figure would say more about the process than about the load.
void printPeakMemoryIfLarge(const Path& file) {
  const double megabytes = static_cast<double>(file_size(file)) / 1e6;
  if (megabytes < 1) return;
  const double peak = static_cast<double>(peakResidentBytes([&] { load(file); })) / 1e6;
  std::printf("%s: %.1f MB, peak memory %.1f MB = %.1f x the file\n", file.filename().c_str(),
              megabytes, peak, peak / megabytes);
}

// Both jobs read every property of 10,000 purchases, so a ratio near 1 means that the time goes in
// proportion to their number.
void measureReading(const builder::TemporaryFolder& folder) {
  standin::Host host;
  loadCompanion(host);
  host.loadPlugin(PLUGIN_PATH);
  const auto reading = [&](int purchases, int times) {
    const auto file = host.heap().make<standin::FolderItem>(writeSample(folder, purchases));
    return [times, receipt = callShared("AppReceiptZRQ", "receiptForFile", file)] {
      for (int i = 0; i < times; ++i) listing(receipt);
    };
  };
  Ratios ratios;
  ratios.add("reading 10,000 purchases / 10 x reading 1,000", reading(10'000, 1),
             reading(1'000, 10));
  ratios.measureAndPrint();
}

}  // namespace

int main(int argc, char** argv) try {
  const builder::TemporaryFolder folder;
  std::vector<Path> files(argv + 1, argv + argc);
  if (files.empty()) files = {writeSample(folder, 10), writeSample(folder, 10'000)};

  Ratios ratios;
  for (const Path& file : files) {
    load(file);  // Only a receipt has a floor.
    printPeakMemoryIfLarge(file);
    ratios.add(
        file.filename().string() + ", load / floor", [file] { load(file); },
        [file] { readHeadersOnly(file); });
  }
  ratios.measureAndPrint();

  // Afterwards, so that the loads above have the heap to themselves.
  if (argc == 1) measureReading(folder);
} catch (const std::exception& error) {
  std::fprintf(stderr, "receipt-bench: %s\n", error.what());
  return 1;
}
