#include "receipt/ValueDecoder.h"

#include <limits>

#include "receipt/myAppReceipt.h"

namespace {

// Nothing if the number does not fit. `octets` is not empty.
std::optional<std::int64_t> twosComplement(Octets octets) {
  using Limits = std::numeric_limits<std::int64_t>;
  std::int64_t number = octets.front() < 0x80 ? 0 : -1;
  for (const unsigned char octet : octets) {
    if (number < Limits::min() / 256 || number > Limits::max() / 256) return std::nullopt;
    number = number * 256 + octet;
  }
  return number;
}

}  // namespace

NSString* ValueDecoder::text(const NSData* value) const {
  return innerString(value, V_ASN1_UTF8STRING, NSUTF8StringEncoding).autorelease();
}

NSDate* ValueDecoder::date(const NSData* value) const {
  return AppReceipt_ZRQ::formatRFC3339String(
      innerString(value, V_ASN1_IA5STRING, NSASCIIStringEncoding).get());
}

std::int64_t ValueDecoder::integer(const NSData* value) const {
  const std::optional<Octets> contents = innerContents(value, V_ASN1_INTEGER);
  if (!contents) return 0;
  if (contents->size() <= sizeof(std::int32_t)) return foldTo32Bits(*contents);
  return twosComplement(*contents).value_or(0);
}

std::optional<Octets> ValueDecoder::innerContents(const NSData* value, int tag) const {
  const std::optional<DerElement> inner =
      DerReader({value->bytes(), value->length()}, _errors).next();
  if (!inner || inner->tag != tag) return std::nullopt;
  return inner->contents;
}

Ref<NSString> ValueDecoder::innerString(const NSData* value, int tag,
                                        NSStringEncoding encoding) const {
  const std::optional<Octets> contents = innerContents(value, tag);
  if (!contents) return {};
  return NSString::initWithBytes(contents->data(), contents->size(), encoding);
}
