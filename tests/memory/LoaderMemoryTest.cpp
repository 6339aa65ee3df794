/*
 * Loads one receipt repeatedly, with a later allocation failing each time, and accepts two
 * endings: a platform exception after a failure, or a complete load without one.
 */
#include <gtest/gtest.h>

#include "builder/Samples.h"
#include "builder/TemporaryFolder.h"
#include "platform/AutoreleasePool.h"
#include "receipt/myAppReceipt.h"
#include "tests/memory/AllocationFailure.h"
#include "tests/support/FreshProcess.h"

namespace {

// From a cold start, so that making the pools and the date formatter fails too, and is tried again.
TEST(LoaderOutOfMemory, RaisesAPlatformExceptionRatherThanLoseAField) {
  const builder::TemporaryFolder folder;
  const auto file = folder.write("receipt", builder::container(builder::samplePayload(12)));
  inFreshProcess([&] {
    // Made before the failures begin, so that its own allocations are not among those refused.
    const Ref<NSString> path = NSString::initWithFileSystemRepresentation(file.native());
    const int allocations = failEachAllocation([&](const AllocationFailure& failure) {
      const AutoreleasePool pool;
      try {
        EXPECT_EQ(AppReceipt_ZRQ::bundleReceipt(), nullptr);
        EXPECT_NE(AppReceipt_ZRQ::bundleReceiptForFile(path.get())->creationDate(), nullptr);
        // Catches a load that met the failure but returned as if nothing had happened.
        EXPECT_FALSE(failure.happened());
      } catch (const NSException&) {
        EXPECT_TRUE(failure.happened());
      }
    });
    // Were no allocation seen, the loop would end after one run with 0 and prove nothing.
    EXPECT_GT(allocations, 100);
  });
}

}  // namespace
