#include "receipt/Der.h"
#include "receipt/OpenSSLErrorScope.h"
#include "receipt/myAppReceipt.h"

namespace {

// Attribute ::= SEQUENCE { type INTEGER, version INTEGER, value OCTET STRING, ... }
// False at a bad header, after which nothing in the set can be trusted.
bool visitAttribute(DerReader members, const AppReceipt_ZRQ::AttributeCallback& callback) {
  const std::optional<DerElement> type = members.next();
  if (!type) return false;
  const std::optional<DerElement> version = members.next();
  if (!version) return false;
  const std::optional<DerElement> value = members.next();
  if (!value) return false;

  if (value->tag == V_ASN1_OCTET_STRING) {
    callback(AttributeValue(value->contents),
             type->tag == V_ASN1_INTEGER ? foldTo32Bits(type->contents) : 0);
  }

  while (!members.atEnd()) {
    if (!members.next()) return false;
  }
  return true;
}

}  // namespace

void AppReceipt_ZRQ::enumerateASN1Attributes(const unsigned char* bytes, std::int64_t length,
                                             const AttributeCallback& callback) {
  if (length <= 0) return;
  const OpenSSLErrorScope errors;
  DerReader reader(Octets(bytes, length), errors);
  // The buffer bounds the walk, not the length that the set claims.
  if (!reader.enter(V_ASN1_SET)) return;
  while (!reader.atEnd()) {
    const std::optional<DerElement> attribute = reader.next();
    if (!attribute || attribute->tag != V_ASN1_SEQUENCE) return;
    if (!visitAttribute(DerReader(attribute->contents, errors), callback)) return;
  }
}
