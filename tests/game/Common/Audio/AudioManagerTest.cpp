/*
 * Covers the audio service and the haptic presets in a small widget world, frame by frame. Music
 * requests return the source that plays, and a replaced source fades out beside the new one before
 * it is destroyed; tests hold sources through Ref, which turns false at that point. Fades and
 * delayed sounds run on real time, so several tests stop game time first. The settings switches
 * act on sources that already exist, and the final tests check what happens with several service
 * copies and without a model root.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Common/AudioManager.h"
#include "game/Common/GameVibrations.h"
#include "game/Model/ModelController.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "tests/game/Common/WidgetWorld.h"
#include "tests/support/Throws.h"

namespace {

using game::AudioManager;
using game::GameVibrations;
using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::IsEmpty;

// With this frame length a fade of 0.5 s takes five steps.
constexpr float DT = 0.1f;

std::string Created(const std::string& name) {
    return "[AudioManager] Audio source \"" + name + "\" has been created.";
}
std::string Destroyed(const std::string& name) {
    return "[AudioManager] Audio source \"" + name + "\" has been destroyed.";
}

// One frame passes in the constructor because a fade takes its first step from the last frame's
// real delta, which must already be DT when a test begins.
class AudioManagerTest : public gametest::WidgetWorld {
protected:
    AudioManagerTest() {
        audio = MakeAudio();
        music = audio->Music();
        world.Step(DT);  // the frames below all advance real time by DT
    }
    // The log lines of the service, in order.
    std::vector<std::string> SourceLog() const {
        std::vector<std::string> out;
        for (auto& l : world.Logs())
            if (l.rfind("[AudioManager]", 0) == 0) out.push_back(l);
        return out;
    }

    AudioManager* audio = nullptr;
    AudioManager::MusicManager* music = nullptr;
};

TEST_F(AudioManagerTest, MusicFromSilenceStartsLoopedAtFullVolumeMutedWhenTheSwitchIsOff) {
    for (bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn);
        // The settings can only be toggled, so the current state is compared first.
        if (Settings().IsMusicOn() != musicOn) Settings().ToggleMusic();
        // Clears the source of the previous pass; otherwise the same clip would be taken as a
        // change of volume on running music, not a start from silence.
        music->StopMusic(0);
        engine::Ref<audio::AudioSource> a = music->PlayMusic(Clip("MusicA"), 0.5f, 1);
        // The 0.5 s fade asked for is not used: with no earlier music there is nothing to fade
        // from.
        EXPECT_EQ(a->volume, 1);
        EXPECT_TRUE(a->loop);
        EXPECT_TRUE(a->isPlaying());
        EXPECT_EQ(a->mute, !musicOn);
        EXPECT_EQ(a->gameObject()->name(), "MusicSource(MusicA)");
        EXPECT_EQ(a->transform()->parent(), audio->transform());
        world.Step(DT);
        EXPECT_EQ(a->volume, 1);
    }
}

TEST_F(AudioManagerTest, ChangingTrackCrossFadesLinearlyOnRealTimeWhilePaused) {
    engine::Ref<audio::AudioSource> a = music->PlayMusic(Clip("MusicA"), 0.5f, 1);
    world.Step(DT);
    // Drops the line about MusicA's creation, so the log below holds just what the change of track
    // causes.
    world.ClearLogs();
    engine::Time::SetTimeScale(0);

    engine::Ref<audio::AudioSource> b = music->PlayMusic(Clip("MusicB"), 0.5f, 1);
    ASSERT_NE(a.Get(), b.Get());
    EXPECT_EQ(music->CurrentMusic(), b.Get());
    // The first step runs at once on the last frame's real delta, then one step a frame.
    for (int step = 1; step <= 5; ++step) {
        SCOPED_TRACE(step);
        // After step 1, t is 0.1 / 0.5 = 0.2, so a is at 0.8 and b at 0.2; after step 5 they are
        // at 0 and 1. The check comes before the frame because the first step has already run
        // inside PlayMusic.
        const float t = step * DT / 0.5f;
        ASSERT_TRUE(a);
        EXPECT_THAT(a->volume, FloatNear(1 - t, 1e-5f));
        EXPECT_THAT(b->volume, FloatNear(t, 1e-5f));
        world.Step(DT);
    }
    world.Step(DT);
    EXPECT_FALSE(a);
    EXPECT_EQ(b->volume, 1);
    EXPECT_THAT(SourceLog(), ElementsAre(Created("MusicSource(MusicB)"), Destroyed("MusicSource(MusicA)")));
    EXPECT_EQ(audio->DynamicAudioSources().size(), 2u);  // effects and B
}

TEST_F(AudioManagerTest, SameTrackRampsItsVolumeAndKeepsItsPosition) {
    engine::Ref<audio::AudioSource> a = music->PlayMusic(Clip("MusicA"), 0.5f, 1);
    world.RunFor(1.0f, DT);
    const float position = a->time();
    EXPECT_GT(position, 0.5f);

    // Asking for the clip that is already playing gives back its source and moves only the volume.
    EXPECT_EQ(music->PlayMusic(Clip("MusicA"), 0.5f, 0.3f), a.Get());
    for (int step = 1; step <= 5; ++step) {
        SCOPED_TRACE(step);
        // The ramp goes from 1 to 0.3, a drop of 0.7: step 1 gives 1 - 0.7 * 0.2 = 0.86.
        EXPECT_THAT(a->volume, FloatNear(1 - 0.7f * step * DT / 0.5f, 1e-5f));
        world.Step(DT);
    }
    world.Step(DT);
    EXPECT_THAT(a->volume, FloatNear(0.3f, 1e-6f));
    EXPECT_GT(a->time(), position);
    // Still the effects source and one music source: no second one was made for the ramp.
    EXPECT_EQ(audio->DynamicAudioSources().size(), 2u);
}

TEST_F(AudioManagerTest, FadesShorterThanTheThresholdActAtOnce) {
    struct Case {
        float duration;
        bool fades;
    };
    // 0.05 s is the shortest duration that still fades; 0.049 s counts as no fade.
    for (Case c : {Case{0.049f, false}, Case{0.05f, true}, Case{0.f, false}}) {
        SCOPED_TRACE(c.duration);
        music->StopMusic(0);
        engine::Ref<audio::AudioSource> a = music->PlayMusic(Clip("MusicA"), 0, 1);
        world.Step(DT);
        // A short frame, so a fade of the threshold's length spans more than the first step.
        world.Step(0.01f);
        engine::Ref<audio::AudioSource> b = music->PlayMusic(Clip("MusicB"), c.duration, 0.8f);
        if (c.fades) {
            // The first step covers 0.01 / 0.05, a fifth of the fade, so both sources are between
            // silence and their full volume.
            EXPECT_LT(b->volume, 0.8f);
            EXPECT_GT(a->volume, 0.f);
        } else {
            EXPECT_EQ(b->volume, 0.8f);
        }
        world.Step(0.01f);
        // One frame later an immediate change has already destroyed a, while the fade still needs
        // it.
        EXPECT_EQ(static_cast<bool>(a), c.fades);
        world.RunFor(0.1f, 0.01f);
        EXPECT_FALSE(a);
        EXPECT_EQ(b->volume, 0.8f);
    }
}

TEST_F(AudioManagerTest, StopThenAJingleOnceWhileTheOldMusicFadesOut) {
    // Nothing is playing yet, and the result says whether there was music to stop.
    EXPECT_FALSE(music->StopMusic(3));
    engine::Ref<audio::AudioSource> a = music->PlayMusic(Clip("MusicA"), 0, 1);
    world.Step(DT);

    EXPECT_TRUE(music->StopMusic(3));
    // The stopped music is no longer current as soon as the call returns, although its source goes
    // on fading, so the jingle starts from silence at full volume.
    EXPECT_EQ(music->CurrentMusic(), nullptr);
    engine::Ref<audio::AudioSource> jingle = music->PlayMusic(Clip("Jingle"), 0, 1);
    // PlayMusic hands out looping sources, so a clip meant to sound once has to have this turned
    // off by its caller.
    jingle->loop = false;
    EXPECT_EQ(jingle->volume, 1);

    world.RunFor(1.5f, DT);
    ASSERT_TRUE(a);
    // Half of the 3 s fade has passed. The tolerance leaves room for the extra first step of 0.1 /
    // 3, about 0.033.
    EXPECT_THAT(a->volume, FloatNear(0.5f, 0.04f));
    world.RunFor(1.0f, DT);
    EXPECT_FALSE(jingle->isPlaying());  // the 2 s jingle played once
    // This brings the total to 3.2 s, just past the end of the fade.
    world.RunFor(0.7f, DT);
    EXPECT_FALSE(a);
}

TEST_F(AudioManagerTest, MutedMusicIsReplacedOrStoppedAtOnce) {
    Settings().ToggleMusic();
    engine::Ref<audio::AudioSource> a = music->PlayMusic(Clip("MusicA"), 0, 1);
    world.Step(DT);
    // A 3 s fade between muted sources could not be heard, so it is skipped and a is gone after
    // one frame.
    engine::Ref<audio::AudioSource> b = music->PlayMusic(Clip("MusicB"), 3, 1);
    world.Step(DT);
    EXPECT_FALSE(a);
    EXPECT_TRUE(b->mute);
    EXPECT_TRUE(music->StopMusic(3));
    world.Step(DT);
    EXPECT_FALSE(b);
}

TEST_F(AudioManagerTest, MusicSwitchOffDuringACrossFadeMutesOnlyTheNewSource) {
    engine::Ref<audio::AudioSource> a = music->PlayMusic(Clip("MusicA"), 0, 1);
    world.Step(DT);
    engine::Ref<audio::AudioSource> b = music->PlayMusic(Clip("MusicB"), 0.5f, 1);
    world.Step(DT);
    Settings().ToggleMusic();
    EXPECT_TRUE(b->mute);
    // The switch reaches the current music only; the outgoing source stays audible and finishes
    // its fade.
    EXPECT_FALSE(a->mute);
    const float before = a->volume;
    world.Step(DT);
    EXPECT_LT(a->volume, before);
    EXPECT_GT(a->CurrentVolume(), 0.f);
    world.RunFor(0.5f, DT);
    EXPECT_FALSE(a);
    Settings().ToggleMusic();
    EXPECT_FALSE(b->mute);
}

TEST_F(AudioManagerTest, MusicDestroyedFromOutsideCountsAsNone) {
    engine::Ref<audio::AudioSource> a = music->PlayMusic(Clip("MusicA"), 0, 1);
    world.Step(DT);
    engine::Destroy(a->gameObject());
    world.Step(DT);
    // The service must notice that its source is gone and report nothing to stop. The next track
    // then starts straight at 0.7 despite the fade asked for.
    EXPECT_FALSE(music->StopMusic(0.5f));
    engine::Ref<audio::AudioSource> b = music->PlayMusic(Clip("MusicB"), 0.5f, 0.7f);
    EXPECT_EQ(b->volume, 0.7f);
}

TEST_F(AudioManagerTest, EffectsFollowTheSoundSwitchIncludingASoundingOneShot) {
    // This sound is still running when the switch goes off, so it shows that the switch also
    // reaches one-shots under way.
    audio->PlayUiWrongSubtle();
    Settings().ToggleSound();
    EXPECT_EQ(audio->GeneralSfxSource()->volume, 0);
    audio->PlayUiClick();
    world.Step(DT);
    auto& history = audio::AudioSystem::Current().History();
    // A sound played with the switch off is still recorded, at volume 0: it is silenced, not
    // skipped. The first entry keeps the volume it started with.
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].clip, "Wrong");
    EXPECT_THAT(history[0].volume, FloatNear(0.85f, 1e-6f));
    EXPECT_EQ(history[1].clip, "Click");
    EXPECT_EQ(history[1].volume, 0);
    EXPECT_EQ(history[1].source, "GeneralSfxSource");

    Settings().ToggleSound();
    EXPECT_EQ(audio->GeneralSfxSource()->volume, 1);
    auto voices = audio::AudioSystem::Current().Playing();
    // Without a voice still playing, the loop below would check nothing and pass.
    ASSERT_FALSE(voices.empty());
    for (auto& v : voices) EXPECT_GT(v.volume, 0.f) << v.clip;
}

TEST_F(AudioManagerTest, InterfaceSoundsVibrateOnlyWhileTheSwitchIsOn) {
    audio->PlayUiClick();
    audio->PlayUiToggle();
    audio->PlayPopupAppear();
    audio->PlayTaskCompleted();
    EXPECT_THAT(Haptics(), ElementsAre("LightImpact", "LightImpact", "LightImpact"));
    Settings().ToggleVibrator();
    audio->PlayUiClick();
    world.Step(DT);
    // The count stays at three although the click is heard, so the vibration switch does not touch
    // the sound.
    EXPECT_EQ(Haptics().size(), 3u);
    EXPECT_THAT(ClipsPlayed(), ElementsAre("Click", "Toggle", "Popup", "Click"));  // taskCompleted unset
}

TEST_F(AudioManagerTest, DelayedSoundPlaysOnRealTimeWhilePaused) {
    engine::Time::SetTimeScale(0);
    audio->PlayAudioDelayed(1.0f, Clip("Money"), 0.5f);
    // At 0.9 s the 1 s delay is still running; the next 0.2 s take it to 1.1 s.
    world.RunFor(0.9f, DT);
    EXPECT_THAT(ClipsPlayed(), IsEmpty());
    world.RunFor(0.2f, DT);
    EXPECT_THAT(ClipsPlayed(), ElementsAre("Money"));
}

TEST_F(AudioManagerTest, TheFirstServicePersistsAndALaterCopyRemovesItself) {
    engine::Ref<audio::AudioSource> a = music->PlayMusic(Clip("MusicA"), 0, 1);
    world.rt().LoadSceneNow(2);  // Next: holds another copy
    world.Step(DT);
    EXPECT_EQ(AudioManager::instance(), audio);
    EXPECT_EQ(engine::FindObjectsOfType<AudioManager>().size(), 1u);
    // The music must survive the scene change without being cut off or started again.
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->isPlaying());
}

// Uses no fixture, since that would already have made a service. Which copy survives is left open:
// the test asks only that one is left, that it is the registered instance, and that it is ready to
// play.
TEST(AudioManagerCopies, TwoCopiesWokenInOneFrameLeaveExactlyOne) {
    test::World world(gametest::WidgetContent());
    game::RegisterTypes(world.rt().Types());
    world.rt().LoadSceneNow(1);  // Twins: two copies in one scene
    game::ModelController::Initialize();
    world.Step(DT);
    auto live = engine::FindObjectsOfType<AudioManager>();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(AudioManager::instance(), live[0]);
    ASSERT_NE(live[0]->Music(), nullptr);
    live[0]->PlayUiClick();
    world.Step(DT);
    EXPECT_THAT(audio::AudioSystem::Current().ClipsPlayed(), ElementsAre("Click"));
}

TEST(GameVibrationsTest, PresetsAreGatedByTheModelRootAndTheSwitch) {
    test::World world(gametest::WidgetContent());
    game::RegisterTypes(world.rt().Types());
    auto& vib = GameVibrations::Instance();
    vib.PlayHaptic(GameVibrations::PresetType::HeavyImpact);  // no model root: nothing, no error
    EXPECT_THAT(haptics::HapticRecorder::Current().Names(), IsEmpty());

    game::ModelController::Initialize();
    // None is an accepted value that plays nothing, so it leaves no entry in the list below.
    vib.PlayHaptic(GameVibrations::PresetType::None);
    vib.PlayHaptic(GameVibrations::PresetType::Selection);
    vib.PlayHaptic(GameVibrations::PresetType::SoftImpact);
    EXPECT_THAT(haptics::HapticRecorder::Current().Names(), ElementsAre("Selection", "SoftImpact"));
    // A value outside the presets must throw and not pass silently. Only the start of the message
    // is compared.
    EXPECT_TRUE(test::ThrowsWithMessage<engine::ArgumentOutOfRangeException>(
        [&] { vib.PlayHaptic(static_cast<GameVibrations::PresetType>(42)); },
        ::testing::StartsWith("Unhandled haptic preset type: 42")))
        << "no error";
    game::ModelController::Instance().SettingsData().ToggleVibrator();
    vib.PlayHaptic(GameVibrations::PresetType::MediumImpact);
    // The count is still two, so the last preset was held back by the switch.
    EXPECT_EQ(haptics::HapticRecorder::Current().Names().size(), 2u);
}

}  // namespace
