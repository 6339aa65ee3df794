#include <gtest/gtest.h>
#include <openssl/crypto.h>
#include <openssl/objects.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <sstream>

#include "builder/TemporaryFolder.h"
#include "tests/support/WithHost.h"

namespace {

using standin::Host;

// Looks at the bytes of each slot, so pointers, numbers and arrays can be passed alike. The fold
// stops at the first slot that is not zero.
template <class... Slots>
bool allZero(const Slots&... slots) {
  const auto isZero = [](const auto& slot) {
    return std::ranges::all_of(std::as_bytes(std::span(&slot, 1)),
                               [](std::byte byte) { return byte == std::byte(); });
  };
  return (isZero(slots) && ...);
}

void describe(std::ostream& out, const char* kind, std::span<const HostMethodRecord> methods) {
  for (const HostMethodRecord& method : methods) {
    out << kind << " " << method.declaration << " [" << method.flags << "]\n";
    EXPECT_TRUE(allZero(method.unused8, method.unused32));
  }
}

// Writes a record as text, one line for the class and one for each member in the order of its
// table, so the expected text fixes the order as well as the flags. Slots taken to be unused are
// checked here instead of being printed.
std::string describe(const HostClassRecord& record) {
  std::ostringstream out;
  out << record.name << ", version " << record.version << ", " << record.dataSize << " bytes ["
      << record.flags << "]\n";
  EXPECT_TRUE(allZero(record.unused4, record.unused16, record.dataOffset, record.unused88,
                      record.unused168, record.unused200));
  for (const HostPropertyRecord& property : std::span(record.properties, record.propertyCount)) {
    out << property.name << " as " << property.typeName << " [" << property.flags << "]\n";
    EXPECT_TRUE(allZero(property.unused0, property.setter, property.unused48));
  }
  describe(out, "method", std::span(record.methods, record.methodCount));
  describe(out, "shared", std::span(record.sharedMethods, record.sharedMethodCount));
  return out.str();
}

TEST(Entry, RegistersBothRecordsAfterReportingItsVersion) {
  withHost({.version = 2013.0}, [](Host& host) {
    std::string records = "\n";
    // The records are described during the call itself, while the plugin is handing them over.
    host.services().replace("PluginRegisterClass",
                            [&](HostClassRecord* record) { records += describe(*record); });
    // Starts right before loading, so the list holds only calls that the entry point causes.
    host.services().startRecording();
    host.loadPlugin(PLUGIN_PATH);

    // The version has to be reported before the first class is registered.
    EXPECT_EQ(host.services().calls(),
              (Names{"REALGetRBVersion", "RegisterPluginVersion", "REALinRuntime",
                     "PluginRegisterClass", "PluginRegisterClass"}));
    EXPECT_EQ(records, R"(
AppReceiptZRQ, version 11, 16 bytes [4]
bundleIdentifier as String [6]
appVersion as String [6]
originalAppVersion as String [6]
expirationDate as Date [6]
creationDate as Date [6]
transactionDate as Date [6]
purchaseDate as Date [6]
receiptHash as Memoryblock [6]
opaqueValue as Memoryblock [6]
bundleIdentifierData as Memoryblock [6]
method inAppPurchases as AppReceiptIAPZRQ() [4]
method Constructor [132]
shared receiptForFile(file as folderitem) as AppReceiptZRQ [4]
shared bundleReceipt as AppReceiptZRQ [4]
shared _Exceptions as NSExceptionZRQ [4]
AppReceiptIAPZRQ, version 11, 16 bytes [4]
productIdentifier as String [6]
transactionIdentifier as String [6]
quantity as Integer [6]
webOrderLineItemID as Integer [6]
originalTransactionIdentifier as String [6]
purchaseDate as Date [6]
originalPurchaseDate as Date [6]
subscriptionExpirationDate as Date [6]
cancellationDate as Date [6]
method Constructor [132]
)");
  });
}

TEST(Entry, DeclaresExceptionsWithTheFunctionOfBundleReceipt) {
  withHost({}, [](Host& host) {
    host.loadPlugin(PLUGIN_PATH);
    const HostMethodRecord* shared = host.pluginClasses().at(0)->sharedMethods;
    // Index 1 is bundleReceipt and index 2 is _Exceptions, as in the listing above; a change in
    // the order of the table has to be followed here.
    EXPECT_EQ(shared[2].function, shared[1].function);
  });
}

TEST(Entry, ChoosesTheRecordVersionByTheHostsVersion) {
  // The values stand close to each step: 2013.039 still gives 12 and 2013.04 gives 13. NAN is less
  // than no number and greater than none, and has to end at 9, the lowest.
  const struct {
    double host;
    int records;
  } cases[] = {{2024.0, 13},  {2013.04, 13}, {2013.039, 12}, {2013.03, 12}, {2013.029, 11},
               {2012.99, 10}, {2012.0, 10},  {2011.99, 9},   {NAN, 9}};
  for (const auto& row : cases) {
    withHost({.version = row.host}, [&](Host& host) {
      host.loadPlugin(PLUGIN_PATH);
      EXPECT_EQ(host.pluginVersion(), row.records) << row.host;
    });
  }
}

TEST(Entry, SkipsTheStepsOfMissingServices) {
  withHost({}, [](Host& host) {
    for (const char* name : {"REALGetRBVersion", "RegisterPluginVersion", "REALinRuntime"}) {
      host.services().withdraw(name);
    }
    host.loadPlugin(PLUGIN_PATH);
    ASSERT_EQ(host.pluginClasses().size(), 2U);
    // With no way to ask for the host's version, the records fall back to 9, the same as for the
    // oldest hosts.
    EXPECT_EQ(host.pluginClasses().back()->version, 9);
  });
  withHost({}, [](Host& host) {
    host.services().withdraw("PluginRegisterClass");
    host.loadPlugin(PLUGIN_PATH);
    // The version is still reported, although no class can be registered after it.
    EXPECT_EQ(host.pluginVersion(), 13);
  });
}

TEST(Entry, KeepsOpenSSLFromItsConfigurationOnlyInABuiltApplication) {
  const builder::TemporaryFolder folder;
  // Defines an object name that OpenSSL does not know by itself, so finding the name later proves
  // that this file was read.
  const auto configuration = folder.write(
      "openssl.cnf", "openssl_conf = init\n[init]\noid_section = oids\n[oids]\nmarker = 2.999.1\n");
  for (const bool built : {true, false}) {
    withHost({.isBuiltApplication = built}, [&](Host& host) {
      // Has to precede the loading, because the plugin may start OpenSSL there.
      setenv("OPENSSL_CONF", configuration.c_str(), 1);
      host.loadPlugin(PLUGIN_PATH);
      // Asks for the configuration outright. In a built application even this must have no effect,
      // since the plugin has already settled the matter while loading.
      OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CONFIG, nullptr);
      const bool configured = OBJ_sn2nid("marker") != NID_undef;
      EXPECT_EQ(configured, !built);
    });
  }
}

}  // namespace
