/*
 * Declares the UTF-8/Latin-1 field conversions, the store result and range wordings, and the WEP
 * key and pass-phrase helpers that session_stand_in.cpp defines, along with the fixed English
 * messages they and their callers show.
 */
#pragma once

// Stand-in for the session library's text and credential helpers until it is merged; removed
// then. Same declarations as session/text_narrowing.h, session/result_texts.h and
// session/credential_edit.h.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/credentials.h"
#include "store/records.h"

namespace zpk::session {

inline constexpr const char* kSaveGlobalFailedText = "Error saving global settings.";
inline constexpr const char* kPassphraseLengthText =
    "Error: Passphrase must be between 8 and 64 characters long.";
inline constexpr const char* kPassphraseHexText = "PSK must be hexadecimal chars only (0-9,a-f)";
inline constexpr const char* kTxKeyText = "Error: Invalid Tx KEY .";

// Result of NarrowToField. length counts the bytes written before the terminating zeros, cut marks
// text dropped for lack of width, and unrepresentable marks characters replaced by '?'.
struct Narrowing {
  size_t length = 0;
  bool cut = false;
  bool unrepresentable = false;
};
std::string NarrowText(std::string_view utf8, bool* unrepresentable);
Narrowing NarrowToField(std::string_view utf8, char* field, size_t width);
std::string WidenField(const char* field, size_t width);
std::string WidenLatin1(std::string_view latin1);

std::string StoreResultText(int resultCode);
std::vector<std::string> GlobalRangeTexts(const store::GlobalConfig& global);

// A parsed key. kind is one of the store's key sizes or empty, bytes holds the key left-aligned
// with zeros after it, and ascii records typed text rather than hex so that StoreWepKey can set
// the record's flag.
struct WepKeyEntry {
  int kind = store::kWepKeyEmpty;
  std::array<uint8_t, store::kWepKeyMaxBytes> bytes{};
  bool ascii = false;
};
std::optional<WepKeyEntry> ParseWepKey(std::string_view text);
int StoreWepKey(store::ProfileRecord* record, int number, const WepKeyEntry& key);
int SelectTransmitKey(store::ProfileRecord* record, int number);
const char* PassphraseRefusalText(std::string_view passphrase);

}  // namespace zpk::session
