/*
 * Keeps one running copy per runtime directory, using an flock on a lock file plus a QLocalServer
 * socket beside it. Acquire takes the lock, and the winner calls Listen to open the raise socket.
 * A later start whose Acquire returns nullptr calls SignalFirstCopy, which connects, sends one
 * line and disconnects. Destruction closes the server and then the descriptor, which releases the
 * lock.
 */
#include "app/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QLocalSocket>
#include <cerrno>
#include <cstring>

#include "platform/paths.h"

namespace zpk::app {

namespace {

// The single-instance mutex "Global\{DEADDEAD-CAFE-DEAD-CAFE-DEADCAFEDEAD}" as a lock file, and
// the channel on which a second start reaches the first copy.
constexpr std::string_view kInstanceDir = "window";
constexpr const char* kLockName = "{DEADDEAD-CAFE-DEAD-CAFE-DEADCAFEDEAD}.lock";
constexpr const char* kRaiseName = "raise";
constexpr int kConnectTimeoutMs = 2000;
constexpr QByteArrayView kRaiseMessage = "raise\n";

QString RaiseSocketPath(const std::string& runtimeDir) {
  return QString::fromStdString(runtimeDir + "/" + std::string(kInstanceDir) + "/" + kRaiseName);
}

}  // namespace

SingleInstance::~SingleInstance() {
  server_.close();
  close(lockFd_);
}

std::unique_ptr<SingleInstance> SingleInstance::Acquire(const std::string& runtimeDir,
                                                        std::string* error) {
  if (!platform::EnsureRuntimeDir(runtimeDir, kInstanceDir)) {
    *error = "cannot create the runtime directory " + runtimeDir;
    return nullptr;
  }
  std::string lockPath = runtimeDir + "/" + std::string(kInstanceDir) + "/" + kLockName;
  int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    *error = "cannot open " + lockPath + ": " + std::strerror(errno);
    return nullptr;
  }
  // Any flock failure, including a lock held by another process, returns nullptr with `error` left
  // untouched, which tells the caller another copy runs.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return nullptr;
  }
  return std::unique_ptr<SingleInstance>(new SingleInstance(fd, runtimeDir));
}

bool SingleInstance::SignalFirstCopy(const std::string& runtimeDir) {
  QLocalSocket socket;
  // Both waits are bounded by kConnectTimeoutMs, so a copy that holds the lock but has not reached
  // Listen yet costs a second start a few seconds at most and yields false.
  socket.connectToServer(RaiseSocketPath(runtimeDir));
  if (!socket.waitForConnected(kConnectTimeoutMs))
    return false;
  socket.write(kRaiseMessage.data(), kRaiseMessage.size());
  bool written = socket.waitForBytesWritten(kConnectTimeoutMs);
  socket.disconnectFromServer();
  return written;
}

bool SingleInstance::Listen() {
  // Holding the lock, any socket left there belongs to a copy that is gone.
  QString path = RaiseSocketPath(runtimeDir_);
  QLocalServer::removeServer(path);
  // Restricts connections to the same user.
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    // Each pending connection raises the window once, and what the client sends is never read; the
    // socket deletes itself when the client disconnects.
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      emit raiseRequested();
    }
  });
  return server_.listen(path);
}

}  // namespace zpk::app
