/*
 * Tests LoginPageModel and PasswordPromptModel, which switch a shared AdminMode after a password
 * check. PressButton, PressEnter and Accept return true when the view must run a check, and the
 * view reports its answer through PasswordChecked. While a check runs, further presses return
 * false. FakeChecks stands in for the write-access and password checks, and RecordingPrompt
 * collects the error texts shown.
 */
#include "app/login_page_model.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/app_texts.h"
#include "app/recording_prompt.h"

namespace zpk::app {
namespace {

// The password comparison is exact, so letter case counts.
class FakeChecks : public AdminChecks {
 public:
  bool CanWriteConfig() override { return writable; }
  bool CheckAdminPassword(std::string_view typed) override { return typed == password; }
  bool writable = true;
  std::string password = "VIDOVU";
};

class LoginPageModelTest : public ::testing::Test {
 protected:
  // What the view does: a press that asks for a check gets the answer of the checks.
  void Press(LoginPageModel& model, std::string_view typed) {
    // The check runs only when the press asks for one; a logout press returns false and needs no
    // answer.
    if (model.PressButton())
      model.PasswordChecked(checks_.CheckAdminPassword(typed));
  }

  OwnTexts texts_{{AppTexts()}};
  FakeChecks checks_;
  RecordingPrompt prompt_;
};

TEST_F(LoginPageModelTest, LoginAndLogoutSwitchAdminModeForEveryObserver) {
  AdminMode mode(false);
  std::vector<bool> heard;
  mode.Subscribe([&](bool on) { heard.push_back(on); });
  LoginPageModel model(mode, checks_, prompt_, texts_);
  EXPECT_EQ(model.buttonCaption(), "Login");
  EXPECT_EQ(model.explanation(),
            "Login as an administrator to modify and create profiles and global settings.");

  Press(model, "vidovu");  // letter case matters
  EXPECT_FALSE(mode.on());
  EXPECT_EQ(prompt_.errors, std::vector<std::string>{"Incorrect Password"});

  Press(model, "VIDOVU");
  EXPECT_TRUE(mode.on());
  EXPECT_EQ(model.buttonCaption(), "Logout");

  EXPECT_FALSE(model.PressButton());  // logging out needs no password
  EXPECT_FALSE(mode.on());
  EXPECT_EQ(model.buttonCaption(), "Login");
  // The wrong password changed nothing, so subscribers heard only the login and the logout.
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_EQ(prompt_.errors.size(), 1u);
}

TEST_F(LoginPageModelTest, AdminOverrideStartsLoggedIn) {
  AdminMode mode(true);
  EXPECT_EQ(LoginPageModel(mode, checks_, prompt_, texts_).buttonCaption(), "Logout");
}

// Without write access the controls are disabled and Enter neither starts a check nor shows an
// error.
TEST_F(LoginPageModelTest, WithoutWriteAccessThePageExplainsAndEnterDoesNothing) {
  checks_.writable = false;
  AdminMode mode(false);
  LoginPageModel model(mode, checks_, prompt_, texts_);
  EXPECT_FALSE(model.controlsEnabled());
  EXPECT_EQ(model.explanation(),
            "You must run ZPK as an administrator in order to configure ZPK settings.");
  EXPECT_FALSE(model.PressEnter());
  EXPECT_FALSE(mode.on());
  EXPECT_TRUE(prompt_.errors.empty());
}

TEST_F(LoginPageModelTest, EnterLogsInWhenThePageHasAccess) {
  AdminMode mode(false);
  LoginPageModel model(mode, checks_, prompt_, texts_);
  ASSERT_TRUE(model.PressEnter());
  model.PasswordChecked(true);
  EXPECT_TRUE(mode.on());
}

// A second press during a check is dropped. After the answer arrives, the next press starts a new
// check.
TEST_F(LoginPageModelTest, PressesWhileACheckRunsAreIgnored) {
  AdminMode mode(false);
  LoginPageModel model(mode, checks_, prompt_, texts_);
  ASSERT_TRUE(model.PressButton());
  EXPECT_TRUE(model.checking());
  EXPECT_FALSE(model.PressButton());
  EXPECT_FALSE(model.PressEnter());
  model.PasswordChecked(false);
  EXPECT_FALSE(model.checking());
  EXPECT_EQ(prompt_.errors, std::vector<std::string>{"Incorrect Password"});
  EXPECT_TRUE(model.PressButton());  // the next attempt is taken
}

// PasswordChecked returns whether the prompt may close: false on a wrong password, with an error
// shown, and true once the password is accepted.
TEST_F(LoginPageModelTest, PasswordPromptStaysOpenOnAWrongPassword) {
  AdminMode mode(false);
  PasswordPromptModel prompt(mode, checks_, prompt_, texts_);
  ASSERT_TRUE(prompt.Accept());
  EXPECT_FALSE(prompt.Accept());  // OK again while the check runs
  EXPECT_FALSE(prompt.PasswordChecked(false));
  EXPECT_FALSE(mode.on());
  EXPECT_EQ(prompt_.errors, std::vector<std::string>{"Incorrect Password"});
  ASSERT_TRUE(prompt.Accept());
  EXPECT_TRUE(prompt.PasswordChecked(true));
  EXPECT_TRUE(mode.on());
}

// Setting the current value again calls no one. The observer unsubscribes from inside its own
// call, so the later change to false is not heard and calls stays 1.
TEST(AdminModeTest, ObserversHearOnlyChangesAndMayLeaveWhileTold) {
  AdminMode mode(false);
  int calls = 0;
  int token = 0;
  token = mode.Subscribe([&](bool) {
    ++calls;
    mode.Unsubscribe(token);
  });
  mode.Set(false);
  EXPECT_EQ(calls, 0);
  mode.Set(true);
  mode.Set(false);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace zpk::app
