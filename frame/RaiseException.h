#pragma once

// Raises a host exception of the named class, or a "RuntimeException" if the host cannot make that
// one. `message` is UTF-8, or null. It returns normally: the caller goes on to release what it
// holds and to return its empty result, and the host's program meets the exception then.
void RaiseException(const char* className, const char* message);
