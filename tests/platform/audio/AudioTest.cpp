/*
 * Checks audio playback through the mixer's two views: the voices playing now, and a history with
 * one record per play giving its start, stop and reason. A source starts a main clip or one-shots,
 * and world steps move them forward on real time. Stops are recorded at the exact moment the clip
 * ran out, even if that falls inside a frame. The fixture registers the audio types before content
 * is loaded and makes clips of chosen length for the timing cases.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "tests/support/World.h"

using namespace audio;
using ::testing::ElementsAre;

namespace {

constexpr float DT = 0.1f;
// Frames of 0.1 s are not exact in binary, so summed times are compared within this margin.
constexpr double TIME_TOLERANCE = 1e-4;

test::WorldOptions AudioContent() {
    test::WorldOptions o;
    o.contentDir = test::World::DataPath("audio");
    return o;
}

class AudioTest : public ::testing::Test {
protected:
    AudioTest() : world(AudioContent()) { audio::RegisterTypes(world.rt().Types()); }

    // Builds a clip of the given length in memory and adds it to the runtime's assets under
    // "Test/", apart from the clips loaded from content.
    AudioClip* Clip(const std::string& name, float length) {
        return static_cast<AudioClip*>(
            world.rt().Assets().Add("Test/" + name, AudioClip::Create(name, length)));
    }
    AudioSource* Source(const std::string& name = "Sfx") {
        return engine::GameObject::Create(name)->AddComponent<AudioSource>();
    }
    AudioSystem& Mixer() { return AudioSystem::Current(); }
    // Needs at least one earlier play, since back() on an empty history is undefined.
    const AudioSystem::PlayRecord& Last() { return Mixer().History().back(); }

    test::World world;
};

TEST_F(AudioTest, ClipsLoadFromContent) {
    auto* click = engine::Resources::Load<AudioClip>("Audio/Click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->name(), "Click");  // named after its path when the document has no name
    EXPECT_FLOAT_EQ(click->length, 0.25f);
    EXPECT_EQ(engine::Resources::Load<AudioClip>("Audio/Theme")->name(), "ThemeMusic");
    EXPECT_EQ(engine::Resources::Load<AudioMixerGroup>("Audio/Music")->name(), "Music");
    EXPECT_THROW(engine::Resources::Load<AudioClip>("Audio/BadLength"), engine::ContentException);
}

TEST_F(AudioTest, ClipEndsAtItsLength) {
    AudioSource* s = Source();
    s->clip = Clip("Jingle", 0.45f);
    // Moves the clock off zero so that the recorded start time is seen to be the clock's time and
    // not a default.
    world.Step(DT);  // real time 0.1
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    // 0.4 s of the 0.45 s clip have run. The next frame would reach 0.5 s, past the end.
    world.RunFor(0.4f, DT);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.4f, 1e-4f);
    world.Step(DT);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.f);
    const auto& r = Last();
    EXPECT_EQ(r.clip, "Jingle");
    EXPECT_EQ(r.source, "Sfx");
    EXPECT_FALSE(r.oneShot);
    EXPECT_NEAR(r.startTime, 0.1, TIME_TOLERANCE);
    ASSERT_TRUE(r.stopTime.has_value());
    EXPECT_NEAR(*r.stopTime, 0.55, TIME_TOLERANCE);  // the exact end, inside the frame that noticed it
    EXPECT_EQ(r.reason, StopReason::Ended);
    EXPECT_TRUE(Mixer().Playing().empty());
}

TEST_F(AudioTest, LoopWrapsAndKeepsPlaying) {
    AudioSource* s = Source("Music");
    s->clip = Clip("Theme", 0.5f);
    s->loop = true;
    s->volume = 0.6f;
    s->Play();
    world.RunFor(1.2f, DT);
    EXPECT_TRUE(s->isPlaying());
    // 1.2 s into a 0.5 s loop is two full rounds plus 0.2 s.
    EXPECT_NEAR(s->time(), 0.2f, 1e-4f);
    // Wrapping round adds no record and sets no stop time: a loop is one play until it is stopped.
    EXPECT_EQ(Mixer().History().size(), 1u);
    EXPECT_TRUE(Last().loop);
    EXPECT_FALSE(Last().stopTime.has_value());
    ASSERT_EQ(Mixer().Playing().size(), 1u);
    EXPECT_FLOAT_EQ(Mixer().Playing()[0].volume, 0.6f);
    s->Stop();
    EXPECT_EQ(Last().reason, StopReason::Stopped);
    EXPECT_NEAR(*Last().stopTime, 1.2, TIME_TOLERANCE);
}

TEST_F(AudioTest, OneShotsPlayOverTheClipAndFinish) {
    AudioSource* s = Source();
    s->clip = Clip("Theme", 10);
    s->volume = 0.5f;
    s->Play();
    s->PlayOneShot(Clip("Wrong", 0.3f), 0.85f);
    s->PlayOneShot(Clip("Click", 0.1f));
    world.Step(DT);
    auto voices = Mixer().Playing();
    ASSERT_EQ(voices.size(), 2u);  // the click ran out within the frame
    // The main clip's voice comes first, then the one-shots.
    EXPECT_EQ(voices[1].clip, "Wrong");
    EXPECT_TRUE(voices[1].oneShot);
    EXPECT_FLOAT_EQ(voices[1].volume, 0.425f);  // source volume × scale
    // The total is now 0.4 s, past the end of the 0.3 s one-shot, while the 10 s clip goes on.
    world.RunFor(0.3f, DT);
    ASSERT_EQ(Mixer().Playing().size(), 1u);
    EXPECT_EQ(Mixer().Playing()[0].clip, "Theme");
    const auto& h = Mixer().History();
    EXPECT_THAT(Mixer().ClipsPlayed(), ElementsAre("Theme", "Wrong", "Click"));
    EXPECT_TRUE(h[1].oneShot);
    EXPECT_FLOAT_EQ(h[1].volume, 0.425f);
    EXPECT_NEAR(*h[1].stopTime, 0.3, TIME_TOLERANCE);
    EXPECT_NEAR(*h[2].stopTime, 0.1, TIME_TOLERANCE);
    EXPECT_FALSE(h[0].stopTime.has_value());
}

// A null clip is reported and leaves no trace in the history.
TEST_F(AudioTest, OneShotWithoutClipLogsAnError) {
    AudioSource* s = Source();
    s->PlayOneShot(nullptr);
    EXPECT_TRUE(world.HasLog("PlayOneShot was called with a null AudioClip."));
    EXPECT_TRUE(Mixer().History().empty());
}

TEST_F(AudioTest, MuteSilencesButPlaybackGoesOn) {
    AudioSource* s = Source();
    s->clip = Clip("Theme", 0.5f);
    s->mute = true;
    s->Play();
    s->PlayOneShot(Clip("Pop", 1), 1);
    world.RunFor(0.2f, DT);
    for (const auto& v : Mixer().Playing()) EXPECT_FLOAT_EQ(v.volume, 0.f) << v.clip;
    // The last record is the one-shot, so it took on the source's mute as well.
    EXPECT_TRUE(Last().muted);
    s->mute = false;
    world.Step(DT);
    EXPECT_FLOAT_EQ(s->CurrentVolume(), 1.f);
    EXPECT_NEAR(s->time(), 0.3f, 1e-4f);
    // Brings the total to 0.5 s. The clip ends on time, which shows that its position kept moving
    // while muted.
    world.RunFor(0.2f, DT);
    EXPECT_EQ(Mixer().History()[0].reason, StopReason::Ended);
    EXPECT_NEAR(*Mixer().History()[0].stopTime, 0.5, TIME_TOLERANCE);
}

TEST_F(AudioTest, PositionSetBeforePlayIsWherePlayStarts) {
    AudioSource* s = Source();
    s->clip = Clip("Swoosh", 1);
    s->SetTime(0.75f);
    EXPECT_FLOAT_EQ(s->time(), 0.75f);
    s->Play();
    EXPECT_FLOAT_EQ(s->time(), 0.75f);
    // The position is now 0.95 of 1 s; one more frame passes the end. Started at 0.75, the clip
    // stops 0.25 s after Play.
    world.RunFor(0.2f, DT);
    EXPECT_TRUE(s->isPlaying());
    world.Step(DT);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_NEAR(*Last().stopTime, 0.25, TIME_TOLERANCE);
    // The position is used once: the next Play starts from the top.
    s->Play();
    EXPECT_FLOAT_EQ(s->time(), 0.f);
    s->SetTime(5);  // past the end: clamped
    EXPECT_FLOAT_EQ(s->time(), 1.f);
}

TEST_F(AudioTest, PlaybackRunsOnRealTimeWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0);
    AudioSource* s = Source();
    s->clip = Clip("Jingle", 0.5f);
    s->Play();
    s->PlayOneShot(Clip("Click", 0.2f), 0.5f);
    world.RunFor(0.6f, DT);
    // Confirms that game time stood still, so the stops below can have come from real time alone.
    EXPECT_FLOAT_EQ(engine::Time::time(), 0.f);
    EXPECT_FALSE(s->isPlaying());
    const auto& h = Mixer().History();
    ASSERT_EQ(h.size(), 2u);
    EXPECT_NEAR(*h[0].stopTime, 0.5, TIME_TOLERANCE);
    EXPECT_NEAR(*h[1].stopTime, 0.2, TIME_TOLERANCE);
    EXPECT_EQ(h[0].reason, StopReason::Ended);
    EXPECT_EQ(h[1].reason, StopReason::Ended);
}

// A source can be made in code on a child object. The history copies the names of the object, clip
// and group, and the clip's name is the one in its document, not its path.
TEST_F(AudioTest, RunTimeSourceOnAChildWithAnOutputGroup) {
    auto* manager = engine::GameObject::Create("AudioManager");
    AudioSource* s = AudioSource::CreateOnChild(manager->transform(), "MusicSource(Theme)");
    EXPECT_EQ(s->gameObject()->transform()->parent(), manager->transform());
    s->outputAudioMixerGroup = engine::Resources::Load<AudioMixerGroup>("Audio/Music");
    s->clip = engine::Resources::Load<AudioClip>("Audio/Theme");
    s->Play();
    EXPECT_EQ(Last().source, "MusicSource(Theme)");
    EXPECT_EQ(Last().group, "Music");
    EXPECT_EQ(Last().clip, "ThemeMusic");
    EXPECT_EQ(s->OutputGroupName(), "Music");
}

TEST_F(AudioTest, PauseHoldsThePosition) {
    AudioSource* s = Source();
    s->clip = Clip("Theme", 2);
    s->Play();
    world.RunFor(0.5f, DT);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    // This second is not added to the position: after UnPause it goes from 0.5 s to 1 s, not to 2
    // s.
    world.RunFor(1, DT);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
    s->UnPause();
    world.RunFor(0.5f, DT);
    EXPECT_NEAR(s->time(), 1.f, 1e-4f);
    EXPECT_EQ(Mixer().History().size(), 1u);  // one play throughout
}

TEST_F(AudioTest, ListenerPauseHoldsAllButSourcesThatIgnoreIt) {
    AudioSource* game = Source("Game");
    AudioSource* ui = Source("Ui");
    // Both sources share one clip, yet each keeps its own position.
    game->clip = ui->clip = Clip("Theme", 5);
    ui->ignoreListenerPause = true;
    game->Play();
    ui->Play();
    AudioListener::SetPause(true);
    world.RunFor(0.5f, DT);
    // Exactly zero, as the pause came before the first frame and no time was added.
    EXPECT_FLOAT_EQ(game->time(), 0.f);
    EXPECT_NEAR(ui->time(), 0.5f, 1e-4f);
    AudioListener::SetPause(false);
    world.RunFor(0.5f, DT);
    EXPECT_NEAR(game->time(), 0.5f, 1e-4f);
}

TEST_F(AudioTest, ChangingTheClipOrDestroyingTheSourceEndsPlayback) {
    AudioSource* s = Source();
    s->clip = Clip("A", 5);
    s->Play();
    world.Step(DT);
    // The change is noticed in the next frame. It ends the old playback and does not start the new
    // clip; that takes another Play.
    s->clip = Clip("B", 5);
    world.Step(DT);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Mixer().History()[0].reason, StopReason::ClipChanged);
    s->Play();
    s->PlayOneShot(Clip("C", 5));
    engine::Destroy(s->gameObject());
    // Gives the destruction a frame to take effect. By then the records are A at 0, B at 1 and the
    // one-shot C at 2, and both running voices end with the same reason.
    world.Step(DT);
    const auto& h = Mixer().History();
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[1].reason, StopReason::Destroyed);
    EXPECT_EQ(h[2].reason, StopReason::Destroyed);
    EXPECT_TRUE(Mixer().Playing().empty());
}

TEST_F(AudioTest, PrefabSourcePlaysOnAwake) {
    auto* prefab = engine::Resources::Load<engine::Prefab>("Prefabs/Ambience");
    ASSERT_NE(prefab, nullptr);
    // The source is already playing when Instantiate returns, before any step.
    auto* s = engine::Instantiate(prefab->Root())->GetComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(Last().clip, "Click");
    EXPECT_EQ(Last().group, "Music");
    EXPECT_FLOAT_EQ(Last().volume, 0.4f);
    EXPECT_TRUE(Last().loop);
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenEnabled) {
    auto* go = engine::GameObject::Create("Ambience");
    // Kept inactive while the clip is assigned, so that the source has something to play when it
    // is enabled.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->clip = Clip("Birds", 3);
    EXPECT_FALSE(s->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    // Deactivating ends the play at once, without waiting for a frame.
    go->SetActive(false);
    EXPECT_EQ(Last().reason, StopReason::Disabled);
}

}  // namespace
