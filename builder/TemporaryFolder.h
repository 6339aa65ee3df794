/*
 * Makes a uniquely named folder under the system's temporary directory, writes files into it, and
 * removes the whole tree on destruction. Copying is off, so no second object removes the same
 * folder.
 */
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "builder/ReceiptBuilder.h"

namespace builder {

// A new, empty folder that goes away with this object.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "receipts-XXXXXX";
    // mkdtemp replaces the X's in place, so `name` then holds the real path.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    _path = std::filesystem::canonical(name);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }

  const std::filesystem::path& path() const { return _path; }

  // Answers the path of the file.
  std::filesystem::path write(const std::string& name, const Bytes& contents) const {
    writeFile(_path / name, contents);
    return _path / name;
  }

 private:
  std::filesystem::path _path;
};

}  // namespace builder
