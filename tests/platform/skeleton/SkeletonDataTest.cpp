/*
 * Checks how skeleton documents become data: bones, slots, skins, events, animations, atlas
 * regions and mixes. Good files are read and their values and links compared, and a cloned asset
 * is changed to show that its original stays as it was. Malformed documents, given as text or as
 * files, must raise content errors that name the file and the faulty part. Unknown animation names
 * passed by calling code raise argument errors instead, and leave the track untouched.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "platform/engine/Errors.h"
#include "platform/skeleton/AnimationStateData.h"
#include "platform/skeleton/JsonReader.h"
#include "platform/skeleton/MeshAttachment.h"
#include "platform/skeleton/RegionAttachment.h"
#include "platform/skeleton/SkeletonDataAsset.h"
#include "tests/platform/skeleton/SkeletonFixture.h"
#include "tests/support/Throws.h"

using namespace skeleton;
using skeleton_test::DataPath;
using skeleton_test::LoadHero;
using ::testing::HasSubstr;

TEST(SkeletonData, LoadsBonesSlotsSkinsEventsAndAnimations) {
    auto data = LoadHero();
    EXPECT_EQ(data->Name(), "hero");
    ASSERT_EQ(data->Bones().size(), 6u);
    const BoneData* arm = data->FindBone("arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->Parent(), data->FindBone("torso"));
    EXPECT_FLOAT_EQ(arm->x, 0.5f);
    EXPECT_FLOAT_EQ(arm->rotation, -90.f);
    EXPECT_FLOAT_EQ(arm->scaleX, 2.f);
    EXPECT_FLOAT_EQ(arm->scaleY, 1.f);

    EXPECT_EQ(data->FindSlot("eyes")->AttachmentName(), "eyes_open");
    EXPECT_EQ(data->FindSlot("hand")->AttachmentName(), "");
    // Compares addresses, since a slot refers to the bone object held by the same data and not to
    // a copy.
    EXPECT_EQ(&data->FindSlot("eyes")->GetBoneData(), data->FindBone("head"));

    ASSERT_NE(data->DefaultSkin(), nullptr);
    const int body = data->FindSlotIndex("body");
    // Skins are keyed by slot index and attachment name. The red skin uses the same key as the
    // default one but leads to its own image path.
    auto* region = dynamic_cast<RegionAttachment*>(data->FindSkin("red")->GetAttachment(body, "body"));
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->Path(), "hero/outfit/red/body");
    auto* mesh = dynamic_cast<MeshAttachment*>(
        data->DefaultSkin()->GetAttachment(data->FindSlotIndex("head"), "head"));
    ASSERT_NE(mesh, nullptr);
    EXPECT_FLOAT_EQ(mesh->Height(), 1.5f);
    EXPECT_EQ(mesh->Region(), nullptr);  // no atlas given
    EXPECT_FALSE(
        data->DefaultSkin()->GetAttachment(data->FindSlotIndex("marker"), "anchor")->HasTextureRegion());

    // Skin entries follow slot order, whatever the document's member order.
    const auto& entries = data->DefaultSkin()->GetAttachments();
    // body belongs to slot 0 and therefore comes first, and anchor comes last; code that walks the
    // entries can count on this order.
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries.front().name, "body");
    EXPECT_EQ(entries.back().name, "anchor");

    const Animation* idle = data->FindAnimation("idle");
    ASSERT_NE(idle, nullptr);
    EXPECT_FLOAT_EQ(idle->Duration(), 1.f);
    ASSERT_EQ(idle->Events().size(), 2u);
    EXPECT_EQ(idle->Events()[1].intValue, 1);
    const Animation* walk = data->FindAnimation("walk");
    EXPECT_EQ(walk->Events()[0].intValue, 3);  // from the event's defaults
    EXPECT_EQ(walk->Events()[0].stringValue, "hey");
    EXPECT_FLOAT_EQ(data->FindAnimation("nod")->Duration(), 0.3f);  // until its last key
}

TEST(SkeletonData, AtlasResolvesAttachmentRegionsAndMixesAreRead) {
    // Declared before the data and so destroyed after it, which matters because attachments point
    // at regions owned by the atlas.
    Atlas atlas = Atlas::LoadFile(DataPath("content/Resources/Characters/HeroAtlas.json"));
    EXPECT_EQ(atlas.Pages(), (std::vector<std::string>{"hero.png", "hero2.png"}));
    auto data = SkeletonJson::ReadFile(skeleton_test::HeroFile(), &atlas);
    auto* body = dynamic_cast<TexturedAttachment*>(data->DefaultSkin()->GetAttachment(0, "body"));
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->Region(), nullptr);
    EXPECT_EQ(body->Region()->width, 200);
    EXPECT_EQ(body->Region()->page, "hero.png");

    AnimationStateData mixes(data);
    // A value that reading must replace. Without it, the default of 0 expected below could simply
    // be what was there before.
    mixes.SetDefaultMix(0.3f);
    const std::string file = skeleton_test::HeroFile().string();
    SkeletonJson::ReadMixes(JsonReader(file).ParseFile(), file, mixes);
    EXPECT_FLOAT_EQ(mixes.DefaultMix(), 0.f);
    EXPECT_FLOAT_EQ(mixes.GetMix(data->FindAnimation("idle"), data->FindAnimation("walk")), 0.2f);
    // Mixes have a direction: idle to walk is set to 0.2, while walk to idle falls back to the
    // default.
    EXPECT_FLOAT_EQ(mixes.GetMix(data->FindAnimation("walk"), data->FindAnimation("idle")), 0.f);
}

// A copy's skins and slot setups change apart from the original; everything else reads the same.
TEST(SkeletonData, ACloneChangesApartFromItsOriginal) {
    auto data = LoadHero();
    auto original = std::make_unique<SkeletonDataAsset>(data);
    // Set before cloning, so that the checks below can tell whether the mixes are carried over to
    // the copy.
    original->GetAnimationStateData()->SetDefaultMix(0.4f);
    original->GetAnimationStateData()->SetMix("idle", "walk", 0.2f);
    std::unique_ptr<SkeletonDataAsset> copyAsset = original->CloneWithOwnData();
    SkeletonData& copy = copyAsset->GetSkeletonData();
    ASSERT_NE(&copy, data.get());
    EXPECT_EQ(copy.Name(), "hero");
    ASSERT_EQ(copy.Bones().size(), data->Bones().size());
    // Links must be rebuilt inside the copy. A parent pointer still leading into the original
    // would have the right name but fail this comparison.
    EXPECT_EQ(copy.FindBone("arm")->Parent(), copy.FindBone("torso"));
    EXPECT_FLOAT_EQ(copy.FindBone("arm")->rotation, -90.f);
    EXPECT_EQ(copy.FindSlot("eyes")->AttachmentName(), "eyes_open");
    EXPECT_EQ(&copy.FindSlot("eyes")->GetBoneData(), copy.FindBone("head"));
    EXPECT_EQ(copy.FindAnimation("walk")->Events().size(), data->FindAnimation("walk")->Events().size());
    ASSERT_NE(copy.FindEvent("shout"), nullptr);
    EXPECT_NE(copy.FindEvent("shout"), data->FindEvent("shout"));
    // Looked up with the copy's own animations: the pair's mix has to be found under them, not
    // just under the original's.
    const float mix =
        copyAsset->GetAnimationStateData()->GetMix(copy.FindAnimation("idle"), copy.FindAnimation("walk"));
    EXPECT_FLOAT_EQ(mix, 0.2f);
    EXPECT_FLOAT_EQ(copyAsset->GetAnimationStateData()->DefaultMix(), 0.4f);

    const int body = data->FindSlotIndex("body");
    Attachment* before = data->DefaultSkin()->GetAttachment(body, "body");
    // Changes a skin entry and a slot set-up in the copy alone. The original must still return the
    // same attachment pointer and the old attachment name afterwards.
    copy.DefaultSkin()->SetAttachment(body, "body", before->Copy());
    copy.FindSlot("eyes")->SetAttachmentName("eyes_closed");
    EXPECT_EQ(data->DefaultSkin()->GetAttachment(body, "body"), before);
    EXPECT_NE(copy.DefaultSkin()->GetAttachment(body, "body"), before);
    EXPECT_EQ(data->FindSlot("eyes")->AttachmentName(), "eyes_open");
}

// One faulty document and a part of the message it must cause. The name labels failures and, with
// its spaces replaced, the generated test.
struct MalformedCase {
    const char* name;
    const char* doc;
    const char* complaint;
};

class SkeletonDataMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(SkeletonDataMalformed, RaisesContentErrorNamingTheFile) {
    const MalformedCase& c = GetParam();
    Atlas atlas;
    // One region the documents can refer to. The mesh case needs it: its path has to resolve
    // before the missing parent mesh can be what is reported.
    atlas.AddRegion({"known", "page.png", 0, 0, 1, 1});
    // Parsed outside the checked call, so a typing slip in a case's JSON fails the test instead of
    // passing as the expected error.
    const nlohmann::json doc = nlohmann::json::parse(c.doc);
    ASSERT_TRUE(test::Throws<engine::ContentException>(
        [&] { SkeletonJson::ReadSkeletonData(doc, "Characters/Broken.json", &atlas); },
        [&](const engine::ContentException& e) {
            EXPECT_THAT(e.what(), HasSubstr("Characters/Broken.json: "));
            EXPECT_THAT(e.what(), HasSubstr(c.complaint));
        }))
        << "no error for " << c.name;
}

// A piece of a document without the outer braces. Adjacent string literals are joined by the
// compiler, so a case writes its own opening brace, this piece, and then a rest that begins with a
// comma and closes the object.
#define BONES R"("bones": [{"name": "root"}, {"name": "arm", "parent": "root"}])"
// Refers to the bone arm, so it has to be used together with BONES.
#define SLOT R"("slots": [{"name": "s", "bone": "arm"}])"

// The documents are kept valid up to the fault under test, since reading stops at the first error.
// In the skin case, for example, two good bones are followed by a skin that names slot x; no slots
// are defined, so the message must name both the skin and x.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkeletonDataMalformed,
    ::testing::Values(
        MalformedCase{"not an object", "[1, 2]", "the skeleton must be an object"},
        MalformedCase{"no bones", R"({"slots": []})", "no \"bones\""},
        MalformedCase{"nameless bone", R"({"bones": [{"x": 1}]})", "bone #0: \"name\" is missing"},
        MalformedCase{"unknown parent", R"({"bones": [{"name": "root"}, {"name": "a", "parent": "b"}]})",
                      "bone 'a' has unknown parent 'b'"},
        MalformedCase{"second root", R"({"bones": [{"name": "root"}, {"name": "other"}]})", "bone 'other'"},
        MalformedCase{"duplicate bone",
                      R"({"bones": [{"name": "root"}, {"name": "root", "parent": "root"}]})",
                      "Duplicate bone name: root"},
        MalformedCase{"number as text", R"({"bones": [{"name": "root", "x": "1"}]})",
                      "\"x\" must be a number"},
        MalformedCase{"slot on unknown bone",
                      R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "b"}]})",
                      "slot 's' has unknown bone 'b'"},
        MalformedCase{"skin of unknown slot",
                      "{" BONES R"(, "skins": [{"name": "default", "attachments": {"x": {}}}]})",
                      "skin 'default' has unknown slot 'x'"},
        MalformedCase{"unknown attachment type",
                      "{" BONES "," SLOT
                      R"(, "skins": [{"name": "default", "attachments": {"s": {"a": {"type": "clip"}}}}]})",
                      "attachment 'a' has unknown type 'clip'"},
        MalformedCase{"region missing from the atlas",
                      "{" BONES "," SLOT
                      R"(, "skins": [{"name": "default", "attachments": {"s": {"a": {"path": "gone"}}}}]})",
                      "the atlas has no region 'gone'"},
        MalformedCase{
            "unknown parent mesh",
            "{" BONES "," SLOT
            R"(, "skins": [{"name": "default", "attachments": {"s": {"m": {"type": "mesh", "path": "known", "parent": "p"}}}}]})",
            "parent mesh 'p' not found"},
        MalformedCase{"animation of unknown bone",
                      "{" BONES R"(, "animations": {"a": {"bones": {"leg": {}}}}})",
                      "animation 'a' keys unknown bone 'leg'"},
        MalformedCase{"unknown timeline",
                      "{" BONES R"(, "animations": {"a": {"bones": {"arm": {"shear": []}}}}})",
                      "unknown timeline 'shear'"},
        MalformedCase{
            "keys out of order",
            "{" BONES
            R"(, "animations": {"a": {"bones": {"arm": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
            "earlier than the key before it"},
        MalformedCase{"unknown event",
                      "{" BONES R"(, "animations": {"a": {"events": [{"time": 0, "name": "boom"}]}}})",
                      "raises unknown event 'boom'"},
        MalformedCase{"negative duration", "{" BONES R"(, "animations": {"a": {"duration": -1}}})",
                      "negative duration"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "no bones" becomes
        // "no_bones". Two names that differ just in punctuation would collide.
        std::string n = info.param.name;
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold.
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(SkeletonData, MalformedFilesNameTheFile) {
    struct FileCase {
        const char* file;
        const char* complaint;
    };
    // A file that cannot be opened is reported in the same way as one with bad content, with its
    // full path in front.
    for (const FileCase& c : {FileCase{"broken_syntax.json", "malformed JSON at byte"},
                              FileCase{"broken_parent.json", "bone 'hand' has unknown parent 'arm'"},
                              FileCase{"missing.json", "cannot be read"}}) {
        const std::string path = DataPath(c.file).string();
        EXPECT_TRUE(test::Throws<engine::ContentException>([&] { SkeletonJson::ReadFile(path); },
                                                           [&](const engine::ContentException& e) {
                                                               EXPECT_THAT(e.what(), HasSubstr(path + ": "))
                                                                   << c.file;
                                                               EXPECT_THAT(e.what(), HasSubstr(c.complaint))
                                                                   << c.file;
                                                           }))
            << c.file;
    }
    const std::string atlas = DataPath("broken_atlas.json").string();
    // The atlas reader follows the same pattern: file first, then the region, then the field at
    // fault.
    EXPECT_TRUE(test::ThrowsWithMessage<engine::ContentException>(
        [&] { Atlas::LoadFile(atlas); }, HasSubstr(atlas + ": region 'a': \"page\" is missing")))
        << "broken atlas";
}

TEST(SkeletonData, UnknownAnimationNamesAreArgumentErrorsNamingThem) {
    auto data = LoadHero();
    auto stateData = std::make_shared<AnimationStateData>(data);
    AnimationState state(stateData);
    // Gives track 0 a known entry, so that a failed call which still changed the track would show.
    state.SetAnimation(0, "idle", true);
    // Pairs an unknown name with a call that uses it. SetMix appears twice because either of its
    // two names can be the unknown one.
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"Dance", [&] { state.SetAnimation(0, "Dance", true); }},
        {"Dive", [&] { state.AddAnimation(1, "Dive", false, 0); }},
        {"Fly", [&] { stateData->SetMix("idle", "Fly", 0.1f); }},
        {"Swim", [&] { stateData->SetMix("Swim", "idle", 0.1f); }},
    };
    for (const auto& [name, call] : calls) {
        EXPECT_TRUE(test::ThrowsWithMessage<engine::ArgumentException>(
            call, std::string("Animation not found: ") + name))
            << name;
    }
    // Nothing changed on the track.
    EXPECT_EQ(state.GetCurrent(0)->ToString(), "idle");
    // The failed calls neither replaced idle, nor queued anything behind it, nor left an entry on
    // the unused track 1.
    EXPECT_EQ(state.GetCurrent(0)->Next(), nullptr);
    EXPECT_EQ(state.GetCurrent(1), nullptr);
}
