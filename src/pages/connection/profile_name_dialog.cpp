/*
 * A Qt dialog that collects a profile name and hands each step to ProfileNameModel on its own
 * worker thread. The window thread waits for each result. The model's messages go through a
 * CrossThreadPrompt bound to this dialog. Run prepares the model first, then either accepts at
 * once or shows the dialog modally. accept() turns the model's outcome into keeping focus, closing
 * as Accepted, or closing with kNotAdded.
 */
#include "pages/connection/profile_name_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "pages/connection/connection_texts.h"

namespace zpk::connection {

namespace {

constexpr int kNameBoxCharacters = 50;

QString Text(const app::TextSource& texts, int number) {
  return QString::fromStdString(texts.Load(number));
}

}  // namespace

ProfileNameDialog::ProfileNameDialog(store::ConfigStore& store, session::wifiManager& cache,
                                     app::Prompt& prompt, const app::TextSource& texts,
                                     QWidget* parent)
    : QDialog(parent),
      modelThread_(QStringLiteral("profile name")),
      prompt_(prompt, *this),
      model_(store, cache, prompt_, texts),
      name_(new QLineEdit(this)) {
  setAttribute(Qt::WA_WindowPropagation);
  setWindowTitle(Text(texts, kTextProfileNameTitle));
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(Text(texts, kTextEnterProfileName), this);
  label->setBuddy(name_);
  // The model also cuts the typed name to 50 characters before narrowing it.
  name_->setMaxLength(kNameBoxCharacters);
  name_->setAccessibleName(Text(texts, kTextProfileNameBox));
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(Text(texts, app::kTextOk), QDialogButtonBox::AcceptRole);
  buttons->addButton(Text(texts, app::kTextCancel), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &ProfileNameDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &ProfileNameDialog::reject);
  layout->addWidget(label);
  layout->addWidget(name_);
  layout->addWidget(buttons);
}

int ProfileNameDialog::Run(const std::optional<ProfilePreset>& preset) {
  // Start reads the store, so it runs on the model's worker; proposal() is read only after it has
  // returned.
  bool atOnce = modelThread_.RunAndWait<bool>([&] { return model_.Start(preset); });
  name_->setText(QString::fromStdString(model_.proposal()));
  // If the immediate accept() below gets kStay and does not close, Run returns this Rejected
  // without ever showing the dialog.
  setResult(Rejected);
  if (atOnce) {
    accept();
    return result();
  }
  return exec();
}

void ProfileNameDialog::accept() {
  const std::string typed = name_->text().toStdString();
  // The text is copied out of the widget before the hop, so the worker reads only the string.
  // kStay keeps the dialog open for another try; the other outcomes end it through done().
  switch (modelThread_.RunAndWait<NameOutcome>([&] { return model_.Accept(typed); })) {
    case NameOutcome::kStay:
      name_->setFocus();
      return;
    case NameOutcome::kAdded:
      done(Accepted);
      return;
    case NameOutcome::kFailed:
      done(kNotAdded);
      return;
  }
}

}  // namespace zpk::connection
