#pragma once

#include <openssl/err.h>

// Keeps our failures off the thread's OpenSSL error queue, which the host application may be using:
// what arises while the scope is open is taken off again, and what was there before stays as long
// as the queue has room for both. Scopes nest. Opening one costs several times as much as reading a
// header, so one serves many reads.
class OpenSSLErrorScope {
 public:
  OpenSSLErrorScope() noexcept { ERR_set_mark(); }
  OpenSSLErrorScope(const OpenSSLErrorScope&) = delete;
  OpenSSLErrorScope& operator=(const OpenSSLErrorScope&) = delete;
  ~OpenSSLErrorScope() { ERR_pop_to_mark(); }

  // To be called after each failure: the queue is short, and new errors push out the oldest.
  // NOLINTNEXTLINE(readability-convert-member-functions-to-static): only right within a scope
  void discardErrors() const noexcept {
    ERR_pop_to_mark();
    ERR_set_mark();
  }
};
