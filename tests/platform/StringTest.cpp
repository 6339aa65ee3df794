/*
 * Checks how strings are made from bytes and how paths are standardised, each from a table of
 * inputs and expected results. Bytes that the encoding does not allow must give no string at all,
 * not a repaired one.
 */
#include <gtest/gtest.h>
#include <pwd.h>

#include <cstdlib>

#include "platform/AutoreleasePool.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/PlatformValues.h"

namespace {

using namespace std::literals;

TEST(String, TakesOnlyBytesThatAreValidInTheEncoding) {
  // The cases sit on the edges of the valid ranges: ED 9F BF is U+D7FF, the last before the
  // surrogates, and ED A0 80, the next, is refused. The `sv` suffix keeps the zero byte, at which
  // a plain literal would end.
  const struct {
    std::string_view bytes;
    bool isASCII;
    bool isUTF8;
  } cases[] = {
      {"", true, true},
      {"a\0\x7F"sv, true, true},
      {"é€😀", false, true},
      {"\xED\x9F\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF", false, true},  // U+D7FF U+FFFF U+10FFFF
      {"\x80", false, false},
      {"\xC3\x28", false, false},
      {"é\xE2\x82", false, false},         // cut short
      {"\xC0\xAF", false, false},          // overlong
      {"\xE0\x9F\xBF", false, false},      // overlong
      {"\xF0\x8F\xBF\xBF", false, false},  // overlong
      {"\xED\xA0\x80", false, false},      // a surrogate
      {"\xF4\x90\x80\x80", false, false},  // U+110000
  };
  for (const auto& [bytes, isASCII, isUTF8] : cases) {
    const std::optional<std::string> text(bytes);
    SCOPED_TRACE(testing::PrintToString(text));
    const auto ascii = NSString::initWithBytes(bytes.data(), bytes.size(), NSASCIIStringEncoding);
    const auto utf8 = NSString::initWithBytes(bytes.data(), bytes.size(), NSUTF8StringEncoding);
    EXPECT_EQ(valueOf(ascii.get()), isASCII ? text : std::nullopt);
    EXPECT_EQ(valueOf(utf8.get()), isUTF8 ? text : std::nullopt);
  }
}

TEST(String, StandardisesAPathWithoutChangingWhichFileItNames) {
  // Doubled slashes, "." parts and a final slash go, but ".." stays: if /a/link is a symbolic
  // link, /a/link/../b need not be /a/b. Root's home is looked up because it differs between
  // systems.
  const struct {
    std::string path;
    std::string standard;
  } cases[] = {
      {"//a///b/./c/", "/a/b/c"},
      {"/a/link/../b", "/a/link/../b"},
      {"./a/.b/~", "a/.b/~"},
      {"/", "/"},
      {"./", "."},
      {"", ""},
      {"~", "/home/someone"},
      {"~/a", "/home/someone/a"},
      {"~root/a", getpwnam("root")->pw_dir + "/a"s},
      {"~no-such-user/a", "~no-such-user/a"},
  };
  inFreshProcess([&] {
    const AutoreleasePool pool;
    // The final slash is deliberate: "~" must still come out without one and "~/a" without two.
    setenv("HOME", "/home/someone/", 1);
    for (const auto& [path, standard] : cases) {
      EXPECT_EQ(valueOf(stringWith(path)->stringByStandardizingPath()), standard) << path;
    }
  });
}

}  // namespace
