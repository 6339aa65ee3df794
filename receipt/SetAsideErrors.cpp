// OpenSSL 3.0 has no calls that save and restore the queue. Its layout is public, but deprecated.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "receipt/SetAsideErrors.h"

#include <utility>

SetAsideErrors::SetAsideErrors() noexcept : _queue(ERR_peek_error() ? ERR_get_state() : nullptr) {
  if (_queue) std::swap(*_queue, _aside);
}

SetAsideErrors::~SetAsideErrors() {
  if (!_queue) return;
  ERR_clear_error();  // Frees all but the text buffers, which it keeps for reuse.
  std::swap(*_queue, _aside);
  for (int i = 0; i < ERR_NUM_ERRORS; ++i) {
    if (_aside.err_data_flags[i] & ERR_TXT_MALLOCED) OPENSSL_free(_aside.err_data[i]);
  }
}
