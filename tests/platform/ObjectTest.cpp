/*
 * Checks when objects end: with their last reference, with the drain of their pool, or with their
 * thread. Most tests use Witness objects whose function runs as they end and raises a counter. The
 * last test covers dispatch_once, which has to stay open after an exception and closed after a
 * success.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/AutoreleasePool.h"
#include "platform/DispatchOnce.h"
#include "tests/support/Witness.h"

namespace {

Ref<Witness> countedBy(int& ended) {
  // Holds `ended` by reference, so the counter must outlive the object; the tests declare it
  // before their pools.
  return Witness::make([&ended] { ++ended; });
}

TEST(Object, EndsWithItsLastReference) {
  int ended = 0;
  Ref<Witness> first = countedBy(ended);
  Ref<Witness> second = retained(first.get());
  first.set(nullptr);
  // The object is set to itself while this is its sole reference. Releasing the old value before
  // retaining the new one would end it here.
  second.set(second.get());
  EXPECT_EQ(ended, 0);
  second.set(nullptr);
  EXPECT_EQ(ended, 1);
}

TEST(Pool, DrainsOnlyWhatWasAutoreleasedWhileItWasInnermost) {
  int outerEnded = 0;
  int innerEnded = 0;
  {
    const AutoreleasePool outer;
    countedBy(outerEnded).autorelease();
    {
      const AutoreleasePool inner;
      for (int i = 0; i < 20'000; ++i) countedBy(innerEnded).autorelease();
      AutoreleasePoolPush();  // Left open: it goes with the pool around it.
      countedBy(innerEnded).autorelease();
      EXPECT_EQ(innerEnded, 0);
    }
    // The loop's 20,000 and the one from the pool left open.
    EXPECT_EQ(innerEnded, 20'001);
    EXPECT_EQ(outerEnded, 0);
    countedBy(outerEnded).autorelease();
  }
  EXPECT_EQ(outerEnded, 2);
}

TEST(Pool, FinishesItsDrainWhateverADeallocDoes) {
  int ended = 0;
  const AutoreleasePool outer;
  Witness::make([] {}).autorelease();
  {
    const AutoreleasePool pool;
    Witness::make([] { throw NSException("in dealloc"); }).autorelease();
    Witness::make([&] {
      {
        const AutoreleasePool nested;
        countedBy(ended).autorelease();
      }
      countedBy(ended).autorelease();
    }).autorelease();
    Witness::make([&] { countedBy(ended).autorelease(); }).autorelease();
  }
  // One from the nested pool, one autoreleased right after it and one from the last witness, all
  // added during the drain and in spite of the exception.
  EXPECT_EQ(ended, 3);
}

TEST(Pool, BelongsToItsThreadAndWithoutOneObjectsLastUntilTheThreadEnds) {
  int ended = 0;
  const AutoreleasePool poolOfThisThread;
  std::thread([&] {
    // The pool of the other thread does not serve here, so this object waits for the thread's end,
    // and so does the one that its own end autoreleases.
    Witness::make([&] { countedBy(ended).autorelease(); }).autorelease();
    { const AutoreleasePool openedLater; }
    EXPECT_EQ(ended, 0);
  }).join();
  EXPECT_EQ(ended, 1);
}

TEST(DispatchOnce, TriesAgainAfterAnExceptionAndNeverAfterSuccess) {
  dispatch_once_t once;
  int completed = 0;
  EXPECT_THROW(dispatch_once(&once, raiseOutOfMemory), NSException);
  dispatch_once(&once, [&] { ++completed; });
  dispatch_once(&once, [&] { ++completed; });
  EXPECT_EQ(completed, 1);
}

}  // namespace
