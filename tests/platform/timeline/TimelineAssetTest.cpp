/*
 * Checks timeline assets as data and as the source of a graph: loading from JSON, errors for
 * malformed files, cloning, and what a director builds from the result. Nearly all of it rests on
 * the Story timeline, whose five output tracks include two inside a group and one that is muted. A
 * loaded asset is a template: playing it makes fresh behaviour instances, and edits at run time
 * belong on a clone. The fixture registers a fake sound type first, since Story's audio clip
 * refers to an asset of that type.
 */
#include <gtest/gtest.h>

#include "platform/engine/Errors.h"
#include "platform/engine/Resources.h"
#include "platform/timeline/ActivationTrack.h"
#include "platform/timeline/AudioPlayableAsset.h"
#include "platform/timeline/GroupTrack.h"
#include "platform/timeline/SkeletonAnimationTrack.h"
#include "platform/timeline/TimelinePlayable.h"
#include "tests/platform/timeline/TimelineFixture.h"
#include "tests/support/Throws.h"

using namespace timeline;
using namespace timeline_test;
using Lines = std::vector<std::string>;

namespace {

// Stands in for a sound asset that a stock audio clip names.
class FakeClip : public engine::Asset {};

// Adds the sound type to the base fixture's registrations, plus helpers that turn tracks and clips
// into strings that are easy to compare.
class TimelineAssetTest : public TimelineTest {
protected:
    TimelineAssetTest() {
        // Has to be registered before a test loads Story. The factory ignores the JSON, because
        // tests only compare the identity of the clip and never play it.
        world.rt().Types().RegisterAsset("testclip", [](const nlohmann::json&, const engine::AssetSource&) {
            return std::unique_ptr<engine::Asset>(new FakeClip());
        });
    }
    static TimelineAsset* Story() { return engine::Resources::Load<TimelineAsset>("Timelines/Story"); }
    // Gives "name:type" for each output track in order. Groups do not appear, as they are not
    // output tracks, but the tracks inside them do.
    static Lines TracksOf(const TimelineAsset& t) {
        Lines out;
        for (TrackAsset* track : t.GetOutputTracks()) out.push_back(track->name() + ":" + track->TypeName());
        return out;
    }
    // Only for clips that hold a ProbeAsset; the result of GetAsset is used without a null check.
    static std::string TagOf(const TimelineClip& c) { return c.GetAsset<ProbeAsset>()->templateData.tag; }
};

TEST_F(TimelineAssetTest, LoadsTracksOfRegisteredTypesWithTheirClipsAndMarkers) {
    TimelineAsset* t = Story();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(TracksOf(*t), (Lines{"Probe:ProbeTrack", "Door:ActivationTrack", "Sfx:AudioTrack",
                                   "Hero:SkeletonAnimationTrack", "Cues:SignalTrack"}));
    // Four roots give five outputs: three tracks stand alone, and the group at index 1 contributes
    // its two children.
    ASSERT_EQ(t->GetRootTracks().size(), 4u);
    auto* group = dynamic_cast<GroupTrack*>(t->GetRootTracks()[1].get());
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->GetChildTracks().size(), 2u);
    // Loading has to set both links of a nested track, to its group and to the timeline that holds
    // them.
    EXPECT_EQ(group->GetChildTracks()[0]->parent(), group);
    EXPECT_EQ(group->GetChildTracks()[0]->timelineAsset(), t);

    TrackAsset* probe = t->FindTrack("Probe");
    ASSERT_EQ(probe->GetClips().size(), 2u);
    const TimelineClip& wave = *probe->GetClips()[1];
    EXPECT_EQ(wave.displayName, "Wave");
    EXPECT_DOUBLE_EQ(wave.start, 2);
    // The end is derived from start and duration: 2 + 1 = 3. The clip-in of 0.5 does not shift it.
    EXPECT_DOUBLE_EQ(wave.end(), 3);
    EXPECT_DOUBLE_EQ(wave.clipIn, 0.5);
    EXPECT_EQ(wave.GetParentTrack(), probe);
    EXPECT_EQ(TagOf(wave), "wave");
    EXPECT_DOUBLE_EQ(probe->GetClips()[0]->easeInDuration, 0.5);
    ASSERT_EQ(probe->markers.size(), 1u);
    EXPECT_EQ(probe->markers[0].name, "Mid");
    EXPECT_TRUE(probe->markers[0].retroactive);
    EXPECT_TRUE(probe->markers[0].emitOnce);
    ASSERT_EQ(t->markers.size(), 1u);
    EXPECT_EQ(t->markers[0].name, "Begin");

    // The static_casts here rely on the type names compared at the top of the test.
    EXPECT_EQ(static_cast<ActivationTrack*>(t->FindTrack("Door"))->postPlaybackState,
              PostPlaybackState::Inactive);
    EXPECT_EQ(static_cast<SkeletonAnimationTrack*>(t->FindTrack("Hero"))->trackIndex, 1);
    TrackAsset* sfx = t->FindTrack("Sfx");
    EXPECT_TRUE(sfx->IsMutedInHierarchy());
    auto* creak = sfx->GetClips()[0]->GetAsset<AudioPlayableAsset>();
    ASSERT_NE(creak, nullptr);
    // Comparing pointers shows that the clip refers to the shared resource and not to a private
    // copy.
    EXPECT_EQ(creak->clip.Get(), engine::Resources::Load<FakeClip>("Clips/Creak"));
    EXPECT_FLOAT_EQ(creak->volume, 0.5f);
    // The last signal ends it; the muted audio clip, longer still, does not count.
    EXPECT_DOUBLE_EQ(t->duration(), 4.5);
}

