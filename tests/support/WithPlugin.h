#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "builder/TemporaryFolder.h"
#include "host/Companion.h"
#include "host/Program.h"
#include "tests/support/WithHost.h"

struct Surroundings {
  standin::Settings host{};
  std::optional<standin::CompanionOffers> companion = standin::CompanionOffers();
};

// As withHost, in UTC and with the plug-in loaded. An entry left in the identity map fails the
// test.
inline void withPlugin(const Surroundings& surroundings, const HostTest& test) {
  withHost(surroundings.host, [&](standin::Host& host) {
    setenv("TZ", "UTC", 1);
    if (surroundings.companion) loadCompanion(host, *surroundings.companion);
    host.loadPlugin(PLUGIN_PATH);
    test(host);
    EXPECT_EQ(standin::identityMapSize(), 0U);
  });
}

inline void withPlugin(const HostTest& test) { withPlugin({}, test); }

inline standin::Reference receiptForFile(const std::filesystem::path& path) {
  return callShared("AppReceiptZRQ", "receiptForFile",
                    standin::Host::current().heap().make<standin::FolderItem>(path));
}

inline standin::Reference receiptWith(const builder::Bytes& payload) {
  const builder::TemporaryFolder folder;
  return receiptForFile(folder.write("receipt", builder::container(payload)));
}

inline std::vector<standin::Reference> purchasesOf(const standin::Reference& receipt) {
  return callMethod(receipt, "inAppPurchases").as<standin::Array>().elements;
}
