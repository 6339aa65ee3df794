#pragma once

#include <cstdint>
#include <functional>

// The most bytes that the whole process, libraries and all, has resident while `job` runs.
std::int64_t peakResidentBytes(const std::function<void()>& job);
