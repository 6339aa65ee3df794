#include <gtest/gtest.h>
#include <openssl/err.h>

#include <cstdlib>
#include <filesystem>
#include <latch>
#include <thread>
#include <vector>

#include "builder/Samples.h"
#include "builder/Signing.h"
#include "builder/TemporaryFolder.h"
#include "platform/AutoreleasePool.h"
#include "receipt/myAppReceipt.h"
#include "tests/support/FreshProcess.h"
#include "tests/support/PlatformValues.h"

namespace {

using namespace builder;
namespace fs = std::filesystem;

AppReceipt_ZRQ* load(const fs::path& path) {
  return AppReceipt_ZRQ::bundleReceiptForFile(stringWith(path.native()));
}

std::ptrdiff_t openFiles() { return std::distance(fs::directory_iterator("/proc/self/fd"), {}); }

class Loader : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(openFiles(), _openFilesBefore); }

  std::optional<Bytes> payloadOf(const Bytes& file) const {
    return valueOf(AppReceipt_ZRQ::dataFromPCKS7Path(stringWith(write(file).native())));
  }

  fs::path write(const Bytes& file) const { return folder.write("receipt", file); }

  AutoreleasePool pool;
  TemporaryFolder folder;

 private:
  const std::ptrdiff_t _openFilesBefore = openFiles();
};

TEST_F(Loader, TakesThePayloadOutOfSignedData) {
  const Bytes payload = samplePayload(30);  // Long enough to be streamed in several pieces.
  const Bytes streamed = signedContainer(payload, Lengths::indefinite);
  ASSERT_TRUE(streamed.starts_with(octets({0x30, 0x80})));

  EXPECT_EQ(payloadOf(streamed), payload);
  EXPECT_EQ(payloadOf(signedContainer(payload)), payload);
  EXPECT_EQ(payloadOf(container("abc") + "trailing"), "abc");
  EXPECT_EQ(payloadOf(container("")), "");
}

TEST_F(Loader, GivesNoReceiptForAnythingElse) {
  const Bytes data = contentInfo(ContentType::data, octetString(set("")));
  const struct {
    const char* what;
    Bytes file;
  } cases[] = {
      {"an empty file", ""},
      {"text", "This is no receipt."},
      {"a bare payload", samplePayload(1)},
      {"data with nothing around it", data},
      {"an unknown outer type", contentInfo(ContentType::unassigned, data)},
      {"signed-data without content", contentInfo(ContentType::signedData, "")},
      {"a detached payload", signedData(contentInfo(ContentType::data, ""))},
      {"an unknown inner type", signedData(contentInfo(ContentType::unassigned, octetString("a")))},
      {"signed-data within signed-data", signedData(signedData(data))},
      {"a length of two gigabytes", octets({0x30, 0x84, 0x7F, 0xFF, 0xFF, 0x00, 0x06})},
  };
  for (const auto& [what, file] : cases) EXPECT_EQ(load(write(file)), nullptr) << what;

  EXPECT_EQ(load(folder.path()), nullptr);
  EXPECT_EQ(load(folder.path() / "missing"), nullptr);
  EXPECT_EQ(AppReceipt_ZRQ::dataFromPCKS7Path(stringWith("/missing")), nullptr);
  EXPECT_EQ(AppReceipt_ZRQ::dataFromPCKS7Path(nullptr), nullptr);
  EXPECT_EQ(AppReceipt_ZRQ::bundleReceiptForFile(nullptr), nullptr);
}

TEST_F(Loader, ReadsAnewEachTimeAndMakesAnEmptyReceiptOfADamagedPayload) {
  const AppReceipt_ZRQ* sound = load(write(container(samplePayload(1))));
  const AppReceipt_ZRQ* damaged = load(write(container("no attribute set")));
  ASSERT_TRUE(sound && damaged);
  EXPECT_EQ(valueOf(sound->bundleIdentifier()), "com.example.notebook");
  EXPECT_EQ(damaged->bundleIdentifier(), nullptr);
  EXPECT_EQ(damaged->inAppPurchases()->begin(), damaged->inAppPurchases()->end());
}

TEST_F(Loader, OpensExactlyTheFileThatThePathNames) {
  const Bytes file = container("");
  EXPECT_NE(load(folder.write("re\u00E7u", file)), nullptr);
  EXPECT_NE(load(folder.write("decomposed c\u0327", file)), nullptr);

  folder.write("far/receipt", file);
  fs::create_directory(folder.path() / "far/away");
  fs::create_directory_symlink("far/away", folder.path() / "link");
  EXPECT_NE(load(folder.path() / "link/../receipt"), nullptr);

  const NSString* cutShort = stringWith(write(file).native() + '\0' + ".txt");
  EXPECT_EQ(AppReceipt_ZRQ::bundleReceiptForFile(cutShort), nullptr);
  EXPECT_EQ(AppReceipt_ZRQ::dataFromPCKS7Path(cutShort), nullptr);
}

TEST_F(Loader, StandardisesThePathToOpenItButNotToSeeWhetherItExists) {
  write(container("abc"));
  inFreshProcess([&] {
    setenv("HOME", folder.path().c_str(), 1);
    EXPECT_EQ(valueOf(AppReceipt_ZRQ::dataFromPCKS7Path(stringWith("~/receipt"))), "abc");
    EXPECT_EQ(load("~/receipt"), nullptr);
  });
}

TEST_F(Loader, LeavesOpenSSLsErrorQueueAsItFoundIt) {
  Bytes badHeaders;  // Many more than the queue has room for.
  for (int i = 0; i < 40; ++i) {
    badHeaders += attribute(3, octets({0x0C, 0x05})) + attribute(17, octets({0x31, 0x7F, 0x30}));
  }
  const Bytes streamed = signedContainer(samplePayload(1), Lengths::indefinite);
  const Bytes files[] = {
      container(octets({0x31, 0x84, 0x7F, 0, 0, 0}) + badHeaders),
      signedData(signedData(signedData(signedData(signedData(integer(1)))))),  // Floods it at once.
      streamed,
      streamed.substr(0, streamed.size() / 2),
      "",
  };
  for (const Bytes& file : files) {
    const fs::path path = write(file);
    load(path);
    EXPECT_EQ(ERR_peek_error(), 0U);

    ERR_raise(ERR_LIB_USER, 1);
    ERR_set_mark();
    ERR_raise_data(ERR_LIB_USER, 2, "detail");
    load(path);
    const char* detail = nullptr;
    EXPECT_EQ(ERR_GET_REASON(ERR_peek_last_error_data(&detail, nullptr)), 2);
    EXPECT_STREQ(detail, "detail");
    ERR_pop_to_mark();
    EXPECT_EQ(ERR_GET_REASON(ERR_get_error()), 1);
    EXPECT_EQ(ERR_get_error(), 0U);
  }
}

TEST_F(Loader, ServesSeveralThreadsAtOnce) {
  const fs::path path = write(container(samplePayload(20)));
  inFreshProcess([&] {
    constexpr int kThreads = 8;
    std::latch start(kThreads);  // So that they race to make the date formatter.
    std::vector<std::jthread> threads(kThreads);
    for (std::jthread& thread : threads) {
      thread = std::jthread([&] {
        start.arrive_and_wait();
        for (int i = 0; i < 50; ++i) {
          const AutoreleasePool poolOfThread;
          EXPECT_EQ(valueOf(load(path)->purchaseDate()), 1709285400);
        }
      });
    }
  });
}

}  // namespace
