#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "builder/TemporaryFolder.h"
#include "frame/FolderItemURL.h"
#include "platform/CFURL.h"
#include "tests/support/PlatformValues.h"
#include "tests/support/WithFrame.h"

namespace {

using standin::Host;
using std::nullopt;
using Path = std::filesystem::path;

std::optional<std::string> pathOfURLFor(Host& host, const Path& path) {
  const standin::Reference item = host.heap().make<standin::FolderItem>(path);
  const Ref<NSURL> url(CreateCFURLfromFolderItem(item.handle()));
  if (!url) return nullopt;
  return valueOf(Ref<NSString>(CFURLCopyFileSystemPath(url.get(), kCFURLPOSIXPathStyle)).get());
}

TEST(FolderItemURL, IsThatOfAnExistingItemByteForByte) {
  const builder::TemporaryFolder folder;
  const std::string names[] = {"a b%20#?", "pr\u00E9compos\u00E9", "not \xFF UTF-8",
                               std::string(200, 'a') + '/' + std::string(200, 'b')};
  withFrame([&](Host& host) {
    current_path(folder.path());
    for (const std::string& name : names) {
      const Path file = folder.write(name, "");
      EXPECT_EQ(pathOfURLFor(host, file), file.native());
      EXPECT_EQ(pathOfURLFor(host, name), file.native());
    }
  });
}

TEST(FolderItemURL, IsTheFoldersWithTheNameDecomposedForAnItemThatDoesNotExistYet) {
  const builder::TemporaryFolder folder;
  withFrame([&](Host& host) {
    EXPECT_EQ(pathOfURLFor(host, folder.path() / "\u00E9 \uFB01 \U0001F600"),
              folder.path() / "e\u0301 \uFB01 \U0001F600");
    EXPECT_EQ(pathOfURLFor(host, "/not yet"), "/not yet");
    EXPECT_EQ(pathOfURLFor(host, folder.path() / "no folder/file"), nullopt);
  });
}

TEST(FolderItemURL, TriesTheFolderAfterAnUnusableReferenceAndRefusesAnUnusableName) {
  const struct {
    HFSUniStr255 name;
    std::optional<std::string> path;
  } cases[] = {
      {{4, u"leaf"}, "/leaf"},
      {{0, u"leaf"}, nullopt},
      {{256, u"leaf"}, nullopt},
      {{2, u"a\xD800"}, nullopt},
  };
  withFrame([&](Host& host) {
    for (const auto& row : cases) {
      host.services().replace("REALFSRefFromFolderItem",
                              [&](REALfolderItemStruct*, FSRef* ref, HFSUniStr255* name) {
                                std::ranges::fill(ref->opaque, 0x01);
                                if (name) *name = row.name;
                                return !name || FSRefFromPath("/", ref);
                              });
      EXPECT_EQ(pathOfURLFor(host, "/"), row.path);
    }
  });
}

TEST(FolderItemURL, IsNullWithoutAnItemOrTheService) {
  withFrame([](Host& host) {
    EXPECT_EQ(CreateCFURLfromFolderItem(nullptr), nullptr);
    EXPECT_EQ(host.services().lookups(), Names{});
    host.services().withdraw("REALFSRefFromFolderItem");
    EXPECT_EQ(pathOfURLFor(host, "/"), nullopt);
  });
}

}  // namespace
