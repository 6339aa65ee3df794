#pragma once

// While it lives, one call of operator new fails: the first after `allowed` have succeeded. Only
// calls made while `counts` answers true are considered. For one thread.
class AllocationFailure {
 public:
  explicit AllocationFailure(
      int allowed, bool (*counts)() = [] { return true; });
  AllocationFailure(const AllocationFailure&) = delete;
  AllocationFailure& operator=(const AllocationFailure&) = delete;
  ~AllocationFailure();

  bool happened() const { return _allowed < 0; }

  // Called by operator new.
  bool strikes() { return _counts() && _allowed-- == 0; }

 private:
  int _allowed;
  bool (*_counts)();
};

// How many bytes from operator new have not been given back.
long liveHeapBytes();
