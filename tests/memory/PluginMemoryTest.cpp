/*
 * Runs the plugin's main operations under every single allocation failure, and then thousands of
 * times without one, to show that errors reach the program and that memory is returned.
 * useEverything turns the work into text, so one complete run serves as the measure for the
 * others. After each failing attempt the references, the identity map and the heap count have to
 * be back where they were.
 */
#include <gtest/gtest.h>

#include "builder/Samples.h"
#include "host/Listing.h"
#include "tests/memory/AllocationFailure.h"
#include "tests/support/WithPlugin.h"

namespace {

using namespace builder;
using namespace standin;

// Everything that a program can do, as text.
std::string useEverything(const std::filesystem::path& file) {
  construct("AppReceiptIAPZRQ");
  callShared("AppReceiptZRQ", "bundleReceipt");
  return listing(receiptForFile(file));
}

TEST(PluginOutOfMemory, IsReportedAndLeavesNothingBehindWhicheverAllocationFails) {
  const std::string longText(100, 'x');
  const TemporaryFolder folder;
  const auto file =
      folder.write("receipt", container(samplePayload(12) + attribute(3, text(longText))));

  const struct {
    Surroundings surroundings;
    std::string raised;
  } cases[] = {
      {{}, "NSExceptionZRQ: Out of memory."},
      {{.host = {.runsConstructorMethodItself = true}}, "NSExceptionZRQ: Out of memory."},
      {{.companion = std::nullopt}, "RuntimeException: Out of memory."},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    withPlugin(row.surroundings, [&](Host& host) {
      // Besides giving the text to compare with, this run comes before any heap count is taken, so
      // what is made once and kept does not look like a leak.
      const std::string complete = useEverything(file);
      // Made once and kept: the folder's FSRef, which only a failure asks for, and the map.
      receiptForFile(folder.path());
      identityMapSize();
      // Without a buffer for it, a long text reads as empty and nothing is raised.
      std::string withoutLongText = complete;
      // Removes the space and the 100 characters after it, leaving the line as it is for an empty
      // text.
      withoutLongText.erase(complete.find(' ' + longText), 1 + longText.size());

      const auto attempt = [&](const AllocationFailure& failure) {
        const long heapBefore = liveHeapBytes();
        try {
          const std::string result = useEverything(file);
          // The shorter listing is accepted only if an allocation did fail, so a text lost for
          // another reason still fails the test.
          EXPECT_TRUE(result == complete || (failure.happened() && result == withoutLongText))
              << result;
        } catch (const HostException& raised) {
          EXPECT_TRUE(failure.happened());
          EXPECT_EQ(raised.what(), row.raised);
          EXPECT_TRUE(!raised.result || raised.result.text() == "Array");
        }
        EXPECT_EQ(host.referenceErrors(), Names{});
        EXPECT_EQ(identityMapSize(), 0U);
        // `result` and the caught exception are gone by now, so their own memory does not count.
        EXPECT_EQ(liveHeapBytes(), heapBefore);
      };
      EXPECT_GT(failEachAllocation(attempt, Turn::isPlugins), 200);
    });
  }
}

TEST(PluginMemory, DoesNotGrowOverThousandsOfLoads) {
  const TemporaryFolder folder;
  const auto file = folder.write("receipt", container(samplePayload(2)));
  withPlugin([&](Host&) {
    useEverything(file);
    const long before = liveHeapBytes();
    for (int i = 0; i < 2000; ++i) useEverything(file);
    // Equality rather than a limit, so that a small loss in a single load shows as well.
    EXPECT_EQ(liveHeapBytes(), before);
  });
}

}  // namespace
