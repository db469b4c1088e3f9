#pragma once

#include <cstdint>

// The live facts of the adapter that store operations depend on (the radio switch, the radio's
// bands). The store declares what it asks; the adapter layer's status implements it.

namespace zpk::store {

// GetRadioState results.
inline constexpr uint32_t kRadioStateRead = 0;
inline constexpr uint32_t kRadioStateFailed = 1;

// radioType bits on top of the 2.4 GHz band every adapter has.
inline constexpr uint32_t kRadio5GHz = 0x1;
inline constexpr uint32_t kRadio80211n = 0x2;
inline constexpr uint32_t kRadioExtraFlag = 0x100;

class AdapterFacts {
 public:
  virtual ~AdapterFacts() = default;

  // Writes 1 (on) or 0 (off); returns kRadioStateFailed, leaving `state` alone, on failure.
  virtual uint32_t GetRadioState(uint32_t* state) = 0;
  // The RadioChipSet value kept with GlobalConfig, 0 when missing.
  virtual uint32_t GetRadioChipSet() = 0;
  // radioType of a fresh status snapshot; 0 when the driver does not answer.
  virtual uint32_t GetRadioType() = 0;
  // True when a fresh status snapshot shows the radio switched off.
  virtual bool IsRadioDisabled() = 0;
};

}  // namespace zpk::store
