/*
 * Generates a payload that depends only on the number of purchases, since ids and dates are
 * counted from fixed starting points. Purchase 0 is the one-time purchase, and each later number
 * is a subscription period that begins 30 days after the number before it. `purchase` derives its
 * attributes from that number, and `samplePayload` appends each purchase as an attribute of type
 * 17 after those of the receipt itself.
 */
#include "builder/Samples.h"

#include <array>
#include <ctime>

namespace builder {
namespace {

constexpr std::int64_t kFirstTransaction = 2000000481516230;
constexpr std::int64_t kFirstLineItem = 2000000042108400;
constexpr int kRenewalDays = 30;

// So many days after the application was bought.
Bytes day(int days) {
  constexpr std::time_t kBought = 1709285400;  // 2024-03-01 09:30:00 UTC
  // Widened before multiplying: 10,000 purchases reach day 300,000, which is 25,920,000,000
  // seconds and too many for 32 bits.
  const std::time_t time = kBought + std::time_t{days} * 24 * 60 * 60;
  std::tm fields{};
  std::array<char, 32> rfc3339{};
  std::strftime(rfc3339.data(), rfc3339.size(), "%Y-%m-%dT%H:%M:%SZ", gmtime_r(&time, &fields));
  return date(rfc3339.data());
}

Bytes transaction(int number) { return text(std::to_string(kFirstTransaction + number)); }

// The store fills in many attributes that have no published meaning.
Bytes undocumentedAttributes() {
  Bytes attributes;
  for (const int type : {1709, 1714, 1715, 1716, 1717, 1718}) {
    attributes += attribute(type, text(""));
  }
  for (const int type : {1707, 1710, 1713, 1719, 1722}) attributes += attribute(type, integer(0));
  return attributes;
}

Bytes purchase(int number) {
  const bool renews = number > 0;
  // Every renewal points back to number 1, the first of them, and purchase 0 points to itself.
  // Purchase 3 has transaction 2000000481516233 and day 90, refers to 2000000481516231 and day 30,
  // and has day 120 in attribute 1708.
  const int first = renews ? 1 : 0;
  // Keeps the attribute in place where there is no date, so both kinds of purchase have equally
  // many attributes.
  const Bytes notSet = date("");
  return set(
      undocumentedAttributes() + attribute(1701, integer(1)) +
      attribute(1702, text(renews ? "com.example.notebook.sync" : "com.example.notebook.pro")) +
      attribute(1703, transaction(number)) + attribute(1704, day(number * kRenewalDays)) +
      attribute(1705, transaction(first)) + attribute(1706, day(first * kRenewalDays)) +
      attribute(1708, renews ? day((number + 1) * kRenewalDays) : notSet) +
      attribute(1711, integer(renews ? kFirstLineItem + number : 0)) + attribute(1712, notSet));
}

}  // namespace

Bytes samplePayload(int purchases) {
  const Bytes opaqueValue = octets({0x5d, 0x1e, 0x90, 0x3b, 0xc4, 0x72, 0x08, 0xaf,  //
                                    0x66, 0xe1, 0x27, 0xd9, 0x4c, 0xb3, 0x15, 0x8a});
  const Bytes hash = octets({0x3f, 0xa2, 0x71, 0x0c, 0xe8, 0x59, 0xb6, 0x14, 0x9d, 0x40,
                             0xc7, 0x2b, 0x83, 0xfe, 0x65, 0x1a, 0xd0, 0x97, 0x38, 0x4e});
  // Attribute 12 falls one day before the last period ends: for 10 purchases it is day 299, and
  // purchase 9 runs to day 300.
  Bytes attributes = attribute(0, text("ProductionSandbox")) +
                     attribute(2, text("com.example.notebook")) + attribute(3, text("2.1")) +
                     attribute(4, opaqueValue) + attribute(5, hash) + attribute(8, date("")) +
                     attribute(12, day(purchases * kRenewalDays - 1)) + attribute(18, day(0)) +
                     attribute(19, text("1.0"));
  for (int number = 0; number < purchases; ++number) attributes += attribute(17, purchase(number));
  return set(attributes);
}

}  // namespace builder
