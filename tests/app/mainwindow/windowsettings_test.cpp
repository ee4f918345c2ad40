/*
 * Tests that mainwindow::ReadWindowSettings turns the text stored under the Settings group of the
 * fixture's temporary store into the back colour, axis colour, curve thickness and quality. An
 * empty store gives fixed defaults. A stored value that does not parse or is out of range is left
 * unset, not replaced by its default.
 */
#include "app/mainwindow/windowsettings.h"
#include "tests/app/core/settings_fixture.h"

#include <optional>
#include <utility>
#include <vector>

using WindowSettingsTest = TempSettings;

TEST_F(WindowSettingsTest, EmptyStoreGivesTheDefaults) {
    const auto s = mainwindow::ReadWindowSettings(settings());
    EXPECT_EQ(s.backColor, 0xFFFFFF);
    EXPECT_EQ(s.axisColor, 0xFF0000);
    EXPECT_EQ(s.thickness, 2);
    EXPECT_EQ(s.quality, 90);
}

// "blue" and "fine" are not numbers, so those two fields come back empty; thickness 9 is kept.
TEST_F(WindowSettingsTest, StoredValuesAreReadAsTextAndBadOnesLeftOut) {
    settings().setValue("Settings/Backcolor", "255");
    settings().setValue("Settings/Axiscolor", "blue");
    settings().setValue("Settings/Thickness", "9");
    settings().setValue("Settings/Quality", "fine");
    auto s = mainwindow::ReadWindowSettings(settings());
    EXPECT_EQ(s.backColor, 255);
    EXPECT_FALSE(s.axisColor.has_value());
    EXPECT_EQ(s.thickness, 9);  // past the slider's 1 to 7, applied as stored
    EXPECT_FALSE(s.quality.has_value());

    // A quality of 0 is refused, and 70000 is past the signed 16-bit maximum of 32767.
    settings().setValue("Settings/Quality", "0");
    settings().setValue("Settings/Thickness", "70000");
    s = mainwindow::ReadWindowSettings(settings());
    EXPECT_FALSE(s.quality.has_value());
    EXPECT_FALSE(s.thickness.has_value());  // no 16-bit number

    // A thickness of 0 or less would hide every curve; any above is the graph's.
    for (const auto& [stored, applied] : std::vector<std::pair<const char*, std::optional<std::int16_t>>>{
             {"0", std::nullopt}, {"-2", std::nullopt}, {"8", 8}, {"50", 50}, {"1", 1}, {"7", 7}}) {
        // Each pass overwrites the one key before reading, so every case is read on its own.
        settings().setValue("Settings/Thickness", stored);
        EXPECT_EQ(mainwindow::ReadWindowSettings(settings()).thickness, applied) << stored;
    }
}
