#pragma once

#include "builder/ReceiptBuilder.h"

namespace builder {

enum class Lengths {
  definite,
  // As `openssl smime -sign -nodetach -stream -binary -outform DER` writes them: the payload
  // comes in pieces, and every layer around it ends with an end-of-contents mark.
  indefinite,
};

// A receipt file around `payload`, signed by OpenSSL with a throw-away key and certificate.
Bytes signedContainer(const Bytes& payload, Lengths lengths = Lengths::definite);

}  // namespace builder
