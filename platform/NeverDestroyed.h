#pragma once

// Process-wide state that stays usable while static objects are being destroyed, since the host's
// other threads may still call in then.
template <class T>
union NeverDestroyed {
  NeverDestroyed() : value() {}
  ~NeverDestroyed() {}  // NOLINT(modernize-use-equals-default): the default would be deleted

  T value;
};
