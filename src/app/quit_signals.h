#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

// SIGTERM and SIGINT reach the window thread as a Qt signal, so a desktop session or a test can
// close the window cleanly.

namespace zpk::app {

class QuitSignals : public QObject {
  Q_OBJECT

 public:
  // Installs the handlers; at most one instance per process.
  QuitSignals();
  ~QuitSignals() override;

 signals:
  void quitRequested();

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace zpk::app
