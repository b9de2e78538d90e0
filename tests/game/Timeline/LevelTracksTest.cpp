// The level timeline's own tracks: skins on a skeleton, one-at-a-time sound effects and their
// twins for stock audio tracks, and the camera-follow announcements.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/Events/GameplayEvents.h"
#include "game/Model/SettingsData.h"
#include "game/Timeline/CameraFollowAsset.h"
#include "game/Timeline/CameraFollowTrack.h"
#include "game/Timeline/SimpleAudioAsset.h"
#include "game/Timeline/SimpleAudioTrack.h"
#include "game/Timeline/SimpleAudioTrackTimelineSwapper.h"
#include "game/Timeline/SkeletonSkinAsset.h"
#include "game/Timeline/SkeletonSkinMixerBehavior.h"
#include "game/Timeline/SkeletonSkinTrack.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/timeline/AudioPlayableAsset.h"
#include "platform/timeline/AudioTrack.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/PlayableGraph.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/TimelineClip.h"
#include "tests/game/CharacterSkins/CharacterSkinWorld.h"

namespace {

using ::testing::ElementsAre;

// Supplies timelines, directors, clips and sounds for the track tests. A test fills a timeline,
// binds its tracks, calls Play and then moves time itself through the graph's Evaluate.
class LevelTracksTest : public skin_test::CharacterSkinWorld {
protected:
    // The asset registry takes ownership and hands back a plain pointer. The counter gives each
    // timeline a path of its own, so two in one test do not share an entry.
    timeline::TimelineAsset* NewTimeline() {
        return static_cast<timeline::TimelineAsset*>(world.rt().Assets().Add(
            "Test/Timeline" + std::to_string(++timelines_), std::make_unique<timeline::TimelineAsset>()));
    }
    // Manual update mode with playOnAwake off leaves time under the test's control: nothing
    // advances between Evaluate calls, and a test can add its bindings before it calls Play.
    timeline::PlayableDirector* NewDirector(timeline::TimelineAsset* asset) {
        auto* d = engine::GameObject::Create("Director")->AddComponent<timeline::PlayableDirector>();
        d->playOnAwake = false;
        d->timeUpdateMode = timeline::DirectorUpdateMode::Manual;
        d->SetPlayableAsset(asset);
        return d;
    }
    // TAsset chooses the kind of playable the clip holds; callers reach it again through GetAsset
    // with the same type to fill in its data.
    template <typename TAsset>
    static timeline::TimelineClip* Clip(timeline::TrackAsset* track, double start, double duration,
                                        std::string name) {
        timeline::TimelineClip* c = track->CreateClip<TAsset>();
        c->start = start;
        c->duration = duration;
        c->displayName = std::move(name);
        return c;
    }
    // The name is also the asset's path, so sounds within one test need different names.
    audio::AudioClip* Sound(const std::string& name, float length) {
        return static_cast<audio::AudioClip*>(
            world.rt().Assets().Add("Test/Sfx/" + name, audio::AudioClip::Create(name, length)));
    }

private:
    int timelines_ = 0;
};

// Each clip lasts 2, giving PartyHat 0 to 2, Sunglasses 1 to 3, the blank name 4 to 6 and Nope 5
// to 7. The steps stop at 0.5, 1.5, 2.1, 2.2, 4.1, 4.2, 6.2 and 6.3. Leaving a clip uses up a
// frame, so a following step of 0.1 is needed before the next clip's skin is applied.
TEST_F(LevelTracksTest, SkinClipsDressTheSkeletonOneAtATimeAndKeepTheSkinAfterwards) {
    game::SkinnableSkeleton* zumbleroo = Character("Zumbleroo");
    skeleton::SkeletonComponent* hero = zumbleroo->SkelComp();
    timeline::TimelineAsset* t = NewTimeline();
    auto* track = t->CreateTrack<game::SkeletonSkinTrack>("Skin");
    const std::pair<double, const char*> clips[] = {
        {0, "PartyHat"}, {1, "Sunglasses"}, {4, " "}, {5, "Nope"}};
    for (auto& [start, skin] : clips)
        Clip<game::SkeletonSkinAsset>(track, start, 2, skin)
            ->GetAsset<game::SkeletonSkinAsset>()
            ->templateData.skinName = skin;
    timeline::PlayableDirector* d = NewDirector(t);
    d->SetGenericBinding(track, hero);
    d->Play();
    // A skeleton may have no skin at all, so the null pointer is turned into a readable word
    // before it is compared.
    auto skin = [&] {
        return hero->GetSkeleton()->GetSkin() ? hero->GetSkeleton()->GetSkin()->Name() : "none";
    };
    auto step = [&](double dt) {
        d->playableGraph().Evaluate(dt);
        return skin();
    };
    EXPECT_EQ(step(0.5), "PartyHat");
    EXPECT_EQ(Shows(zumbleroo, "accessory"), "zumbleroo/accessory/party_hat");
    EXPECT_EQ(step(1.0), "PartyHat") << "the clip entered first holds while the other overlaps";
    EXPECT_EQ(step(0.6), "PartyHat") << "the frame that leaves a clip picks no other";
    EXPECT_EQ(step(0.1), "Sunglasses");
    // A skin equal to the current one changes nothing, not even the slots.
    hero->GetSkeleton()->SetAttachment("mouth", "mouth_sad");
    game::SkeletonSkinBehavior same;
    same.skinName = "Sunglasses";
    game::SkeletonSkinMixerBehavior::ApplySkin(hero, same);
    EXPECT_EQ(hero->GetSkeleton()->FindSlot("mouth")->GetAttachment()->Name(), "mouth_sad");
    // This step reaches 4.1, which is past the end of Sunglasses and only leaves it; the blank
    // clip takes effect at 4.2.
    step(1.9);
    EXPECT_EQ(step(0.1), "none") << "a blank name takes the skin off";
    // At 6.2 the blank clip is left, and at 6.3 Nope is tried. The skeleton has no such skin, so
    // it stays without one and a message is logged.
    step(2.0);
    EXPECT_EQ(step(0.1), "none");
    EXPECT_TRUE(world.HasLog("Cannot find skin with the name \"Nope\" for the skeleton \"Zumbleroo\""));
}

// The clips overlap between 1 and 2, and there the later one wins. At 1.5 pop becomes the active
// clip and starts 0.5 into its sound with its own volume, replacing bang on the same source.
TEST_F(LevelTracksTest, AudioClipsStartOnceWhenTheyBecomeTheHighestUnderThePlayhead) {
    audio::AudioClip* bang = Sound("Bang", 3);
    audio::AudioClip* pop = Sound("Pop", 3);
    timeline::TimelineAsset* t = NewTimeline();
    auto* track = t->CreateTrack<game::SimpleAudioTrack>("Sfx");
    Clip<game::SimpleAudioAsset>(track, 0, 2, "bang")->GetAsset<game::SimpleAudioAsset>()->behavior.clip =
        bang;
    auto* second = Clip<game::SimpleAudioAsset>(track, 1, 2, "pop")->GetAsset<game::SimpleAudioAsset>();
    second->behavior.clip = pop;
    second->behavior.volume = 0.5f;
    timeline::PlayableDirector* d = NewDirector(t);
    auto* source = engine::GameObject::Create("Speaker")->AddComponent<audio::AudioSource>();
    d->SetGenericBinding(track, source);
    d->Play();
    d->playableGraph().Evaluate(0.5);
    EXPECT_EQ(source->clip.Get(), bang);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    d->playableGraph().Evaluate(1.0);
    EXPECT_EQ(source->clip.Get(), pop);
    EXPECT_FLOAT_EQ(source->time(), 0.5f) << "entered in its middle, a clip starts from there";
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
    EXPECT_FALSE(source->loop);

    // Back into the first clip alone: it is the active one again and starts; a jump starts nothing.
    d->SetTime(0.25);
    d->playableGraph().Evaluate(0);
    EXPECT_EQ(source->clip.Get(), pop);
    d->playableGraph().Evaluate(0.25);
    EXPECT_EQ(source->clip.Get(), bang);

    // With the sound off nothing starts; switched on inside a clip, that clip starts from there.
    game::ModelController::Instance().SettingsData().ToggleSound();
    // The playhead is at 1.5, inside pop, but the source still holds bang because the setting
    // blocks the start.
    d->playableGraph().Evaluate(1.0);
    EXPECT_EQ(source->clip.Get(), bang);
    // The second toggle also restores the shared setting that the first one changed.
    game::ModelController::Instance().SettingsData().ToggleSound();
    // Time is now 1.75. Pop began at 1, so it starts 0.75 into its sound and not from its
    // beginning.
    d->playableGraph().Evaluate(0.25);
    EXPECT_EQ(source->clip.Get(), pop);
    EXPECT_NEAR(source->time(), 0.75f, 1e-4f);
    d->Stop();
    EXPECT_FALSE(source->isPlaying()) << "tearing the graph down stops the source";
}

// The swap works on a copy: the director ends up playing the clone, and the original asset gains
// no track. The stock track stays in the clone beside its twin, and the twin is bound to an audio
// source on the director's own object without the test setting a binding.
TEST_F(LevelTracksTest, StockAudioTracksGetSimpleAudioTwinsOnAClone) {
    audio::AudioClip* bang = Sound("Bang", 1);
    timeline::TimelineAsset* t = NewTimeline();
    t->SetName("Level");
    auto* music = t->CreateTrack<timeline::AudioTrack>("Music");
    timeline::TimelineClip* good = Clip<timeline::AudioPlayableAsset>(music, 1, 0.5, "bang");
    good->GetAsset<timeline::AudioPlayableAsset>()->clip = bang;
    good->clipIn = 0.25;
    // This clip is given no sound, so it is logged and left out; the twin therefore has one clip
    // although the stock track has two.
    Clip<timeline::AudioPlayableAsset>(music, 2, 1, "silence");
    timeline::PlayableDirector* d = NewDirector(t);
    game::SimpleAudioTrackTimelineSwapper::SwapTracks(*d, nullptr);

    timeline::TimelineAsset* clone = d->playableAsset();
    ASSERT_NE(clone, t);
    EXPECT_EQ(clone->name(), "Level(RuntimeClone)");
    EXPECT_EQ(t->FindTrack("SimpleAudio_(Music)"), nullptr);
    timeline::TrackAsset* twin = clone->FindTrack("SimpleAudio_(Music)");
    ASSERT_NE(twin, nullptr);
    ASSERT_EQ(twin->GetClips().size(), 1u);
    const timeline::TimelineClip& copy = *twin->GetClips()[0];
    EXPECT_EQ(copy.start, 1);
    EXPECT_EQ(copy.duration, 0.5);
    EXPECT_EQ(copy.clipIn, 0.25);
    EXPECT_EQ(copy.displayName, "bang");
    EXPECT_EQ(copy.GetAsset<game::SimpleAudioAsset>()->behavior.clip.Get(), bang);
    EXPECT_NE(clone->FindTrack("Music"), nullptr);
    EXPECT_TRUE(world.HasLog("Broken audio asset: \"silence\" on the track: \"Music\""));
    auto* source = dynamic_cast<audio::AudioSource*>(d->GetGenericBinding(twin));
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->gameObject(), d->gameObject());

