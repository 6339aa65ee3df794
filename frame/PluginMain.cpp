/*
 * Takes in the host's resolver, works out which version of class records the host expects, and
 * registers the classes with it. The order is fixed: services find themselves through gResolver,
 * and each record is stamped with CurrentREALControlVersion.
 */
#include "frame/PluginMain.h"

#include <openssl/crypto.h>

#include "frame/HostServices.h"
#include "frame/HostState.h"

namespace {

// The first match from the newest down wins, so a host that reports 0.0 gets 9.
std::int64_t classDefinitionVersionFor(double hostVersion) {
  if (hostVersion >= 2013.04) return 13;
  if (hostVersion >= 2013.03) return 12;
  if (hostVersion >= 2013.0) return 11;
  if (hostVersion >= 2012.0) return 10;
  return 9;
}

void registerClass(HostClassRecord& record) {
  constexpr std::int64_t kAlignment = 16;
  // Rounds up to a multiple of 16: 1 becomes 16, 16 stays, 17 becomes 32.
  record.dataSize = (record.dataSize + kAlignment - 1) / kAlignment * kAlignment;
  record.version = static_cast<std::int32_t>(CurrentREALControlVersion);
  services::registerClass(&record);
}

}  // namespace

void REALPluginMain(HostResolver resolver) {
  gResolver = resolver;

  if (const auto getVersion = services::getRBVersion.find()) rbversion_rbversion = getVersion();
  CurrentREALControlVersion = classDefinitionVersionFor(rbversion_rbversion);
  services::registerPluginVersion(static_cast<std::int32_t>(CurrentREALControlVersion));

  // A shipped application must not depend on whatever OpenSSL configuration its user's machine has.
  if (services::inRuntime()) OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CONFIG, nullptr);

  registerClass(AppReceiptClass);
  registerClass(AppReceiptIAPClass);
}
