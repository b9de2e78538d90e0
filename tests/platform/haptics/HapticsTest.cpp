/*
 * Plays haptics through the public calls and checks what the current runtime's HapticRecorder
 * keeps of them. Each play adds a record stamped with the frame and both clocks, and is also
 * announced to subscribers of `played`. A World must exist first, because the recorder belongs to
 * the runtime and starts empty with each new one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Errors.h"
#include "platform/engine/Time.h"
#include "platform/haptics/Handheld.h"
#include "platform/haptics/HapticPatterns.h"
#include "platform/haptics/HapticRecorder.h"
#include "tests/support/World.h"

using namespace haptics;
using ::testing::ElementsAre;

namespace {

TEST(HapticsTest, EveryPresetAndTheVibrationAreRecordedWithFrameAndTime) {
    test::World world;
    std::vector<std::string> seen;
    auto sub =
        HapticRecorder::Current().played.Subscribe([&](const HapticRecord& r) { seen.push_back(r.Name()); });

    world.Step(0.25f);
    HapticPatterns::PlayPreset(PresetType::LightImpact);
    engine::Time::SetTimeScale(0.5f);
    // The scale applies from this frame on: game time becomes 0.25 + 0.25 * 0.5 = 0.375, while
    // unscaled time becomes 0.25 + 0.25 = 0.5.
    world.Step(0.25f);
    HapticPatterns::PlayPreset(PresetType::HeavyImpact);
    Handheld::Vibrate();

    const auto& r = HapticRecorder::Current().Records();
    // The vibration shares the list with the presets, so two presets and one vibration make three
    // records.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].frame, 1);
    EXPECT_DOUBLE_EQ(r[0].unscaledTime, 0.25);
    EXPECT_EQ(r[1].preset, PresetType::HeavyImpact);
    EXPECT_EQ(r[1].frame, 2);
    EXPECT_DOUBLE_EQ(r[1].time, 0.375);  // game time went half as fast
    EXPECT_DOUBLE_EQ(r[1].unscaledTime, 0.5);
    EXPECT_EQ(r[2].kind, HapticKind::Vibrate);
    EXPECT_THAT(seen, ElementsAre("LightImpact", "HeavyImpact", "Vibrate"));
    EXPECT_TRUE(HapticPatterns::IsSupported());
}

TEST(HapticsTest, NamesAndCountsOfPresets) {
    test::World world;
    const PresetType all[] = {PresetType::Selection,   PresetType::Success,     PresetType::Warning,
                              PresetType::Failure,     PresetType::LightImpact, PresetType::MediumImpact,
                              PresetType::HeavyImpact, PresetType::RigidImpact, PresetType::SoftImpact};
    for (PresetType p : all) HapticPatterns::PlayPreset(p);
    HapticPatterns::PlayPreset(PresetType::LightImpact);
    auto& rec = HapticRecorder::Current();
    EXPECT_THAT(rec.Names(),
                ElementsAre("Selection", "Success", "Warning", "Failure", "LightImpact", "MediumImpact",
                            "HeavyImpact", "RigidImpact", "SoftImpact", "LightImpact"));
    // LightImpact was played once in the loop and once after it.
    EXPECT_EQ(rec.Count(PresetType::LightImpact), 2);
    EXPECT_EQ(rec.Count(PresetType::Failure), 1);
    rec.Clear();
    EXPECT_TRUE(rec.Records().empty());
}

TEST(HapticsTest, ValueOutsideThePresetsIsRefused) {
    test::World world;
    // The casts make values that no preset has. PlayPreset must throw before it records, or the
    // list checked below would not be empty.
    EXPECT_THROW(HapticPatterns::PlayPreset(static_cast<PresetType>(9)), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(HapticPatterns::PlayPreset(static_cast<PresetType>(-1)),
                 engine::ArgumentOutOfRangeException);
    EXPECT_TRUE(HapticRecorder::Current().Records().empty());
}

TEST(HapticsTest, EachRuntimeStartsWithAnEmptyRecord) {
    {
        // The inner scope ends the first World before the second is built, so a record that
        // outlived its runtime would show up below.
        test::World first;
        HapticPatterns::PlayPreset(PresetType::Success);
        EXPECT_EQ(HapticRecorder::Current().Records().size(), 1u);
    }
    test::World second;
    EXPECT_TRUE(HapticRecorder::Current().Records().empty());
}

}  // namespace