    d->Play();
    // The sound position is the time since the clip's start plus its clipIn: 1.1 - 1 + 0.25 =
    // 0.35.
    d->playableGraph().Evaluate(1.1);
    EXPECT_EQ(source->clip.Get(), bang);
    EXPECT_NEAR(source->time(), 0.35f, 1e-4f);
}

// The clip covers 1 to 2, and the steps stop at 0.5, 1.5, 1.7 and 2.7. The start is announced at
// 1.5, not repeated at 1.7, and the stop follows at 2.7.
TEST_F(LevelTracksTest, CameraFollowClipsAnnounceTheBoundTransformWhileTheyLast) {
    std::vector<std::string> heard;
    auto& events = game::GameplayEvents::Instance().cameraEvents;
    events.OnStartFollow = [&](const game::CameraFollowData& f) {
        heard.push_back("start " + f.followedObject->gameObject()->name());
    };
    events.OnStopFollow = [&](const game::CameraFollowData& f) {
        heard.push_back("stop " + f.followedObject->gameObject()->name());
    };
    timeline::TimelineAsset* t = NewTimeline();
    auto* track = t->CreateTrack<game::CameraFollowTrack>("Follow");
    Clip<game::CameraFollowAsset>(track, 1, 1, "follow");
    timeline::PlayableDirector* d = NewDirector(t);
    d->SetGenericBinding(track, engine::GameObject::Create("Hero"));
    d->Play();
    d->playableGraph().Evaluate(0.5);
    EXPECT_TRUE(heard.empty());
    d->playableGraph().Evaluate(1.0);
    d->playableGraph().Evaluate(0.2);
    d->playableGraph().Evaluate(1.0);
    EXPECT_THAT(heard, ElementsAre("start Hero", "stop Hero"));
    // The handlers capture the local list by reference while the events object is shared and
    // outlives the test, so they must be removed before the list goes away.
    events.Reset();
}

}  // namespace
