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
    const Ref<NSString> path = NSString::initWithFileSystemRepresentation(file.native());
    for (int allowed = 0;; ++allowed) {
      const AutoreleasePool pool;
      const AllocationFailure failure(allowed);
      try {
        EXPECT_EQ(AppReceipt_ZRQ::bundleReceipt(), nullptr);
        EXPECT_NE(AppReceipt_ZRQ::bundleReceiptForFile(path.get())->creationDate(), nullptr);
        EXPECT_FALSE(failure.happened());
        EXPECT_GT(allowed, 100);
        return;
      } catch (const NSException&) {
        ASSERT_TRUE(failure.happened());
      }
    }
  });
}

}  // namespace
