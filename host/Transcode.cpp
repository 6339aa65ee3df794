#include "host/Transcode.h"

#include <iconv.h>

#include <cstdint>

#include "frame/HostTypes.h"

namespace standin {
namespace {

const char* iconvName(std::uint32_t encoding) {
  switch (encoding) {
    case encodings::kMacRoman: return "MACINTOSH";
    case encodings::kUTF16: return "UTF-16LE";
    case encodings::kISOLatin1: return "ISO-8859-1";
    case encodings::kWindowsLatin1: return "CP1252";
    case encodings::kASCII: return "ASCII";
    case encodings::kUTF8: return "UTF-8";
    case encodings::kUTF32: return "UTF-32LE";
    default: return "no such encoding";
  }
}

}  // namespace

std::optional<std::string> transcode(std::string bytes, std::uint32_t from, std::uint32_t to) {
  std::string result(4 * bytes.size(), '\0');
  char* in = bytes.data();
  char* out = result.data();
  std::size_t inLeft = bytes.size();
  std::size_t outLeft = result.size();

  iconv_t converter = iconv_open(iconvName(to), iconvName(from));
  if (reinterpret_cast<std::intptr_t>(converter) == -1) return std::nullopt;
  iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);

  if (inLeft != 0) return std::nullopt;
  result.resize(result.size() - outLeft);
  return result;
}

}  // namespace standin
