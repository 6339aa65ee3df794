#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>

#include "frame/HostMemoryBlock.h"
#include "tests/support/PlatformValues.h"
#include "tests/support/WithFrame.h"

namespace {

using standin::Host;
using standin::MemoryBlock;
using standin::Reference;

constexpr std::int64_t kLarge = 0x7fffffff;

// Zeros with a mark at the end. The untouched pages cost no memory.
class LargeData : public NSData {
 public:
  explicit LargeData(std::size_t size)
      : _bytes(static_cast<char*>(
            mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0))),
        _size(size) {
    _bytes[size - 1] = '!';
  }
  ~LargeData() override { munmap(_bytes, _size); }

 private:
  std::string_view contents() const override { return {_bytes, _size}; }

  char* _bytes;
  std::size_t _size;
};

Reference convert(Host& host, const NSData* data) {
  return host.call([&] { return NSDataRB(data); });
}

std::string outOfMemory(std::int64_t size) {
  return "OutOfMemoryException: Failed to allocate a memoryblock with " + std::to_string(size) +
         " bytes in size.";
}

auto timesCalled(Host& host, const char* name) {
  return std::ranges::count(host.services().calls(), name);
}

TEST(NSDataRB, CopiesTheBytesAndFindsTheStorageAsTheHostsVersionRequires) {
  for (const double version : {0.0, 2016.99, 2017.0, double{NAN}}) {
    withFrame(version, [&](Host& host) {
      EXPECT_FALSE(convert(host, nullptr));
      EXPECT_FALSE(convert(host, dataWith("")));
      EXPECT_EQ(host.services().calls(), Names{});

      EXPECT_EQ(convert(host, dataWith({"\x01\x00\xFF", 3})).text(), "0100ff");
      EXPECT_EQ(timesCalled(host, "memoryBlockGetPtr"), version < 2017.0 ? 0 : 1) << version;
    });
  }
}

TEST(NSDataRB, RaisesOutOfMemoryAndKeepsNothingWhenABlockCannotBeMadeOrFilled) {
  using Table = standin::ServiceTable;
  const auto without = [](const char* name) { return [=](Table& table) { table.withdraw(name); }; };
  const auto exhausting = [](const char* name) {
    return [=](Table& table) { table.intercept(name, throwing(std::bad_alloc())); };
  };
  const auto refusing = [](Table& table) {
    table.replace("newMemoryBlock", [](std::int32_t) -> REALobjectStruct* { return nullptr; });
  };
  const auto oneByteShort = [](Table& table) {
    table.replace("memoryBlockGetSize", [](REALobjectStruct*) { return kLarge - 1; });
  };
  const auto exhaustedWhileRaising = [&](Table& table) {
    refusing(table);
    exhausting("PluginNewInstance")(table);
  };
  const auto exhaustedAfterTheWork = [](Table& table) {
    table.replace("PluginCallFunctionWithExceptionHandler",
                  [](void (*work)(void*), void* parameters) -> REALobjectStruct* {
                    work(parameters);
                    throw std::bad_alloc();
                  });
  };
  const struct {
    std::int64_t size;
    std::function<void(Table&)> sabotage;
  } cases[] = {
      {5, without("newMemoryBlock")},
      {5, without("memoryBlockGetPtr")},
      {5, exhausting("newMemoryBlock")},
      {5, exhausting("memoryBlockGetPtr")},
      {5, exhaustedWhileRaising},
      {kLarge - 1, refusing},
      {kLarge, without("REALLoadObjectMethod")},
      {kLarge, without("memoryBlockGetSize")},
      {kLarge, exhausting("REALLoadObjectMethod")},
      {kLarge, exhausting("memoryBlockGetSize")},
      {kLarge, exhaustedAfterTheWork},
      {kLarge, oneByteShort},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    withFrame([&](Host& host) {
      const LargeData data(row.size);
      row.sabotage(host.services());
      EXPECT_EQ(raisedBy([&] { convert(host, &data); }), outOfMemory(row.size));
    });
  }
}

TEST(NSDataRB, LetsOtherExceptionsPassButReleasesTheBlock) {
  withFrame([](Host& host) {
    host.services().intercept("memoryBlockGetPtr", throwing(42));
    EXPECT_THROW(convert(host, dataWith("abc")), int);
  });
}

void expectLargeBlock(Host& host, std::int64_t size) {
  const LargeData data(size);
  const Reference block = convert(host, &data);
  ASSERT_EQ(block.as<MemoryBlock>().size(), size);
  EXPECT_EQ(block.as<MemoryBlock>().storage()[size - 1], '!');
  EXPECT_EQ(timesCalled(host, "newMemoryBlock"), 0);
}

TEST(NSDataRB, MakesALargeBlockByItsConstructorAndDropsWhatThatRaises) {
  withFrame([](Host& host) {
    host.services().intercept("memoryBlockGetSize",
                              [&] { host.raise(host.newInstance("RuntimeException")); });
    expectLargeBlock(host, kLarge);
  });
}

TEST(NSDataRB, MakesALargeBlockOnAnOldHostWithoutAnExceptionHandler) {
  withFrame(2016.99, [](Host& host) {
    host.services().withdraw("PluginCallFunctionWithExceptionHandler");
    expectLargeBlock(host, kLarge + 2);
    EXPECT_EQ(timesCalled(host, "memoryBlockGetSize"), 0);
  });
}

TEST(NSDataRB, RefusesALargeBlockThatAnOldHostMadeTooSmall) {
  withFrame(2016.99, [](Host& host) {
    host.services().replace("REALLoadObjectMethod", [](REALobjectStruct*, const char*) {
      return reinterpret_cast<void*>(+[](REALobjectStruct* block, std::int64_t) {
        Host::current().heap().get<MemoryBlock>(block).allocate(1);
      });
    });
    const LargeData data(kLarge);
    EXPECT_EQ(raisedBy([&] { convert(host, &data); }), outOfMemory(kLarge));
  });
}

TEST(NSDataRB, AsksForTheBlockConstructorOnceEvenIfThereIsNone) {
  withFrame([](Host& host) {
    const LargeData data(kLarge);
    host.services().replace("REALLoadObjectMethod",
                            [](REALobjectStruct*, const char*) -> void* { return nullptr; });
    EXPECT_EQ(raisedBy([&] { convert(host, &data); }), outOfMemory(kLarge));
    EXPECT_EQ(raisedBy([&] { convert(host, &data); }), outOfMemory(kLarge));
    EXPECT_EQ(timesCalled(host, "REALLoadObjectMethod"), 1);
  });
}

}  // namespace
