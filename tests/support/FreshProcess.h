#pragma once

#include <functional>

// Runs `body` in a child process, whose failures, crashes and leaks fail the current test. The
// child inherits what earlier tests in this process have set up: under ctest, nothing.
void inFreshProcess(const std::function<void()>& body);
