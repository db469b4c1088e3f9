/*
 * Maps the session library's classification of store result codes and of global range failures
 * onto the Manage Profiles sheet's numbered texts. The session side decides which message applies,
 * and this file only picks the text number, keeping the order of the failures.
 */
#include "pages/profiles/store_messages.h"

#include "pages/profiles/profiles_texts.h"
#include "session/result_texts.h"

namespace zpk::pages::profiles {

int StoreResultTextNumber(int resultCode) {
  using session::StoreResultMessage;
  // Every enumerator has a case. The return after the switch covers a value outside the
  // enumeration, worded like an unknown failure.
  switch (session::StoreResultMessageFor(resultCode)) {
    case StoreResultMessage::kNone:
      return 0;
    case StoreResultMessage::kBadName:
      return kTextProfileNameInvalid;
    case StoreResultMessage::kInvalidRecord:
      return kTextProfileConfigInvalid;
    case StoreResultMessage::kUnableToDelete:
      return kTextUnableToDelete;
    case StoreResultMessage::kWrongEapType:
      return kTextInvalidEapType;
    case StoreResultMessage::kWrongWepType:
      return kTextInvalidWepType;
    case StoreResultMessage::kUnableToModify:
      return kTextUnableToModify;
  }
  return kTextUnableToModify;
}

std::vector<int> GlobalRangeTextNumbers(const store::GlobalConfig& global) {
  std::vector<int> numbers;
  // Yields one text number for each failing field, in the order GlobalRangeFailures reports them;
  // a configuration with every field in range yields an empty list.
  for (session::GlobalRangeField field : session::GlobalRangeFailures(global)) {
    switch (field) {
      case session::GlobalRangeField::kDfsScanTime:
        numbers.push_back(kTextDfsScanTimeRange);
        break;
      case session::GlobalRangeField::kFrag:
        numbers.push_back(kTextFragRange);
        break;
      case session::GlobalRangeField::kRts:
        numbers.push_back(kTextRtsRange);
        break;
    }
  }
  return numbers;
}

}  // namespace zpk::pages::profiles
