#pragma once

#include <utility>

#include "platform/AutoreleasePool.h"

namespace standin {

// Says whose code is running for as long as it lives. Calls go back and forth, so turns nest.
class Turn {
 public:
  enum Side { host, plugin };

  explicit Turn(Side side) : _before(std::exchange(running, side)) {}
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;
  ~Turn() { running = _before; }

  static bool isPlugins() { return running == plugin; }

 private:
  static inline Side running = host;
  Side _before;
};

// Every call into the plug-in goes through here: it opens no pool of its own, and relies on ours.
template <class Call>
auto runPlugin(Call call) {
  const AutoreleasePool pool;
  const Turn turn(Turn::plugin);
  return call();
}

}  // namespace standin
