/*
 * Accepts stream connections on one socket and hands each to the serve callback, on a single
 * thread that also polls registered descriptors and runs their callbacks. Watches must be
 * registered before Start, because Serve builds its poll set once. Stop joins the thread, removes
 * the socket file and drops the watches.
 */
#include "adapterside/stream_listener.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "platform/paths.h"

namespace zpk::adapterside {

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(100);

}  // namespace

void StreamListener::Watch(int fd, std::function<void()> onReadable) {
  watches_.emplace_back(fd, std::move(onReadable));
}

bool StreamListener::Start(const std::string& runtimeDir, std::string_view subdir,
                           const std::string& path, const std::string& what, std::string* error) {
  path_ = path;
  if (!platform::EnsureRuntimeDir(runtimeDir, subdir)) {
    *error = "cannot create the runtime directory " + runtimeDir;
    return false;
  }
  listener_ = platform::ListenStream(path_);
  if (!listener_.valid()) {
    *error = "cannot serve " + what + " at " + path_;
    return false;
  }
  stop_ = false;
  thread_ = std::thread([this] { Serve(); });
  return true;
}

void StreamListener::Stop() {
  stop_ = true;
  if (thread_.joinable())
    thread_.join();
  if (listener_.valid()) {
    unlink(path_.c_str());
    listener_ = platform::Fd();
  }
  watches_.clear();
}

void StreamListener::Serve() {
  // Built once, so a watch added after Start would never be polled.
  std::vector<pollfd> fds = {{listener_.get(), POLLIN, 0}};
  for (const auto& watch : watches_)
    fds.push_back({watch.first, POLLIN, 0});
  while (!stop_) {
    if (poll(fds.data(), fds.size(), static_cast<int>(kPollInterval.count())) <= 0)
      continue;
    for (size_t i = 1; i < fds.size(); ++i) {
      if (fds[i].revents & POLLIN)
        watches_[i - 1].second();
    }
    if (fds[0].revents & POLLIN) {
      platform::Fd connection(
          accept4(listener_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
      // serve_ runs to completion before the next poll, so a slow connection delays the other
      // connections and every watch.
      if (connection.valid())
        serve_(std::move(connection));
    }
  }
}

}  // namespace zpk::adapterside
