#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/unix_socket.h"

// What the adapter daemons' socket services share: a stream socket in the runtime directory whose
// connections are served one at a time on a thread of the listener's own, beside any other
// descriptors the service watches on that thread.

namespace zpk::adapterside {

class StreamListener {
 public:
  // `serve` runs on the listener's thread for each accepted connection.
  explicit StreamListener(std::function<void(platform::Fd)> serve) : serve_(std::move(serve)) {}
  ~StreamListener() { Stop(); }
  StreamListener(const StreamListener&) = delete;
  StreamListener& operator=(const StreamListener&) = delete;

  // Watches `fd` as well: `onReadable` runs on the listener's thread whenever it can be read.
  // Only before Start; Stop forgets the watches.
  void Watch(int fd, std::function<void()> onReadable);
  // Creates <runtimeDir>/<subdir> and listens on `path`; false with a message naming `what`.
  bool Start(const std::string& runtimeDir, std::string_view subdir, const std::string& path,
             const std::string& what, std::string* error);
  // Joins the thread and removes the socket.
  void Stop();

 private:
  void Serve();

  std::function<void(platform::Fd)> serve_;
  std::vector<std::pair<int, std::function<void()>>> watches_;
  std::string path_;
  platform::Fd listener_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace zpk::adapterside
