/*
 * Measures a job's peak resident memory through Linux's /proc: resets the high-water mark, runs
 * the job, then reads the mark.
 */
#include "bench/PeakMemory.h"

#include <malloc.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace {

void resetPeak() {
  // Freed heap pages that are still resident would count towards the new peak.
  malloc_trim(0);
  if (!(std::ofstream("/proc/self/clear_refs") << "5" << std::flush)) {
    throw std::runtime_error("cannot reset the peak of resident memory");
  }
}

std::int64_t readPeak() {
  std::ifstream status("/proc/self/status");
  std::int64_t kibibytes = 0;
  for (std::string word; status >> word;) {
    if (word == "VmHWM:" && status >> kibibytes) return kibibytes * 1024;
  }
  throw std::runtime_error("cannot read the peak of resident memory");
}

}  // namespace

std::int64_t peakResidentBytes(const std::function<void()>& job) {
  resetPeak();
  job();
  return readPeak();
}
