#include "pages/diagnostics/queued_line_sink.h"

#include <QMetaObject>

namespace zpk::diagnostics {

void QueuedLineSink::DeliverLine(std::string_view line) {
  std::lock_guard lock(mutex_);
  if (receiver_ == nullptr)
    return;
  QMetaObject::invokeMethod(
      receiver_, [show = show_, text = std::string(line)] { show(text); }, Qt::QueuedConnection);
}

void QueuedLineSink::Detach() {
  std::lock_guard lock(mutex_);
  receiver_ = nullptr;
}

}  // namespace zpk::diagnostics
