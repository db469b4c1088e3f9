#include "pages/connection/configuration_placeholder.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_texts.h"

namespace zpk::connection {

ConfigurationPlaceholder::ConfigurationPlaceholder(const app::TextSource& texts, QWidget* parent)
    : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  auto* note = new QLabel(QString::fromStdString(texts.Load(app::kTextConfigurationPending)), this);
  note->setWordWrap(true);
  auto* manage =
      new QPushButton(QString::fromStdString(texts.Load(app::kTextManageProfiles)), this);
  layout->addWidget(note);
  layout->addWidget(manage, 0, Qt::AlignLeft);
  layout->addStretch();
  connect(manage, &QPushButton::clicked, this, &ConfigurationPlaceholder::manageProfilesRequested);
}

}  // namespace zpk::connection
