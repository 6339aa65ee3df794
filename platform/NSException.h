#pragma once

// What a platform operation throws. It allocates nothing, so it can report that memory ran out.
class NSException {
 public:
  // `reason` is UTF-8 text in static storage.
  explicit NSException(const char* reason) noexcept : _reason(reason) {}
  NSException(const NSException&) = default;
  virtual ~NSException();

  const char* reason() const noexcept { return _reason; }

 private:
  const char* _reason;
};
