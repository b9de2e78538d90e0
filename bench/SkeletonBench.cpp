// Frame cost of the skeletal animation runtime: 10 skeletons with 8 tracks each, updated, applied
// and world-transformed by one frame, and the heap allocations a steady-state frame makes (goal 0).
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <vector>

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/RegionAttachment.h"
#include "support/AllocCounter.h"

namespace {

constexpr int SKELETONS = 10;
constexpr int TRACKS = 8;
// This equals TRACKS times the four bones each animation keys, so raising one constant alone
// leaves bones unkeyed or keyed by two tracks.
constexpr int BONES = 32;
constexpr float FRAME = 1.f / 60.f;

// A character-sized skeleton: a chain of bones, a slot per bone with two attachments, and one
// animation per track keying a few bones, switching an attachment and raising an event each loop.
std::shared_ptr<skeleton::SkeletonData> MakeData() {
    auto data = std::make_shared<skeleton::SkeletonData>();
    skeleton::BoneData* parent = nullptr;
    for (int i = 0; i < BONES; ++i) {
        auto& b = data->AddBone(fmt::format("bone{}", i), parent);
        b.x = 1;
        b.rotation = 5;
        // After every fourth bone the chain starts again from bone 0: bones 1 to 3 follow one
        // another, then 4 hangs from 0 and leads to 5, 6 and 7, then 8 hangs from 0. The deepest
        // path is five bones, such as 0, 4, 5, 6, 7.
        parent = i % 4 == 3 ? data->Bones()[0].get() : &b;
    }
    auto& skin = data->AddSkin("default");
    for (int i = 0; i < BONES; ++i) {
        auto& slot = data->AddSlot(fmt::format("slot{}", i), *data->Bones()[i], "a");
        // The swap timelines below refer to "a" and "b" by name, so the skin holds both for each
        // slot.
        skin.SetAttachment(slot.Index(), "a", std::make_shared<skeleton::RegionAttachment>("a", "a"));
        skin.SetAttachment(slot.Index(), "b", std::make_shared<skeleton::RegionAttachment>("b", "b"));
    }
    auto& tick = data->AddEvent("tick");
    for (int t = 0; t < TRACKS; ++t) {
        // Lengths run from 0.5 s for track 0 to 1.2 s for track 7, which spreads the loop ends
        // over different frames.
        auto& anim = data->AddAnimation(fmt::format("anim{}", t), 0.5f + 0.1f * t);
        for (int k = 0; k < 4; ++k) {
            skeleton::Animation::BoneTimeline rotate;
            // Track 0 keys bones 0 to 3 and track 7 keys bones 28 to 31, so no two animations
            // share a bone.
            rotate.boneIndex = (t * 4 + k) % BONES;
            rotate.property = skeleton::BoneProperty::Rotate;
            rotate.keys = {
                {0, 0, 0, false}, {anim.Duration() / 2, 30, 0, false}, {anim.Duration(), 0, 0, false}};
            anim.BoneTimelines().push_back(rotate);
            // The copy keeps the bone index; the property and the keys are replaced.
            skeleton::Animation::BoneTimeline move = rotate;
            move.property = skeleton::BoneProperty::Translate;
            move.keys = {{0, 0, 0, false}, {anim.Duration(), 1, 2, false}};
            anim.BoneTimelines().push_back(move);
        }
        skeleton::Animation::AttachmentTimeline swap;
        swap.slotIndex = t;
        // No key switches back to "a" at the end; the key at time 0 does that when the next loop
        // begins.
        swap.keys = {{0, "a"}, {anim.Duration() / 2, "b"}};
        anim.AttachmentTimelines().push_back(swap);
        anim.AddEvent(skeleton::Event(anim.Duration() / 3, tick));
    }
    return data;
}

// Skeletons and states pair up by index and share one set of skeleton data. The listeners capture
// `this`, so a Crowd must stay where it was built: after a move they would still count into the
// old object.
struct Crowd {
    std::shared_ptr<skeleton::AnimationStateData> stateData;
    std::vector<std::unique_ptr<skeleton::Skeleton>> skeletons;
    std::vector<std::unique_ptr<skeleton::AnimationState>> states;
    int notices = 0;

    Crowd() {
        auto data = MakeData();
        stateData = std::make_shared<skeleton::AnimationStateData>(data);
        // At 60 frames a second a mix lasts 12 frames.
        stateData->SetDefaultMix(0.2f);
        for (int i = 0; i < SKELETONS; ++i) {
            skeletons.push_back(std::make_unique<skeleton::Skeleton>(data));
            auto state = std::make_unique<skeleton::AnimationState>(stateData);
            state->Complete.AddListener([this](skeleton::TrackEntry&) { ++notices; });
            state->Event.AddListener([this](skeleton::TrackEntry&, const skeleton::Event&) { ++notices; });
            // Track t plays animation t, so MakeData has to supply at least TRACKS animations.
            for (int t = 0; t < TRACKS; ++t) state->SetAnimation(t, *data->Animations()[t], true);
            states.push_back(std::move(state));
        }
    }
    // The order matters: Update advances the tracks, Apply poses the skeleton from them, and the
    // world transforms are then computed from that pose. Transforming first would use the previous
    // frame's pose.
    void Frame() {
        for (int i = 0; i < SKELETONS; ++i) {
            states[i]->Update(FRAME);
            states[i]->Apply(*skeletons[i]);
            skeletons[i]->UpdateWorldTransform();
        }
    }
};

void ReportAllocations(benchmark::State& st, uint64_t before, int64_t frames) {
    // The right side of an assignment is evaluated first, so the count is read before the
    // counter's own map entry can allocate. `frames` must not be zero.
    st.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames));
}

// Looping animations on every track: the steady state of a scene full of characters.
void BM_UpdateApply_10Skeletons_8Tracks(benchmark::State& st) {
    Crowd crowd;
    for (int i = 0; i < 240; ++i) crowd.Frame();  // settle queues and pools
    const uint64_t before = bench::AllocationCount();
    int64_t frames = 0;
    for (auto _ : st) {
        crowd.Frame();
        ++frames;
    }
    benchmark::DoNotOptimize(crowd.notices);
    ReportAllocations(st, before, frames);
}
BENCHMARK(BM_UpdateApply_10Skeletons_8Tracks);

// The same, while every skeleton switches track 0 to another animation (mixing) twice a second.
void BM_UpdateApply_WithAnimationChanges(benchmark::State& st) {
    Crowd crowd;
    const auto& animations = crowd.stateData->GetSkeletonData().Animations();
    int frame = 0;
    auto step = [&] {
        // Frame 30 selects animation 1, frame 210 animation 7 and frame 240 animation 0 again. The
        // 12-frame mix is over well before the next change, 30 frames later.
        if (++frame % 30 == 0)
            for (auto& s : crowd.states) s->SetAnimation(0, *animations[frame / 30 % TRACKS], true);
        crowd.Frame();
    };
    // The warm-up goes through step(), so it includes eight changes and uses each animation once
    // on track 0. The measured loop carries on from frame 240.
    for (int i = 0; i < 240; ++i) step();
    const uint64_t before = bench::AllocationCount();
    int64_t frames = 0;
    for (auto _ : st) {
        step();
        ++frames;
    }
    // The average covers frames with and without a change: one allocation per skeleton at each
    // change would show as 10 / 30, about 0.33.
    ReportAllocations(st, before, frames);
}
BENCHMARK(BM_UpdateApply_WithAnimationChanges);

}  // namespace

BENCHMARK_MAIN();
