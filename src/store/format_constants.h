#pragma once

#include <array>
#include <cstdint>

// Constants of the stored formats. Registries and settings files are exchangeable only between
// builds that use the same values, so these never change once released.

namespace zpk::store {

// One scrambling key per secret value name.
inline constexpr uint32_t kFieldKeySave1 = 0x5A1E7C93u;
inline constexpr uint32_t kFieldKeySave2 = 0x3C8D2B47u;
inline constexpr uint32_t kFieldKeySave3 = 0x91F4A6D2u;
inline constexpr uint32_t kFieldKeySave4 = 0x6B0E58C1u;
inline constexpr uint32_t kFieldKeyAdminPwd = 0xD27391AFu;

// Entry j names the odd word exchanged with even word 2j; every odd word occurs once.
inline constexpr std::array<uint8_t, 16> kWordSwapTable = {17, 5, 29, 11, 3, 23, 9,  31,
                                                           13, 1, 27, 19, 7, 25, 15, 21};

// Byte i of a secret block is offset by kOffsetStep * (i + 1) modulo 256.
inline constexpr uint8_t kOffsetStep = 0x3B;

// Every byte of a settings file on disk is its XML text byte XORed with this.
inline constexpr uint8_t kFileScrambleByte = 0xA5;

}  // namespace zpk::store