// The graph is a tree: the timeline root, then one mixer per track, then one playable per clip.
// GetInput walks down one level at a time.
TEST_F(TimelineAssetTest, TheGraphHasOneMixerPerTrackThatIsNotMutedUnderTheTimelineRoot) {
    PlayableDirector* d = NewDirector(Story());
    d->Play();
    PlayableGraph& g = d->playableGraph();
    ASSERT_EQ(g.GetRootPlayableCount(), 1);
    Playable& root = g.GetRootPlayable(0);
    EXPECT_TRUE(root.IsPlayableOfType<TimelinePlayable>());
    // Five output tracks less the muted Sfx leave four, so Hero moves up to index 2 and an input
    // index is not a track index.
    ASSERT_EQ(root.GetInputCount(), 4);  // Probe, Door, Hero, Cues
    EXPECT_TRUE(root.GetInput(0).IsPlayableOfType<ProbeMixer>());
    EXPECT_EQ(root.GetInput(0).GetTrack()->name(), "Probe");
    EXPECT_TRUE(root.GetInput(1).IsPlayableOfType<ActivationTrack::Mixer>());
    ASSERT_EQ(root.GetInput(0).GetInputCount(), 2);
    EXPECT_EQ(root.GetInput(0).GetInput(1).GetBehaviour<ProbeBehaviour>()->tag, "wave");
    // The playable's duration is the length of the clip on the timeline, 3 - 2 = 1.
    EXPECT_DOUBLE_EQ(root.GetInput(0).GetInput(1).GetDuration(), 1);
    // Valid inputs are 0 to 3, so 4 is the first index past the end.
    EXPECT_THROW(root.GetInput(4), engine::ArgumentOutOfRangeException);
    const std::string text = g.ToString();
    EXPECT_NE(text.find("Probe (ProbeTrack)"), std::string::npos) << text;
    EXPECT_EQ(text.find("Sfx"), std::string::npos) << text;
}

TEST_F(TimelineAssetTest, ClipInstancesAreFreshCopiesOfTheTemplate) {
    TimelineAsset* t = Story();
    PlayableDirector* d = NewDirector(t);
    d->Play();
    auto* instance =
        d->playableGraph().GetRootPlayable(0).GetInput(0).GetInput(0).GetBehaviour<ProbeBehaviour>();
    // Writes to the instance in the graph; the template in the asset must keep its own tag.
    instance->tag = "changed at run time";
    EXPECT_EQ(TagOf(*t->FindTrack("Probe")->GetClips()[0]), "walk");
    // Rebuilding makes new instances from the template, so the pointer taken above belongs to the
    // old graph and the tag is fetched again from the new one.
    d->RebuildGraph();
    EXPECT_EQ(
        d->playableGraph().GetRootPlayable(0).GetInput(0).GetInput(0).GetBehaviour<ProbeBehaviour>()->tag,
        "walk");
}

// file is a name without folder or extension, and says is a fragment that the error message must
// contain.
struct MalformedCase {
    const char* file;
    const char* says;
};

TEST_F(TimelineAssetTest, AMalformedAssetRaisesAContentErrorNamingTheFile) {
    const MalformedCase cases[] = {
        {"BadSyntax", "parse"},
        {"UnknownTrack", "unknown type \"NoSuchTrack\""},
        {"NotATrack", "not registered for this field"},
        {"TracksNotArray", "expected an array"},
        {"ClipsNotArray", "\"clips\" must be an array"},
        {"NegativeDuration", "duration -1 is negative"},
        {"EaseTooLong", "exceed the duration 1"},
        {"ClipWithoutAsset", "clip 0 (\"\"): no asset"},
        {"BadClipField", "field \"start\": expected a number (track \"Probe\", clip 0)"},
        {"UnknownClipAsset", "unknown type \"Nope\""},
        {"NegativeMarker", "track \"Cues\" marker 0 (\"Early\") has a negative time -1"},
    };
    // Each message needs both the file and the reason. For BadSyntax it must contain
    // "Malformed/BadSyntax.json" and "parse".
    for (const MalformedCase& c : cases) {
        const std::string path = std::string("Malformed/") + c.file;
        // The second lambda inspects the caught exception; the text after the macro is printed
        // when the load does not throw as expected.
        EXPECT_TRUE(test::Throws<engine::ContentException>(
            [&] { engine::Resources::Load<TimelineAsset>(path); },
            [&](const engine::ContentException& e) {
                const std::string message = e.what();
                EXPECT_NE(message.find(path + ".json"), std::string::npos) << message;
                EXPECT_NE(message.find(c.says), std::string::npos) << message;
            }))
            << path << " loaded";
    }
}

