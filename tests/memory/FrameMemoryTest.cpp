/*
 * Makes allocations fail under the text, folder item and FSRef functions and checks what the
 * caller is then given. The first test fails just the first allocation that counts, on either side
 * of a length limit, while the others repeat a call through failEachAllocation until it runs
 * without a failure.
 */
#include <gtest/gtest.h>

#include <set>

#include "frame/FolderItemURL.h"
#include "frame/HostString.h"
#include "frame/UnicodeString.h"
#include "platform/FSRef.h"
#include "tests/memory/AllocationFailure.h"
#include "tests/support/PlatformValues.h"
#include "tests/support/WithFrame.h"

namespace {

using standin::Host;
using standin::Turn;

TEST(TextOutOfMemory, SparesShortTextsAndGivesNullForLongOnesWithoutRaising) {
  withFrame(2012.0, [](Host& host) {
    const auto survives = [&](auto convert) {
      const AllocationFailure failure(0, Turn::isPlugins);
      return static_cast<bool>(host.call(convert));
    };
    // The emoji takes two UTF-16 units, so the texts have 97 + 2 = 99 and 98 + 2 = 100 units. The
    // limit lies between them: the shorter one has to succeed although the first allocation would
    // fail.
    const NSString* units99 = stringWith(std::string(97, 'a') + "😀");
    const NSString* units100 = stringWith(std::string(98, 'a') + "😀");
    EXPECT_TRUE(survives([&] { return NSStringRB(units99); }));
    EXPECT_FALSE(survives([&] { return NSStringRB(units100); }));

    const std::u32string wide(200, U'a');
    // The array is 200 units of four bytes, so 800 covers it all and 799 ends one byte short.
    EXPECT_TRUE(
        survives([&] { return REALBuildUnicodeString(wide.data(), 799, encodings::kUTF32); }));
    EXPECT_FALSE(
        survives([&] { return REALBuildUnicodeString(wide.data(), 800, encodings::kUTF32); }));
  });
}

TEST(FolderItemOutOfMemory, GivesNullOrTheNameAsItCameOrAPlatformException) {
  withFrame([](Host& host) {
    const auto item = host.heap().make<standin::FolderItem>("/not yet, and rather long: \u00E9");
    // A set, because many failing positions end alike. Comparing it whole demands that each
    // outcome turns up at least once and no other does.
    std::set<std::string> outcomes;
    const auto attempt = [&](const AllocationFailure&) {
      try {
        const Ref<NSURL> url(
            standin::runPlugin([&] { return CreateCFURLfromFolderItem(item.handle()); }));
        outcomes.emplace(url ? url->path()->contents() : "null");
      } catch (const NSException&) {
        outcomes.emplace("exception");
      }
    };
    failEachAllocation(attempt, Turn::isPlugins);
    EXPECT_EQ(outcomes,
              (std::set<std::string>{"null", "exception", "/not yet, and rather long: \u00E9",
                                     "/not yet, and rather long: e\u0301"}));
  });
}

TEST(FSRefMemory, FailsCleanlyAndTakesNoMoreForAPathThatItKnows) {
  FSRef ref{};
  failEachAllocation([&](const AllocationFailure& failure) {
    const bool filled = FSRefFromPath(".", &ref);
    // Exactly one of the two may be true: a call that met the failure must say so, and one that
    // did not must succeed.
    EXPECT_NE(filled, failure.happened());
  });
  const long before = liveHeapBytes();
  EXPECT_TRUE(FSRefFromPath(".", &ref));
  EXPECT_EQ(liveHeapBytes(), before);
}

}  // namespace
