/*
 * Builds the Manage Profiles dialog and keeps the current tab in step with the pages' unsaved
 * edits. Every tab switch, Esc or close first asks the page being left whether it may go, and a
 * refusal puts the old tab back. The sheet also acts as the editor pages' EditorDialogs, opening
 * the profile-name and certificate-chooser dialogs for them.
 */
#include "app/manage_profiles_sheet.h"

#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "app/login_page.h"
#include "app/sheet_style.h"
#include "controls/sheet_tab_keys.h"
#include "controls/usable_screen.h"
#include "pages/connection/profile_name_dialog.h"
#include "pages/profiles/certificate_chooser_dialog.h"
#include "pages/profiles/profiles_texts.h"

namespace zpk::app {

namespace {

// The two pages share the portrait height; each has its own landscape one. Both take the fixed
// screen size when one is configured.
pages::profiles::EditorLayout EditorLayoutOf(const Preferences& preferences,
                                             std::optional<uint32_t> landscapeButtonHeight) {
  // The first field is the page's own landscape height, the second the shared portrait one;
  // ButtonHeight caps both at 400 and turns an unset value into 0.
  return {ButtonHeight(landscapeButtonHeight), ButtonHeight(preferences.profileButtonHeight),
          preferences.screenWidth.has_value() && preferences.screenHeight.has_value()};
}

}  // namespace

ManageProfilesSheet::ManageProfilesSheet(AdminMode& adminMode, AdminChecks& checks,
                                         const TextSource& texts, const Preferences& preferences,
                                         bool adminOverride, pages::EditorServices& editors,
                                         pages::profiles::EditorSettings settings, QWidget* parent)
    : QDialog(parent),
      texts_(texts),
      preferences_(preferences),
      editors_(editors),
      prompt_(this),
      tabs_(new QTabWidget(this)),
      editor_(new pages::profiles::ProfileEditorPage(
          editors, texts, prompt_, adminMode, std::move(settings), *this,
          EditorLayoutOf(preferences, preferences.manageProfilesButtonHeight), tabs_)),
      globals_(new pages::profiles::GlobalsPage(
          editors, texts, prompt_, adminMode,
          EditorLayoutOf(preferences, preferences.globalsButtonHeight), tabs_)) {
  setWindowTitle(QString::fromStdString(texts.Load(kTextManageProfiles)));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tabs_);
  StyleSheetTabs(*tabs_, preferences);
  tabs_->addTab(editor_, QString::fromStdString(texts.Load(pages::profiles::kTextProfileTab)));
  tabs_->addTab(globals_, QString::fromStdString(texts.Load(pages::profiles::kTextGlobalsTab)));
  if (!adminOverride) {
    tabs_->addTab(new LoginPage(adminMode, checks, texts, tabs_),
                  QString::fromStdString(texts.Load(kTextAdminLoginTab)));
  }
  controls::AddTabSwitchKeys(*tabs_);
  connect(tabs_, &QTabWidget::currentChanged, this, &ManageProfilesSheet::TabChanged);
}

int ManageProfilesSheet::Run(bool scanCreated) {
  QWidget* owner = parentWidget();
  // Without a parent the rectangle is all zero, so PlaceSecondarySheet is given a zero size to
  // work from.
  Rect parent = owner ? Rect{owner->x(), owner->y(), owner->width(), owner->height()} : Rect{};
  ApplyRect(*this, PlaceSecondarySheet(controls::UsableScreen(*this), parent,
                                       {parent.width, parent.height}, preferences_, false));
  // setCurrentIndex emits nothing when the index is already 0, hence the direct Activate.
  if (tabs_->currentIndex() == 0)
    editor_->Activate();
  else
    tabs_->setCurrentIndex(0);  // activates the editor through TabChanged
  if (scanCreated)
    editor_->ShowAddedProfile();
  return exec();
}

void ManageProfilesSheet::reject() {
  // A page that declines keeps the sheet open; Leave answers true for the login page.
  if (!Leave(tabs_->currentWidget()))
    return;
  QDialog::reject();
}

bool ManageProfilesSheet::AddProfile(QWidget* parent) {
  connection::ProfileNameDialog dialog(editors_.store, editors_.cache, prompt_, texts_, parent);
  // Any result other than Rejected counts as a profile added.
  return dialog.Run(std::nullopt) != QDialog::Rejected;
}

std::optional<pages::ChooserResult> ManageProfilesSheet::ChooseCertificate(
    pages::ChooserMode mode, const pages::ChooserResult& current, QWidget* parent) {
  return pages::profiles::CertificateChooserDialog::Choose(mode, current, texts_, parent);
}

bool ManageProfilesSheet::Leave(QWidget* page) {
  if (page == editor_)
    return editor_->ConfirmLeave();
  if (page == globals_)
    return globals_->ConfirmLeave();
  return true;
}

void ManageProfilesSheet::TabChanged(int index) {
  // currentTab_ still holds the tab being left, because QTabWidget has already switched when
  // currentChanged fires.
  if (!Leave(tabs_->widget(currentTab_))) {
    // The blocker stops the switch back from re-entering TabChanged and asking the page a second
    // time.
    QSignalBlocker blocker(tabs_);
    tabs_->setCurrentIndex(currentTab_);
    return;
  }
  currentTab_ = index;
  if (tabs_->widget(index) == editor_)
    editor_->Activate();
}

}  // namespace zpk::app
