#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace standin {

// Between two of the host's encodings. Nothing for an encoding that this host does not know, and
// for text that is damaged or that the target cannot express.
std::optional<std::string> transcode(std::string bytes, std::uint32_t from, std::uint32_t to);

}  // namespace standin
