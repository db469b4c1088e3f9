#pragma once

#include <QDialog>

#include "app/text_source.h"
#include "platform/registry.h"

namespace zpk::app {

// "About": the program's and the adapter software's versions, the help link and the
// acknowledgement.
class AboutBox : public QDialog {
  Q_OBJECT

 public:
  AboutBox(platform::Registry& registry, const TextSource& texts, QWidget* parent = nullptr);
};

// The help document the "Help" link opens: the installed README beside the program, else the
// source tree's.
QUrl HelpDocumentUrl();

}  // namespace zpk::app
