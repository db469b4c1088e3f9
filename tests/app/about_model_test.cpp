/*
 * Tests LoadAboutContent, which builds six About lines and an acknowledgement from an in-memory
 * registry, and SupplicantVersionText. The fixture writes string or DWORD values, then reads back
 * only the line texts. An empty registry still gives the program version line, with the other five
 * lines empty.
 */
#include "app/about_model.h"

#include <gtest/gtest.h>

#include <cstring>

#include "app/app_texts.h"
#include "platform/memory_registry.h"

namespace zpk::app {
namespace {

class AboutModelTest : public ::testing::Test {
 protected:
  void SetText(std::string_view key, std::string_view name, const std::u16string& text) {
    registry_.CreateKey(key);
    registry_.SetValue(key, name, platform::RegType::kSz, platform::Utf16FromUnits(text));
  }
  void SetDword(std::string_view key, std::string_view name, uint32_t value) {
    registry_.CreateKey(key);
    uint8_t bytes[4];
    // Copies the value in host byte order, which is how the registry stores a DWORD here.
    std::memcpy(bytes, &value, 4);
    registry_.SetValue(key, name, platform::RegType::kDword, bytes);
  }
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const AboutLine& line : LoadAboutContent(registry_, texts_).lines)
      lines.push_back(line.text);
    return lines;
  }

  platform::MemoryRegistry registry_;
  OwnTexts texts_{{AppTexts()}};
};

TEST_F(AboutModelTest, WithoutTheAdapterKeyOnlyTheVersionShows) {
  EXPECT_EQ(Lines(), (std::vector<std::string>{"ZPK: 48.3.2.33", "", "", "", "", ""}));
  EXPECT_NE(LoadAboutContent(registry_, texts_).acknowledgement.find("OpenSSL"), std::string::npos);
}

TEST_F(AboutModelTest, AdapterValuesFillTheirLines) {
  SetText(kAdapterKey, "Driver", u"3.4.17");
  // The expected line keeps 40 characters of this text, with é counted as one: "Né " plus 37
  // digits.
  SetText(kAdapterKey, "NVRAM", u"N\u00e9 1234567890123456789012345678901234567890");
  SetDword(kAdapterKey, "Firmware", 7);  // a DWORD where text belongs counts as missing
  SetDword(kAdapterKey, "SuppVersionfull", 0x0A000001);
  SetText(kBuildKey, "BuildVersion", u"b-17");
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{"ZPK: 48.3.2.33", "Driver: 3.4.17",
                                      "NVRAM: N\u00e9 1234567890123456789012345678901234567", "",
                                      "Supplicant: 10.00.00.01", "Build Version: b-17"}));
}

TEST_F(AboutModelTest, ASupplicantVersionOfTheWrongTypeIsHidden) {
  SetText(kAdapterKey, "SuppVersionfull", u"3.1");
  EXPECT_EQ(Lines()[4], "");
}

TEST(SupplicantVersionTest, BytesMostSignificantFirst) {
  // The top byte is printed plainly (3, 10, 255) and each later byte with two digits.
  EXPECT_EQ(SupplicantVersionText(0x03010203), "3.01.02.03");
  EXPECT_EQ(SupplicantVersionText(0x0A000001), "10.00.00.01");
  EXPECT_EQ(SupplicantVersionText(0xFFFFFFFF), "255.255.255.255");
}

}  // namespace
}  // namespace zpk::app
