/*
 * Pins down how a skeleton built from the hero data behaves: world transforms along the bone
 * chain, what skins and the setup pose put into the slots, the errors for unknown names, and
 * attachments cloned onto another atlas region. Each test loads the hero and builds its skeletons
 * on that data, which several skeletons can share. Edits show late: a bone change waits for the
 * next world update, and a changed skin entry or setup attachment name waits for the next setup
 * pose.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/engine/Errors.h"
#include "platform/skeleton/MeshAttachment.h"
#include "platform/skeleton/RegionAttachment.h"
#include "platform/skeleton/Skeleton.h"
#include "tests/platform/skeleton/SkeletonFixture.h"
#include "tests/support/Throws.h"

using namespace skeleton;
using skeleton_test::DataPath;
using skeleton_test::LoadHero;

namespace {
// Turns a slot's content into one comparable string: "-" for an empty slot, the path for a
// textured attachment, the plain name for others such as the marker's "anchor". The slot must
// exist, since the lookup result is used unchecked.
std::string Shown(Skeleton& s, const char* slot) {
    Attachment* a = s.FindSlot(slot)->GetAttachment();
    if (!a) return "-";
    auto* t = dynamic_cast<TexturedAttachment*>(a);
    return t ? t->Path() : a->Name();
}
}  // namespace

TEST(Skeleton, BoneWorldTransformFollowsTheParentChain) {
    // root -> hip (0, 2) -> torso (0, 1) turned 90 -> head (1, 0); torso -> arm (0.5, 0) turned -90,
    // scaled 2 on x -> hand (1, 0).
    struct Row {
        const char* bone;
        float x, y, rotation, scaleX, scaleY;
    };
    // World values worked out by hand. The arm sits 0.5 along the torso's x axis, which points up
    // after the 90 degree turn, so it lands at (0, 3.5) with rotation 90 - 90 = 0. Its x scale of
    // 2 stretches the hand's offset of 1 to 2, giving (2, 3.5).
    const Row upright[] = {
        {"root", 0, 0, 0, 1, 1},  {"hip", 0, 2, 0, 1, 1},    {"torso", 0, 3, 90, 1, 1},
        {"head", 0, 4, 90, 1, 1}, {"arm", 0, 3.5f, 0, 2, 1}, {"hand", 2, 3.5f, 0, 2, 1},
    };
    // The same skeleton placed at (10, -1) and mirrored on x.
    const Row mirrored[] = {
        {"root", 10, -1, 180, 1, 1},
        {"head", 10, 3, 90, 1, 1},
        {"hand", 8, 2.5f, 180, 2, 1},
    };
    Skeleton s(LoadHero());
    // No world update is called before these checks: a new skeleton must already have its world
    // transforms.
    for (const Row& r : upright) {
        Bone* b = s.FindBone(r.bone);
        ASSERT_NE(b, nullptr) << r.bone;
        EXPECT_NEAR(b->WorldX(), r.x, 1e-5) << r.bone;
        EXPECT_NEAR(b->WorldY(), r.y, 1e-5) << r.bone;
        EXPECT_NEAR(b->WorldRotationX(), r.rotation, 1e-4) << r.bone;
        EXPECT_NEAR(b->WorldScaleX(), r.scaleX, 1e-5) << r.bone;
        EXPECT_NEAR(b->WorldScaleY(), r.scaleY, 1e-5) << r.bone;
    }
    // Placing and mirroring maps a world point (x, y) to (10 - x, y - 1), so the head goes from
    // (0, 4) to (10, 3) and the hand from (2, 3.5) to (8, 2.5).
    s.SetPosition(10, -1);
    s.SetScale(-1, 1);
    s.UpdateWorldTransform();
    for (const Row& r : mirrored) {
        Bone* b = s.FindBone(r.bone);
        EXPECT_NEAR(b->WorldX(), r.x, 1e-5) << r.bone;
        EXPECT_NEAR(b->WorldY(), r.y, 1e-5) << r.bone;
        // A half turn may be reported as 180 or -180, so only its size is compared.
        EXPECT_NEAR(std::fabs(b->WorldRotationX()), r.rotation, 1e-4) << r.bone;
        EXPECT_NEAR(b->WorldScaleX(), r.scaleX, 1e-5) << r.bone;
    }

    // A local change moves the children only after the next world update, and round-trips.
    s.SetScale(1, 1);
    s.SetPosition(0, 0);
    s.FindBone("torso")->SetRotation(0);
    // Still the mirrored placement's value, although position, scale and the torso have all
    // changed since. After the update the unturned torso at (0, 3) puts the head 1 to its right,
    // at (1, 3).
    EXPECT_NEAR(s.FindBone("head")->WorldX(), 10, 1e-5);
    s.UpdateWorldTransform();
    Bone* head = s.FindBone("head");
    EXPECT_NEAR(head->WorldX(), 1, 1e-5);
    EXPECT_NEAR(head->WorldY(), 3, 1e-5);
    const engine::Vector2 p = s.FindBone("hand")->LocalToWorld({0.5f, 1});
    const engine::Vector2 back = s.FindBone("hand")->WorldToLocal(p);
    EXPECT_NEAR(back.x, 0.5f, 1e-5);
    EXPECT_NEAR(back.y, 1, 1e-5);
    EXPECT_EQ(s.FindBone("tail"), nullptr);
}

TEST(Skeleton, SkinsSwapAttachmentsByNameAndSetupPoseRestoresThem) {
    Skeleton s(LoadHero());
    EXPECT_EQ(s.GetSkin(), nullptr);
    EXPECT_EQ(Shown(s, "body"), "hero/outfit/default/body");
    EXPECT_EQ(Shown(s, "eyes"), "hero/eyes_open");
    EXPECT_EQ(Shown(s, "hand"), "-");
    EXPECT_EQ(Shown(s, "marker"), "anchor");

    // From no skin: slots take the new skin's setup attachments where it has them.
    s.SetSkin("red");
    EXPECT_EQ(s.GetSkin()->Name(), "red");
    EXPECT_EQ(Shown(s, "body"), "hero/outfit/red/body");
    EXPECT_EQ(Shown(s, "eyes"), "hero/eyes_open");  // default skin fallback
    // The setup pose leaves the hand empty, so the glove has to be put on by name; it is found in
    // the current skin.
    s.SetAttachment("hand", "glove");
    EXPECT_EQ(Shown(s, "hand"), "hero/outfit/red/glove");

    // From a skin: what showed the old skin's attachment of a name shows the new one's; the rest stays.
    s.SetSkin("blue");
    EXPECT_EQ(Shown(s, "body"), "hero/outfit/blue/body");
    // The slot keeps the red glove under the blue skin. Switching skins alone does not clear it;
    // the setup pose below does.
    EXPECT_EQ(Shown(s, "hand"), "hero/outfit/red/glove");
    s.SetSlotsToSetupPose();
    EXPECT_EQ(Shown(s, "hand"), "-");

    // No skin: nothing changes until the setup pose, which then shows the default skin.
    s.SetSkin(nullptr);
    EXPECT_EQ(Shown(s, "body"), "hero/outfit/blue/body");
    s.SetSlotsToSetupPose();
    EXPECT_EQ(Shown(s, "body"), "hero/outfit/default/body");
    // Pointer equality: the skeleton hands out the data's own skin object, not a copy.
    EXPECT_EQ(s.FindSkin("blue"), s.Data().FindSkin("blue"));
    EXPECT_EQ(s.FindSkin("green"), nullptr);

    // A changed setup attachment name reaches every skeleton of the data at its next setup pose.
    Skeleton other(s.DataShared());
    // The edit goes into the data both skeletons share, yet neither slot changes by itself: each
    // skeleton has to run its own setup pose first.
    s.Data().FindSlot("eyes")->SetAttachmentName("eyes_closed");
    EXPECT_EQ(Shown(other, "eyes"), "hero/eyes_open");
    other.SetToSetupPose();
    s.SetSlotsToSetupPose();
    EXPECT_EQ(Shown(other, "eyes"), "hero/eyes_closed");
    EXPECT_EQ(Shown(s, "eyes"), "hero/eyes_closed");

    // Bones go back to the setup pose too.
    s.FindBone("hip")->SetPosition(5, 5);
    s.SetToSetupPose();
    EXPECT_FLOAT_EQ(s.FindBone("hip")->X(), 0);
    EXPECT_FLOAT_EQ(s.FindBone("hip")->Y(), 2);
}

TEST(Skeleton, UnknownNamesAreArgumentErrors) {
    Skeleton s(LoadHero());
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* message;
    };
    // The last case uses a valid slot and a name that the red skin does have. It fails because no
    // skin is set here, so the red skin is not searched.
    const Case cases[] = {
        {"skin", [&] { s.SetSkin("green"); }, "Skin not found: green"},
        {"slot", [&] { s.SetAttachment("tail", "x"); }, "Slot not found: tail"},
        {"attachment without its skin", [&] { s.SetAttachment("hand", "glove"); },
         "Attachment not found: glove, for slot: hand"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(test::Throws<engine::ArgumentException>([&] { c.call(); },
                                                            [&](const engine::ArgumentException& e) {
                                                                EXPECT_EQ(std::string(e.what()), c.message)
                                                                    << c.what;
                                                            }))
            << c.what;
    }
    s.SetAttachment("eyes", "");
    EXPECT_EQ(s.FindSlot("eyes")->GetAttachment(), nullptr);
    // The failed SetSkin above must not have left a skin behind.
    EXPECT_EQ(s.GetSkin(), nullptr);
}

TEST(Skeleton, RemappedClonesDrawTheNewRegionAndKeepNameSizeAndPath) {
    auto data = LoadHero();
    Atlas skinAtlas = Atlas::LoadFile(DataPath("content/Resources/Skins/ZebraAtlas.json"));
    auto zebraBody = skinAtlas.FindRegion("zebra_body");
    ASSERT_NE(zebraBody, nullptr);
    // Regions are found by their whole name; the start of "zebra_body" is not enough.
    EXPECT_EQ(skinAtlas.FindRegion("zebra"), nullptr);

    Skin* def = data->DefaultSkin();
    const int bodySlot = data->FindSlotIndex("body"), headSlot = data->FindSlotIndex("head");
    auto source = std::dynamic_pointer_cast<RegionAttachment>(def->GetAttachmentShared(bodySlot, "body"));
    // With the default arguments the clone keeps the source's 2 by 3 size, whatever the size of
    // the new region.
    auto copy = source->GetRemappedClone(zebraBody);
    EXPECT_NE(copy.get(), source.get());
    EXPECT_EQ(copy->Type(), AttachmentType::Region);
    EXPECT_EQ(copy->Name(), "body");
    EXPECT_EQ(copy->Path(), "hero/outfit/default/body");
    EXPECT_EQ(copy->Region(), zebraBody);
    EXPECT_FLOAT_EQ(copy->Width(), 2);
    EXPECT_FLOAT_EQ(copy->Height(), 3);
    EXPECT_FLOAT_EQ(copy->Scale(), 0.01f);
    // Passing false gives up the source's size: the clone measures 2.56 by 3.84 instead of 2 by 3.
    auto regionSized = source->GetRemappedClone(zebraBody, false, 0.01f);
    EXPECT_FLOAT_EQ(regionSized->Width(), 2.56f);
    EXPECT_FLOAT_EQ(regionSized->Height(), 3.84f);
    EXPECT_EQ(source->Region(), nullptr);  // the source is untouched

    auto mesh = std::dynamic_pointer_cast<MeshAttachment>(def->GetAttachmentShared(headSlot, "head"));
    auto linked =
        std::dynamic_pointer_cast<MeshAttachment>(mesh->GetRemappedClone(skinAtlas.FindRegion("zebra_head")));
    ASSERT_NE(linked, nullptr);
    // The clone of a mesh is a linked mesh that points back to the original, whose four vertices
    // and height it reports.
    EXPECT_EQ(linked->ParentMesh(), mesh);
    EXPECT_EQ(linked->vertexCount, 4);
    EXPECT_FLOAT_EQ(linked->Height(), 1.5f);
    // A copy of a linked mesh links to the same parent.
    auto again = std::dynamic_pointer_cast<MeshAttachment>(linked->GetRemappedClone(zebraBody));
    // The parent is the original mesh and not the linked one in between, so repeated cloning never
    // builds a chain of parents.
    EXPECT_EQ(again->ParentMesh(), mesh);

    // Replacing the skin entry keeps its place; a skeleton shows it from its next setup pose.
    Skeleton s(data);
    const size_t before = def->GetAttachments().size();
    def->SetAttachment(bodySlot, "body", copy);
    EXPECT_EQ(def->GetAttachments().size(), before);
    EXPECT_EQ(def->GetAttachments()[0].attachment, copy);
    // The slot goes on pointing at the old attachment after its skin entry was replaced. The local
    // shared pointer keeps that object alive for the comparison.
    EXPECT_EQ(s.FindSlot("body")->GetAttachment(), source.get());
    s.SetSlotsToSetupPose();
    EXPECT_EQ(s.FindSlot("body")->GetAttachment(), copy.get());
    EXPECT_THROW(source->GetRemappedClone(nullptr), engine::ArgumentNullException);
}
