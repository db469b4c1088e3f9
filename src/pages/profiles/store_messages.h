#pragma once

#include <vector>

#include "store/records.h"

// The Manage Profiles sheet's wording of the store's result codes and of the global settings'
// range failures, as numbered texts.

namespace zpk::pages::profiles {

// The text number of a store result code's message; 0 for a result that needs none.
int StoreResultTextNumber(int resultCode);

// The text numbers of the range messages `global` calls for, in the order they are shown.
std::vector<int> GlobalRangeTextNumbers(const store::GlobalConfig& global);

}  // namespace zpk::pages::profiles
