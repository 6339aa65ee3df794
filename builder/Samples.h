#pragma once

#include "builder/ReceiptBuilder.h"

namespace builder {

// The payload of a receipt for com.example.notebook, shaped like those that the store issues: a
// one-time purchase and then the renewals of a subscription, with twenty attributes each.
Bytes samplePayload(int purchases);

}  // namespace builder