TEST_F(TimelineAssetTest, ACloneTakesTracksAndClipsAddedAtRunTimeWithoutTouchingTheOriginal) {
    TimelineAsset* original = Story();
    // The clone belongs to this unique_ptr and not to the resources, so it lasts only as long as
    // the test holds it.
    std::unique_ptr<TimelineAsset> clone = original->Clone();
    EXPECT_EQ(clone->name(), original->name());
    EXPECT_EQ(TracksOf(*clone), TracksOf(*original));
    EXPECT_NE(clone->FindTrack("Probe"), original->FindTrack("Probe"));
    // The links inside the clone must lead to the clone's own objects; one left pointing at the
    // original would let an edit leak across.
    EXPECT_EQ(clone->FindTrack("Door")->timelineAsset(), clone.get());
    EXPECT_EQ(clone->FindTrack("Door")->parent(), clone->GetRootTracks()[1].get());
    // Assets the clips name are shared, not copied.
    EXPECT_EQ(clone->FindTrack("Sfx")->GetClips()[0]->GetAsset<AudioPlayableAsset>()->clip.Get(),
              original->FindTrack("Sfx")->GetClips()[0]->GetAsset<AudioPlayableAsset>()->clip.Get());

    auto* added = clone->CreateTrack<ProbeTrack>("Added");
    TimelineClip* first = added->CreateClip<ProbeAsset>();
    EXPECT_DOUBLE_EQ(first->start, 0);
    EXPECT_DOUBLE_EQ(first->duration, PlayableAsset::DEFAULT_DURATION);
    // Shortened before the next CreateClip, because that call works out the new start from where
    // the last clip ends at that moment.
    first->duration = 1;
    TimelineClip* second = added->CreateClip<ProbeAsset>();
    EXPECT_DOUBLE_EQ(second->start, 1);  // after the last clip
    second->duration = 2;
    AddClip(clone->FindTrack("Probe"), 3, 1, "extra");
    // Changes a template inside an existing clip, which shows that clip assets are copied along
    // with their tracks.
    clone->FindTrack("Probe")->GetClips()[0]->GetAsset<ProbeAsset>()->templateData.tag = "cloned walk";

    EXPECT_EQ(original->outputTrackCount(), 5);
    EXPECT_EQ(original->FindTrack("Added"), nullptr);
    EXPECT_EQ(original->FindTrack("Probe")->GetClips().size(), 2u);
    EXPECT_EQ(TagOf(*original->FindTrack("Probe")->GetClips()[0]), "walk");
    EXPECT_EQ(clone->outputTrackCount(), 6);

    // A clone of the clone carries what was added.
    std::unique_ptr<TimelineAsset> again = clone->Clone();
    EXPECT_EQ(again->FindTrack("Added")->GetClips().size(), 2u);
    EXPECT_EQ(TagOf(*again->FindTrack("Probe")->GetClips()[0]), "cloned walk");
    // The second clip starts at 1 and lasts 2, so an end of 3 shows that both edited values were
    // carried over.
    EXPECT_DOUBLE_EQ(again->FindTrack("Added")->GetClips()[1]->end(), 3);
}

TEST_F(TimelineAssetTest, ADirectorKeepsTheCloneItPlaysAndBindsItsTracksByName) {
    TimelineAsset* original = Story();
    auto* target = engine::GameObject::Create("Target");
    PlayableDirector* d = NewDirector(original);
    // Bound by name while the original is still set, so the binding has to survive the change to
    // the clone, whose tracks are different objects.
    d->bindings.push_back({"Probe", target});
    std::unique_ptr<TimelineAsset> made = original->Clone();
    made->SetName(original->name() + "(RuntimeClone)");
    AddClip(made->CreateTrack<ProbeTrack>("Added"), 0, 1, "added");
    // Ownership moves to the director. The returned Ref does not keep the clone alive; it turns
    // false once the clone is destroyed, which the end of the test relies on.
    engine::Ref<TimelineAsset> clone = d->SetPlayableAsset(std::move(made));
    d->Play();
    const Lines lines = Log().TakeLines();
    // ProbeTrack writes this line when its mixer is created, so finding it proves that the graph
    // was built from the clone and its added track.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "mixer Added 0-1"), lines.end());
    d->playableGraph().Evaluate(0.5);
    EXPECT_EQ(Log().Last("Probe").target, target);  // the designer's binding, by the track's name
    EXPECT_FLOAT_EQ(Log().Last("Added").weights[0], 1.f);
    EXPECT_NE(d->playableGraph().ToString().find("(RuntimeClone)"), std::string::npos);

    d->SetPlayableAsset(clone.Get());  // the same clone again: still kept
    EXPECT_TRUE(clone);
    // Changing the asset during playback rebuilds the graph and keeps playing. The output count
    // falls from five to four, as Added goes with the clone.
    d->SetPlayableAsset(original);
    EXPECT_FALSE(clone);  // let go with the graph that used it
    EXPECT_EQ(d->state(), PlayState::Playing);
    EXPECT_EQ(d->playableGraph().GetOutputCount(), 4);
}

}  // namespace
