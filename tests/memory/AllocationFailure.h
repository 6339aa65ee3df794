#pragma once

inline bool everyAllocation() { return true; }

// While it lives, one call of operator new fails: the first after `allowed` have succeeded. Only
// calls made while `counts` answers true are considered. For one thread.
class AllocationFailure {
 public:
  AllocationFailure(int allowed, bool (*counts)());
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

// Calls `attempt` with the first of its allocations failing, then with the second, and so on, and
// last with none failing. Answers how many there were.
template <class Attempt>
int failEachAllocation(Attempt attempt, bool (*counts)() = everyAllocation) {
  for (int allowed = 0;; ++allowed) {
    const AllocationFailure failure(allowed, counts);
    attempt(failure);
    if (!failure.happened()) return allowed;
  }
}

// How many bytes from operator new have not been given back.
long liveHeapBytes();
