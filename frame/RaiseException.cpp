#include "frame/RaiseException.h"

#include <atomic>
#include <string_view>

#include "frame/HostRef.h"
#include "frame/UnicodeString.h"

namespace {

// Failing to build a message raises an exception, which has a message of its own. This counts how
// deeply that has nested, so that a host that can build no string at all does not overflow the
// stack.
class Nesting {
 public:
  Nesting() noexcept { ++depth; }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;
  ~Nesting() { --depth; }

  static bool isTooDeep() { return depth >= kLimit; }

 private:
  static constexpr int kLimit = 3;
  // Not thread_local: in a loaded module that is allocated at first use, on pain of abort, and we
  // may be here because memory has run out.
  static inline std::atomic<int> depth = 0;
};

REALstringStruct* buildMessage(const char* message) {
  if (!message || Nesting::isTooDeep()) return nullptr;
  const Nesting nesting;
  return REALBuildUnicodeString(message, std::ssize(std::string_view(message)), encodings::kUTF8);
}

REALobjectStruct* newException(const char* className) {
  REALobjectStruct* exception = services::newInstance(className);
  return exception ? exception : services::newInstance("RuntimeException");
}

}  // namespace

void RaiseException(const char* className, const char* message) {
  StringRef text(buildMessage(message));
  if (ObjectRef exception{newException(className)}) {
    services::setPropValueString(exception.get(), "Message", text.get());
    services::setPropValueInteger(exception.get(), "ErrorNumber", 0);
    services::raiseException(exception.get());
    exception.unlock();
  }
  text.unlock();
}
