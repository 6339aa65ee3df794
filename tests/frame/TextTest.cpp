#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string_view>
#include <typeinfo>

#include "frame/HostString.h"
#include "frame/UnicodeString.h"
#include "tests/support/PlatformValues.h"
#include "tests/support/WithFrame.h"

namespace {

using namespace encodings;
using namespace std::literals;
using standin::Host;
using standin::Reference;
using standin::String;

template <class Unit>
std::string bytesOf(std::basic_string_view<Unit> text) {
  return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(Unit)};
}

std::string repeated(std::string_view text, int times) {
  std::string result;
  while (times-- > 0) result += text;
  return result;
}

Reference build(Host& host, const std::string& bytes, std::uint32_t encoding) {
  return host.call(
      [&] { return REALBuildUnicodeString(bytes.data(), std::ssize(bytes), encoding); });
}

Reference buildWide(Host& host, std::uint32_t encoding) {
  return build(host, encoding == kUTF16 ? bytesOf(u"é😀"sv) : bytesOf(U"é😀"sv), encoding);
}

TEST(UnicodeString, AcceptsLengthsFrom1To0x7fffffff) {
  withFrame([](Host& host) {
    EXPECT_EQ(REALBuildUnicodeString(nullptr, 1, kUTF8), nullptr);
    for (const std::int64_t length : {-1L, 0L, 0x80000000L, 0x100000001L}) {
      EXPECT_EQ(REALBuildUnicodeString("a", length, kUTF8), nullptr);
    }
    EXPECT_EQ(host.services().calls(), Names{});

    std::int32_t asked = 0;
    host.services().replace("REALBuildString", [&](const void*, std::int32_t length) {
      asked = length;
      return static_cast<REALstringStruct*>(nullptr);
    });
    EXPECT_EQ(REALBuildUnicodeString("a", 0x7fffffff, kUTF8), nullptr);
    EXPECT_EQ(asked, 0x7fffffff);
  });
}

TEST(UnicodeString, KeepsEightBitTextAndNarrowsOnlyLegacyEncodingsToASCII) {
  const struct {
    std::uint32_t encoding;
    std::uint32_t tagOfASCII;
  } cases[] = {{0, 0x0600},      {0x0201, 0x0600},         {0x0500, 0x0600}, {0xFFFF, 0x0600},
               {0x0600, 0x0600}, {0x08000100, 0x08000100}, {0x0A01, 0x0A01}};
  withFrame([&](Host& host) {
    for (const auto& [encoding, tagOfASCII] : cases) {
      EXPECT_EQ(build(host, "abc\x7F", encoding).as<String>().encoding, tagOfASCII);
      const Reference other = build(host, "a\0\x80"s, encoding);
      EXPECT_EQ(other.text(), "a\0\x80"s);
      EXPECT_EQ(other.as<String>().encoding, encoding);
    }
  });
}

TEST(UnicodeString, TurnsWideTextIntoUTF8ByTheServicesOfTheHostsVersion) {
  const Names tagged = {"REALBuildString", "REALSetStringEncoding", "REALConvertString",
                        "REALUnlockString"};
  const Names decoded = {"REALBuildStringWithEncoding", "REALConvertString", "REALUnlockString"};
  const struct {
    double version;
    Names calls;
    bool hostDecodesUTF32;
  } cases[] = {{0.0, tagged, false},     {NAN, tagged, false},      {2011.99, tagged, false},
               {2012.0, decoded, false}, {2012.99, decoded, false}, {2013.0, decoded, true}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.version);
    withFrame(row.version, [&](Host& host) {
      for (const std::uint32_t encoding : {kUTF16, kUTF32}) {
        host.services().startRecording();
        const Reference string = buildWide(host, encoding);
        EXPECT_EQ(string.text(), "é😀");
        EXPECT_EQ(string.as<String>().encoding, kUTF8);
        EXPECT_EQ(host.services().calls(), row.calls);
      }
      // Our own transcoding ignores a stray byte, which this host refuses.
      EXPECT_EQ(build(host, bytesOf(U"a"sv) + "b", kUTF32).text(), row.hostDecodesUTF32 ? "" : "a");
    });
  }
}

TEST(UnicodeString, TranscodesUTF32ForOldHosts) {
  const std::string widest = bytesOf(U"\U0010FFFF"sv);
  const struct {
    std::string utf32;
    std::string utf8;
  } cases[] = {
      {bytesOf(U"A\0\uD7FF\uE000\uFFFF\U00010000"sv), "A\0\uD7FF\uE000\uFFFF\U00010000"s},
      {bytesOf(U"a\xD800\xDC00z\xDFFF"sv), "az"},
      {bytesOf(U"\x110000\xFFFFFFFF"sv), "\uFFFD\uFFFD"},
      {"abc", ""},
      {repeated(widest, 199) + "abc", repeated("\U0010FFFF", 199)},  // Fills the stack buffer.
      {repeated(widest, 200), repeated("\U0010FFFF", 200)},
  };
  withFrame(2012.0, [&](Host& host) {
    for (const auto& [utf32, utf8] : cases) EXPECT_EQ(build(host, utf32, kUTF32).text(), utf8);
  });
}

