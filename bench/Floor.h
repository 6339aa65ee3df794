#pragma once

#include <filesystem>

// The least that any decoder must do: has OpenSSL read the container, reads every header that a
// decoder needs, keeps nothing, and frees the container. `file` holds a receipt.
void readHeadersOnly(const std::filesystem::path& file);
