#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "builder/ReceiptBuilder.h"
#include "platform/AutoreleasePool.h"
#include "receipt/myAppReceipt.h"
#include "tests/support/PlatformValues.h"

namespace {

using namespace builder;
using Visits = std::vector<std::pair<std::int32_t, Bytes>>;

// The values are read only after the walk and without the buffer, as a callback may keep them.
Visits walk(const Bytes& buffer) {
  const AutoreleasePool pool;
  std::vector<std::pair<std::int32_t, NSData*>> kept;
  {
    const std::vector<unsigned char> exactFit(buffer.begin(), buffer.end());
    AppReceipt_ZRQ::enumerateASN1Attributes(
        exactFit.data(), std::ssize(exactFit),
        [&](NSData* value, std::int32_t type) { kept.emplace_back(type, value); });
  }
  Visits visits;
  for (const auto& [type, value] : kept) visits.emplace_back(type, valueOf(value).value());
  return visits;
}

TEST(AttributeWalk, VisitsInOrderAndStopsOnlyAtDamage) {
  const Bytes a = attribute(1, "a");
  const Bytes z = attribute(2, "z");
  const Bytes members = integer(5) + integer(1) + octetString("m");
  const Bytes overlong = octets({0x04, 0x02, 0x00});
  const Visits onlyA = {{1, "a"}};
  const Visits both = {{1, "a"}, {2, "z"}};
  const Visits all = {{1, "a"}, {5, "m"}, {2, "z"}};

  const struct {
    const char* what;
    Bytes buffer;
    Visits visits;
  } cases[] = {
      {"no buffer", "", {}},
      {"an empty set", set(""), {}},
      {"no set", sequence(a), {}},
      {"half a set header", octets({0x31}), {}},
      {"an unreadable set header", octets({0x11, 0x80}) + a, {}},
      {"an overlong set header", octets({0x31, 0x7F}) + a + z, both},
      {"a set of indefinite length", octets({0x31, 0x80}) + a + z + octets({0, 0}), both},
      {"attributes after the set", set(a) + z, both},
      {"a repeated type, an empty value", set(a + attribute(1, "")), {{1, "a"}, {1, ""}}},
      {"other tag classes", element(0xB1, a + element(0x50, members) + z), all},
      {"further members", set(a + sequence(members + integer(4) + text("5")) + z), all},
      {"any version", set(a + sequence(integer(5) + set(a) + octetString("m")) + z), all},
      {"no octet string", set(a + sequence(integer(5) + integer(1) + integer(3)) + z), both},
      {"no sequence", set(a + set(members) + z), onlyA},
      {"no members", set(a + sequence("") + z), onlyA},
      {"one member", set(a + sequence(integer(5)) + z), onlyA},
      {"two members", set(a + sequence(integer(5) + integer(1)) + z), onlyA},
      {"an overlong value", set(a + sequence(integer(5) + integer(1) + overlong) + z), onlyA},
      {"an overlong attribute", set(a + z.substr(0, z.size() - 1)), onlyA},
      {"an overlong further member", set(sequence(members + overlong) + z), {{5, "m"}}},
  };
  for (const auto& [what, buffer, visits] : cases) EXPECT_EQ(walk(buffer), visits) << what;
}

TEST(AttributeWalk, FoldsTheTypeInto32Bits) {
  const struct {
    Bytes member;
    std::int32_t type;
  } cases[] = {
      {octets({0x02, 0x01, 0xFF}), 255},
      {octets({0x02, 0x02, 0x06, 0xA5}), 1701},
      {octets({0x02, 0x04, 0xFF, 0xFF, 0xFF, 0xFF}), -1},
      {octets({0x02, 0x05, 0x01, 0x00, 0x00, 0x00, 0x11}), 17},
      {octets({0x02, 0x00}), 0},
      {octets({0x04, 0x01, 0x11}), 0},
  };
  for (const auto& [member, type] : cases) {
    EXPECT_EQ(walk(set(sequence(member + integer(1) + octetString("v")))), (Visits{{type, "v"}}));
  }
}

}  // namespace
