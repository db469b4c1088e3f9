#pragma once

#include <QPointer>
#include <QWidget>

#include "app/admin_mode.h"
#include "app/prompt.h"
#include "app/text_source.h"

namespace zpk::app {

inline constexpr const char* kWindowTitle = "Kestu Connection Manager";

// Message boxes over a parent window.
class MessagePrompt : public Prompt {
 public:
  explicit MessagePrompt(QWidget* parent) : parent_(parent) {}
  void Show(const std::string& text, MessageIcon icon) override;
  Answer AskYesNoCancel(const std::string& question) override;
  bool AskYesNo(const std::string& question, const std::string& title) override;
  void InformationSound() override;

 private:
  QPointer<QWidget> parent_;
};

// The administrator's password prompt over a parent window, raised only while the mode is off.
class PasswordGate : public AdminGate {
 public:
  PasswordGate(AdminMode& adminMode, AdminChecks& checks, const TextSource& texts, QWidget* parent)
      : adminMode_(adminMode), checks_(checks), texts_(texts), parent_(parent) {}
  bool Request() override;

 private:
  AdminMode& adminMode_;
  AdminChecks& checks_;
  const TextSource& texts_;
  QPointer<QWidget> parent_;
};

}  // namespace zpk::app
