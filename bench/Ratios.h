#pragma once

#include <functional>
#include <string>
#include <vector>

// Times pairs of jobs with Google Benchmark and prints how the two of each pair compare. Times mean
// little from one machine or minute to the next; their ratio within one run does.
class Ratios {
 public:
  using Job = std::function<void()>;

  void add(const std::string& name, Job job, Job baseline);

  // Runs the repetitions of all jobs in random order, and compares their medians.
  void measureAndPrint() const;

 private:
  std::vector<std::string> _names;
};
