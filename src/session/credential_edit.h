#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "store/credentials.h"
#include "store/records.h"

// Editing the credentials of a profile as a user gives them: WEP keys as typed, the pass phrase,
// and the EAP credentials of the record's method, keeping what is not given. Results are the
// store's codes; the texts are the program's own messages for the refusals that have one.

namespace zpk::session {

inline constexpr const char* kPassphraseLengthText =
    "Error: Passphrase must be between 8 and 64 characters long.";
inline constexpr const char* kPassphraseHexText = "PSK must be hexadecimal chars only (0-9,a-f)";
inline constexpr const char* kTxKeyText = "Error: Invalid Tx KEY .";

// A WEP key as typed: 5 or 13 characters of text (ASCII), or 10 or 26 hexadecimal digits; empty
// clears the key.
struct WepKeyEntry {
  int kind = store::kWepKeyEmpty;
  std::array<uint8_t, store::kWepKeyMaxBytes> bytes{};
  bool ascii = false;
};

// nullopt when the text is none of the forms above.
std::optional<WepKeyEntry> ParseWepKey(std::string_view text);

// Stores WEP key `number` (1..4) and records whether it was typed as text. The store's result.
int StoreWepKey(store::ProfileRecord* record, int number, const WepKeyEntry& key);

// Makes key `number` (1..4) the transmit key: kResultBadArgument when that key is empty.
int SelectTransmitKey(store::ProfileRecord* record, int number);

// The message for a pass phrase the store refused with kResultBadArgument.
const char* PassphraseRefusalText(std::string_view passphrase);

// What a user changes of the EAP credentials; a part left empty keeps the stored one.
struct EapChange {
  std::optional<std::string_view> user;
  std::optional<std::string_view> password;
  std::optional<std::string_view> pacFile;
  std::optional<std::string_view> pacPassword;
  std::optional<store::CertificateReference> ca;
  std::optional<store::CertificateReference> userCertificate;  // a thumbprint reference
};

// Applies the change through the setter of the record's EAP method. kResultWrongEapType when the
// method takes none of the given parts (or none at all); kResultBadArgument from the WAPI setter
// for a CA given as a file name.
int ApplyEapChange(store::ProfileRecord* record, const EapChange& change);

}  // namespace zpk::session
