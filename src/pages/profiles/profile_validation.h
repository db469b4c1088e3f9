#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/prompt.h"
#include "pages/profiles/security_selections.h"

// The checks a profile commit runs on the security selections and the pending pass phrase
// before anything is stored, each with the message that refuses it. The store's own rules
// (codes by class, unique names) are enforced by the store and reported by result code.

namespace zpk::pages::profiles {

struct Refusal {
  int text;  // the message's text number
  app::MessageIcon icon = app::MessageIcon::kNone;
};

// An EAP-FAST password longer than this would run into the PAC password stored after it.
inline constexpr size_t kEapFastPasswordMaxLength = 33;

// The first failing check of the selections, in the order the commit runs them; nullopt when
// all pass. `passphrase` is the pending pass phrase as 8-bit text.
std::optional<Refusal> CheckSecurity(const SecuritySelections& selections, uint32_t radioMode,
                                     uint32_t authType, std::string_view passphrase);

// A static-key cipher without method needs a transmit key: `txKeyIndex` 0..3, -1 when the key
// chosen for transmitting is empty.
std::optional<Refusal> CheckTxKey(const SecuritySelections& selections, int txKeyIndex);

// Selections whose combination has no encryption code.
Refusal NoCodeRefusal();
// A WEP key that is neither 5 or 13 characters nor 10 or 26 hexadecimal digits.
Refusal KeyLengthRefusal();
// An EAP-FAST password longer than kEapFastPasswordMaxLength.
Refusal EapFastPasswordRefusal();
// A text typed into a name field that does not fit it.
Refusal TextTooLongRefusal();

}  // namespace zpk::pages::profiles
