#pragma once

#include <QPointer>
#include <QWidget>

#include "app/prompt.h"

namespace zpk::app {

inline constexpr const char* kWindowTitle = "Kestu Connection Manager";

// Message boxes over a parent window.
class MessagePrompt : public Prompt {
 public:
  explicit MessagePrompt(QWidget* parent) : parent_(parent) {}
  void ShowError(const std::string& text) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace zpk::app
