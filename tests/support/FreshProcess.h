#pragma once

#include <functional>

// Runs `body` in a child process, whose failures, crashes and leaks fail the current test. Tests
// touch process-wide state only in here, so each finds it fresh however the suite is started.
void inFreshProcess(const std::function<void()>& body);
