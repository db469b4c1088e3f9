#pragma once

#include <QDialog>
#include <QLineEdit>
#include <optional>

#include "controls/cross_thread_prompt.h"
#include "controls/off_thread.h"
#include "pages/connection/profile_name_model.h"

namespace zpk::connection {

// "Enter a unique name for this profile:": names a new profile and adds it. Ends with Accepted
// only when the profile was added, with kNotAdded when a full store or a failed add closed it
// after its message, and with Rejected on Cancel. The model's registry reads and writes run on
// the dialog's worker thread.
class ProfileNameDialog : public QDialog {
  Q_OBJECT

 public:
  // The OK action ran but no profile was added: the editor still shows its last entry, while
  // the scan dialog must not take it for a new profile.
  static constexpr int kNotAdded = 2;

  ProfileNameDialog(store::ConfigStore& store, session::wifiManager& cache, app::Prompt& prompt,
                    const app::TextSource& texts, QWidget* parent = nullptr);

  // Builds the profile for `preset` (or an empty one) and runs the dialog; a preset whose SSID
  // is free as a name is added at once without showing the dialog.
  int Run(const std::optional<ProfilePreset>& preset);

  void accept() override;

  QLineEdit& nameBox() { return *name_; }

 private:
  controls::OffThread modelThread_;
  controls::CrossThreadPrompt prompt_;
  ProfileNameModel model_;
  QLineEdit* name_;
};

}  // namespace zpk::connection
