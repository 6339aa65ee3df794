#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>

#include "builder/ReceiptBuilder.h"
#include "platform/AutoreleasePool.h"
#include "receipt/ValueDecoder.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/PlatformValues.h"

namespace {

using namespace builder;
using std::nullopt;

class Value : public testing::Test {
 protected:
  AutoreleasePool pool;
  ValueDecoder decode;
};

TEST_F(Value, TextIsAWholeUTF8String) {
  const struct {
    Bytes value;
    std::optional<std::string> text;
  } cases[] = {
      {text("crème"), "crème"},
      {text(""), ""},
      {text("abc") + "trailing", "abc"},
      {element(0x13, "abc"), nullopt},
      {text("\xC3\x28"), nullopt},
      {octets({0x0C, 0x05, 'a', 'b', 'c'}), nullopt},
      {"", nullopt},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(valueOf(decode.text(dataWith(value))), text) << testing::PrintToString(value);
  }
}

TEST_F(Value, IntegerKeepsAll64BitsOrIsZero) {
  using Limits = std::numeric_limits<std::int64_t>;
  const struct {
    Bytes contents;
    std::int64_t number;
  } cases[] = {
      {"", 0},
      {octets({0xFF}), 255},
      {octets({0xFF, 0xFF, 0xFF}), 16777215},
      {octets({0xFF, 0xFF, 0xFF, 0xFF}), -1},
      {octets({0x00, 0x80, 0x00, 0x00, 0x00}), 2147483648},
      {octets({0x01, 0x00, 0x00, 0x00, 0x05}), 4294967301},
      {octets({0xFF, 0x00, 0x00, 0x00, 0x00}), -4294967296},
      {octets({0x03, 0x8D, 0x7E, 0xA8, 0x31, 0x97, 0x65}), 1000000057349989},
      {octets({0x7F}) + Bytes(7, '\xFF'), Limits::max()},
      {octets({0x80}) + Bytes(7, '\0'), Limits::min()},
      {Bytes(11, '\0') + octets({0x05}), 5},
      {Bytes(11, '\xFF') + octets({0xFB}), -5},
      {octets({0x00, 0x80}) + Bytes(7, '\0'), 0},    // one above the largest
      {octets({0xFF, 0x7F}) + Bytes(7, '\xFF'), 0},  // one below the smallest
      {octets({0x01}) + Bytes(8, '\x01'), 0},
  };
  for (const auto& [contents, number] : cases) {
    EXPECT_EQ(decode.integer(dataWith(element(0x02, contents))), number)
        << testing::PrintToString(contents);
  }
  EXPECT_EQ(decode.integer(dataWith(octetString("\x05"))), 0);
  EXPECT_EQ(decode.integer(dataWith(octets({0x02, 0x02, 0x05}))), 0);
}

TEST_F(Value, DateIsAnIA5StringInRFC3339FormWhateverTheTimeZone) {
  const struct {
    const char* text;
    std::optional<std::int64_t> unixTime;
  } cases[] = {
      {"2014-01-02T03:04:05Z", 1388631845},
      {"2014-01-02T03:04:05+0200", 1388624645},
      {"2014-01-02T03:04:05-03:30", 1388644445},
      {"2000-02-29T23:59:59Z", 951868799},
      {"0001-01-01T00:00:00Z", -62135596800},
      {"9999-12-31T23:59:59Z", 253402300799},
      {"", nullopt},
      {"2014-01-02", nullopt},
      {"2014-01-02T03:04:05", nullopt},
      {"2014-01-02T03:04:05.5+0200", nullopt},
      {"2014-01-02T03:04:05Z ", nullopt},
      {"2014-01-02T03:04:05Z\xC3\xA9", nullopt},
      {"2014-01-02 03:04:05Z", nullopt},
      {"2014-1-02T03:04:05Z", nullopt},
      {"12014-01-02T03:04:05Z", nullopt},
      {"0000-01-02T03:04:05Z", nullopt},
      {"2014-13-02T03:04:05Z", nullopt},
      {"2014-02-30T03:04:05Z", nullopt},
      {"1900-02-29T03:04:05Z", nullopt},
      {"2014-01-02T24:00:00Z", nullopt},
      {"2014-01-02T03:60:05Z", nullopt},
      {"2014-01-02T03:04:60Z", nullopt},
      {"2014-01-02T03:04:05+02", nullopt},
      {"2014-01-02T03:04:05+2400", nullopt},
      {"2014-01-02T03:04:05+02:60", nullopt},
  };
  inFreshProcess([&] {
    setenv("TZ", "Asia/Tokyo", 1);
    tzset();
    for (const auto& [text, unixTime] : cases) {
      EXPECT_EQ(valueOf(decode.date(dataWith(date(text)))), unixTime) << text;
    }
    EXPECT_EQ(decode.date(dataWith(text("2014-01-02T03:04:05Z"))), nullptr);
  });
}

}  // namespace
