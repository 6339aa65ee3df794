#include "host/Listing.h"

#include <span>
#include <string_view>

#include "host/Objects.h"
#include "host/Program.h"

namespace standin {
namespace {

void listProperties(const Reference& instance, std::string_view indent, std::string& out) {
  const HostClassRecord& record = instance.as<Instance>().record;
  for (const HostPropertyRecord& property : std::span(record.properties, record.propertyCount)) {
    const std::string value = getProperty(instance, property.name).text();
    out.append(indent).append(property.name).append(value.empty() ? ":" : ": ");
    out.append(value).append("\n");
  }
}

}  // namespace

std::string listing(const Reference& receipt) {
  std::string out;
  listProperties(receipt, "", out);

  const Reference array = callMethod(receipt, "inAppPurchases");
  const std::vector<Reference>& purchases = array.as<Array>().elements;
  out += "inAppPurchases: " + std::to_string(purchases.size()) + '\n';
  for (std::size_t index = 0; index < purchases.size(); ++index) {
    out += "  [" + std::to_string(index) + "]\n";
    listProperties(purchases[index], "    ", out);
  }
  return out;
}

}  // namespace standin
