#pragma once

#include <openssl/err.h>

// Moves what is on the thread's OpenSSL error queue out of harm's way, marks included, and puts it
// back at the end in place of whatever is there then. It is for a single call that may raise more
// errors than the queue holds, which would push the host application's own errors out.
class SetAsideErrors {
 public:
  SetAsideErrors() noexcept;
  SetAsideErrors(const SetAsideErrors&) = delete;
  SetAsideErrors& operator=(const SetAsideErrors&) = delete;
  ~SetAsideErrors();

 private:
  ERR_STATE* _queue = nullptr;  // Null if there was nothing to set aside.
  ERR_STATE _aside{};
};
