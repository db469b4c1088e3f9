#pragma once

#include <QWidget>

#include "app/text_source.h"

namespace zpk::connection {

// The Configuration tab until its page arrives: a short note and the button that opens the
// Manage Profiles sheet.
class ConfigurationPlaceholder : public QWidget {
  Q_OBJECT

 public:
  explicit ConfigurationPlaceholder(const app::TextSource& texts, QWidget* parent = nullptr);

 signals:
  void manageProfilesRequested();
};

}  // namespace zpk::connection
