/*
 * Rewrites paths as text and lends them to the C library. Standardizing expands the tilde first
 * and then rebuilds the result component by component, so a home folder with doubled slashes is
 * tidied too. Apart from looking up a home folder it asks the system nothing: the path need not
 * exist.
 */
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/NSString.h"

namespace {

// Of the current user when `user` is empty.
std::optional<std::string> homeFolder(const std::string& user) {
  if (const char* home = std::getenv("HOME"); user.empty() && home && *home) return home;

  passwd entry{};
  passwd* found = nullptr;
  std::array<char, 4096> storage{};
  if (user.empty()) {
    getpwuid_r(getuid(), &entry, storage.data(), storage.size(), &found);
  } else {
    getpwnam_r(user.c_str(), &entry, storage.data(), storage.size(), &found);
  }
  // Null for an unknown user and for an entry that does not fit in the storage; the tilde then
  // stays in the path.
  if (!found) return std::nullopt;
  return found->pw_dir;
}

std::string_view firstComponent(std::string_view path) { return path.substr(0, path.find('/')); }

std::string expandTilde(std::string_view path) {
  if (path.starts_with('~')) {
    const std::string_view tilde = firstComponent(path);
    if (auto home = homeFolder(std::string(tilde.substr(1)))) {
      // The rest keeps its slash: "~ann/x" with the home "/home/ann" gives "/home/ann/x".
      return home->append(path.substr(tilde.size()));
    }
  }
  return std::string(path);
}

std::string dropRedundantComponents(std::string_view path) {
  if (path.empty()) return {};
  std::string result(path.starts_with('/') ? "/" : "");
  while (!path.empty()) {
    const std::string_view component = firstComponent(path);
    // The last component has no slash after it, so the step is capped at what is left.
    path.remove_prefix(std::min(component.size() + 1, path.size()));
    if (component.empty() || component == ".") continue;
    // A leading "/" is already in the result and must not be doubled: "/a//./b/" becomes "/a/b".
    if (!result.empty() && !result.ends_with('/')) result += '/';
    result += component;
  }
  return result.empty() ? "." : result;
}

}  // namespace

NSString* NSString::stringByStandardizingPath() const {
  const std::string path =
      raiseIfOutOfMemory([this] { return dropRedundantComponents(expandTilde(contents())); });
  return initWithFileSystemRepresentation(path).autorelease();
}

const char* NSString::fileSystemRepresentation() const {
  const std::string_view path = contents();
  return path.find('\0') == std::string_view::npos ? path.data() : nullptr;
}