TEST(UnicodeString, DoesWhatItCanWithoutAService) {
  const struct {
    const char* missing;
    double version;
    std::uint32_t encoding;
  } givesNull[] = {
      {"REALBuildString", 2024.0, kUTF8},
      {"REALBuildString", 2011.0, kUTF16},
      {"REALBuildStringWithEncoding", 2012.0, kUTF16},
      {"REALBuildStringWithEncoding", 2013.0, kUTF32},
      {"REALConvertString", 2013.0, kUTF16},
      {"REALConvertString", 2013.0, kUTF32},
  };
  for (const auto& row : givesNull) {
    withFrame(row.version, [&](Host& host) {
      host.services().withdraw(row.missing);
      EXPECT_FALSE(buildWide(host, row.encoding)) << row.missing;
    });
  }
  withFrame([](Host& host) {
    host.services().withdraw("REALSetStringEncoding");
    EXPECT_EQ(build(host, "abc", kUTF8).as<String>().encoding, kUnknown);
  });
}

TEST(FailureMapping, RaisesTheHostExceptionThatFitsTheKind) {
  const struct {
    std::function<void()> thrower;
    std::string raised;
  } cases[] = {
      {throwing(std::bad_alloc()), "OutOfMemoryException: Failed to allocate memory."},
      {throwing(std::range_error("a")), "OutOfBoundsException: a"},
      {throwing(std::out_of_range("b")), "OutOfBoundsException: b"},
      {throwing(std::overflow_error("c")), "OutOfBoundsException: c"},
      {throwing(std::underflow_error("d")), "OutOfBoundsException: d"},
      {throwing(std::invalid_argument("e")), "RuntimeException: e"},
      {throwing(std::runtime_error("f")), "RuntimeException: f"},
      {throwing(std::bad_cast()), "IllegalCastException: "s + std::bad_cast().what()},
      {throwing(std::bad_typeid()), "RuntimeException: "s + std::bad_typeid().what()},
      {throwing(42), "RuntimeException: Sorry, but there was an unnamed C++ Exception."},
  };
  withFrame([&](Host& host) {
    for (const auto& [thrower, raised] : cases) {
      host.services().intercept("REALBuildString", thrower);
      EXPECT_EQ(raisedBy([&] { build(host, "abc", kUTF8); }), raised);
    }
  });
}

TEST(FailureMapping, ReleasesWhatWasBuiltWhicheverCallThrows) {
  const std::runtime_error error("why");
  withFrame(2011.0, [&](Host& host) {
    const std::string longText = repeated(bytesOf(U"a"sv), 200);
    for (const char* service : {"REALSetStringEncoding", "REALConvertString"}) {
      host.services().intercept(service, throwing(error));
      EXPECT_EQ(raisedBy([&] { build(host, longText, kUTF32); }), "RuntimeException: why");
    }
    host.services().intercept("REALSetStringEncoding", throwing(error));
    EXPECT_EQ(raisedBy([&] { build(host, "abc", kUTF8); }), "RuntimeException: why");

    host.services().replace("REALUnlockString", unlockingAndThrowing<REALstringStruct>(error));
    EXPECT_EQ(raisedBy([&] { buildWide(host, kUTF16); }), "RuntimeException: why");
  });
}

TEST(FailureMapping, CoversTheResolverButNotItsOwnRaising) {
  withFrame([](Host& host) {
    gResolver = [](const char*) -> void* {
      gResolver = Host::resolve;
      throw std::range_error("lookup");
    };
    EXPECT_EQ(raisedBy([&] { build(host, "abc", kUTF8); }), "OutOfBoundsException: lookup");

    host.services().intercept("REALBuildString", throwing(std::bad_alloc()));
    host.services().intercept("RuntimeRaiseException", throwing(std::domain_error("raise")));
    EXPECT_THROW(build(host, "abc", kUTF8), std::domain_error);
  });
}

TEST(FailureMapping, EndsWithAnEmptyMessageIfNoStringCanBeBuiltAndThenRecovers) {
  withFrame([](Host& host) {
    host.services().intercept("REALBuildString", [] { throw std::range_error("always"); });
    EXPECT_EQ(raisedBy([&] { build(host, "abc", kUTF8); }), "OutOfBoundsException: ");
    host.services().intercept("REALBuildString", throwing(std::range_error("once")));
    EXPECT_EQ(raisedBy([&] { build(host, "abc", kUTF8); }), "OutOfBoundsException: once");
  });
}

TEST(NSStringRB, GivesUTF8UpToTheFirstNULAndNullForNoText) {
  withFrame([](Host& host) {
    const auto convert = [&](std::string_view text) {
      return host.call([&] { return NSStringRB(stringWith(text)); });
    };
    for (const std::string& text :
         {"a"s, repeated("€", 99), repeated("€", 100), repeated("😀", 999)}) {
      const Reference string = convert(text);
      EXPECT_EQ(string.text(), text);
      EXPECT_EQ(string.as<String>().encoding, kUTF8);
    }
    EXPECT_EQ(convert("ab\0cd"sv).text(), "ab");
    for (const std::string_view noText : {""sv, "\0abc"sv, "not \xFF UTF-8"sv}) {
      EXPECT_FALSE(convert(noText));
    }
    EXPECT_EQ(NSStringRB(nullptr), nullptr);
  });
}

}  // namespace
