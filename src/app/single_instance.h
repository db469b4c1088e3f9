#pragma once

#include <QLocalServer>
#include <QObject>
#include <memory>
#include <string>

// One copy of the window per runtime directory: the first holds an exclusive lock on a file there
// (the kernel drops it when the process dies) and listens for a second start, which asks it to
// raise its window and leaves.

namespace zpk::app {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  ~SingleInstance() override;

  // The lock, when no other copy holds it; nullptr otherwise (or when the runtime directory is
  // unusable, then with the reason in `error`).
  static std::unique_ptr<SingleInstance> Acquire(const std::string& runtimeDir, std::string* error);
  // Asks the copy holding the lock to raise its window; false when it does not listen (yet).
  static bool SignalFirstCopy(const std::string& runtimeDir);

  // Starts hearing second starts.
  bool Listen();

 signals:
  void raiseRequested();

 private:
  SingleInstance(int lockFd, std::string runtimeDir)
      : lockFd_(lockFd), runtimeDir_(std::move(runtimeDir)) {}

  int lockFd_;
  std::string runtimeDir_;
  QLocalServer server_;
};

}  // namespace zpk::app
