/*
 * Changes the outfit textures of one skeleton at run time. Awake settles the skeleton type, finds
 * the skeleton component and gives it private data; ApplySkin then dresses the skeleton at once,
 * or tries a single time on the next frame if it is not built yet. ApplySkinInternal walks the
 * attachments of that private data, filters them by body part and swaps in a remapped clone where
 * the set lists the attachment's texture path. The path text is the only link between skeleton,
 * part tables and sets, so all three must spell it alike.
 */
#include "game/CharacterSkins/SkinnableSkeleton.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "game/Utils/CoroutineUtils.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/skeleton/AtlasAsset.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/TexturedAttachment.h"

namespace game {

using Type = SkeletonAttachSet::SkeletonType;

namespace {
// A path missing from its table counts as lower body, so a new upper-body texture has to be added
// here or TOP will pass it over.
constexpr std::array<std::string_view, 6> ZUMBLEROO_TOP = {
    "zumbleroo/outfit/default/body_back", "zumbleroo/outfit/default/body_front",
    "zumbleroo/outfit/default/arm_l",     "zumbleroo/outfit/default/forearm_l",
    "zumbleroo/outfit/default/arm_r",     "zumbleroo/outfit/default/forearm_r",
};
constexpr std::array<std::string_view, 8> GLIMMERJAY_FRONT_TOP = {
    "jay/outfit/yellow/neck",     "jay/outfit/yellow/arm_l",     "jay/outfit/yellow/arm_r",
    "jay/outfit/yellow/body",     "jay/outfit/yellow/forearm_l", "jay/outfit/yellow/forearm_r",
    "jay/outfit/yellow/breast_l", "jay/outfit/yellow/breast_r",
};
// The back view counts the whole body panel, below the waist too, as upper body.
constexpr std::array<std::string_view, 8> GLIMMERJAY_BACK_TOP = {
    "jay_back/outfit/yellow/neck",
    "jay_back/outfit/yellow/arm_l",
    "jay_back/outfit/yellow/arm_r",
    "jay_back/outfit/yellow/forearm_l",
    "jay_back/outfit/yellow/forearm_r",
    "jay_back/outfit/yellow/breast",
    "jay_back/outfit/yellow/body_above_butt",
    "jay_back/outfit/yellow/body_below_butt",
};

// Compares whole paths, case included: "jay/outfit/yellow/arm" is not found although
// "jay/outfit/yellow/arm_l" is listed.
template <size_t N>
bool Contains(const std::array<std::string_view, N>& paths, const std::string& path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}
}  // namespace

void SkinnableSkeleton::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("wasInitiallySetup", wasInitiallySetup);
    f("skeletonType", skeletonType);
    f("ignoreSkinChange", ignoreSkinChange);
}

SkeletonAttachSet::SkeletonType SkinnableSkeleton::TryResolveCharacterType(const std::string& objectName) {
    auto has = [&](const char* word) { return objectName.find(word) != std::string::npos; };
    // The order of the tests decides. A name holding both words is a Zumbleroo, and so is a name
    // holding neither; "Jay_Back" gives GlimmerjayBack and "Jay_01" gives GlimmerjayFront.
    if (has("Zumbleroo") || has("zumbleroo")) return Type::Zumbleroo;
    if (!has("Jay") && !has("jay")) return Type::Zumbleroo;
    return has("Back") || has("back") ? Type::GlimmerjayBack : Type::GlimmerjayFront;
}

bool SkinnableSkeleton::CheckTopPart(SkeletonAttachSet::SkeletonType skelType,
                                     const std::string& regionPath) {
    switch (skelType) {
        case Type::Zumbleroo:
            return Contains(ZUMBLEROO_TOP, regionPath);
        case Type::GlimmerjayFront:
            return Contains(GLIMMERJAY_FRONT_TOP, regionPath);
        case Type::GlimmerjayBack:
            return Contains(GLIMMERJAY_BACK_TOP, regionPath);
    }
    throw engine::ArgumentOutOfRangeException("skelType");
}

void SkinnableSkeleton::Awake() {
    // Content authored without the editor's first validation: the object name tells the type.
    if (!wasInitiallySetup) {
        // Runs only while the flag is unset; a type stored together with the flag is kept whatever
        // the object is called.
        skeletonType = TryResolveCharacterType(gameObject()->name());
        wasInitiallySetup = true;
    }
    skelComp_ = gameObject()->GetComponent<skeleton::SkeletonComponent>();
    if (!skelComp_)
        throw engine::InvalidOperationException(
            "No compatible skeleton animation component found on the object \"" + gameObject()->name() +
            "\"");
    EnsureOwnSkeletonData();
}

void SkinnableSkeleton::EnsureOwnSkeletonData() {
    skeleton::SkeletonComponent* comp = skelComp_.Get();
    skeleton::SkeletonDataAsset* shared = comp ? comp->skeletonDataAsset.Get() : nullptr;
    // Returns when the component has no data or already uses this object's copy, so repeated calls
    // cost little. Data assigned to the component after Awake is caught by the next call from
    // ApplySkinInternal.
    if (!shared || shared == ownData_.get()) return;
    ownData_ = shared->CloneWithOwnData();
    comp->skeletonDataAsset = ownData_.get();
    // Forces a rebuild, since a skeleton built earlier would still read the shared data and
    // dressing it would show on other objects.
    comp->Initialize(true);
}

void SkinnableSkeleton::ApplySkin(SkeletonAttachSet* skeletonAttachSet, SkinPart skinPart) {
    if (ignoreSkinChange || !skeletonAttachSet) return;
    if (skelComp_ && skelComp_->GetSkeleton()) {
        ApplySkinInternal(*skeletonAttachSet, skinPart);
        return;
    }
    // The skeleton object and the set may each be destroyed before the next frame, so the callback
    // holds Refs and gives up when either is gone.
    engine::Ref<SkinnableSkeleton> self(this);
    engine::Ref<SkeletonAttachSet> set(skeletonAttachSet);
    CoroutineUtils::InvokeNextFrame(this, [self, set, skinPart] {
        if (!self || !set) return;
        if (!self->skelComp_ || !self->skelComp_->GetSkeleton()) {
            engine::Debug::LogWarning("Skeleton " + self->gameObject()->name() +
                                      " is still not built; skin " + set->name() + " is not applied.");
            return;
        }
        self->ApplySkinInternal(*set, skinPart);
    });
}

void SkinnableSkeleton::ApplySkinInternal(SkeletonAttachSet& set, SkinPart skinPart) {
    // Checked before anything changes, so a refused set leaves both the look and currentSkin_ as
    // they were.
    if (set.skeletonType != skeletonType)
        throw std::runtime_error(fmt::format(
            "Cannot apply skin due to character type mismatch. Skeleton type: {0}, "
            "skin type: {1}. Object name: {2}",
            game::ToString(skeletonType), game::ToString(set.skeletonType), gameObject()->name()));
    // Has to come before the skeleton is fetched, because it may rebuild it and a reference taken
    // earlier would then mean the old one.
    EnsureOwnSkeletonData();
    currentSkin_ = &set;
    skeleton::Skeleton& skel = *skelComp_->GetSkeleton();
    for (const auto& skin : skel.Data().Skins()) {
        // Held as a separate list because SetAttachment below changes the very skin being walked.
        const std::vector<skeleton::Skin::SkinEntry> entries = skin->GetAttachments();
        for (const auto& entry : entries) {
            if (!entry.attachment->HasTextureRegion()) continue;
            auto* textured = dynamic_cast<skeleton::TexturedAttachment*>(entry.attachment.get());
            if (!textured) continue;
            const std::string& path = textured->Path();
            // One bool serves both halves. For BOTTOM, an arm path gives true against false and is
            // skipped, while a path outside the table gives false against false and goes on. BOTH
            // never consults the tables.
            if (skinPart != SkinPart::BOTH && CheckTopPart(skeletonType, path) != (skinPart == SkinPart::TOP))
                continue;
            // The first entry that lists the path wins. A path no entry lists keeps its present
            // attachment, which may come from a skin applied before.
            auto match = std::find_if(set.attachList.begin(), set.attachList.end(), [&](const auto& e) {
                return std::find(e.texturePaths.begin(), e.texturePaths.end(), path) != e.texturePaths.end();
            });
            if (match == set.attachList.end()) continue;
            auto region = set.atlas ? set.atlas->FindRegion(match->regionName) : nullptr;
            // A set without an atlas ends here too. Only this attachment is given up; the rest of
            // the skin is still applied.
            if (!region) {
                engine::Debug::LogError("Attach set " + set.name() + ": region \"" + match->regionName +
                                        "\" is not in its atlas");
                continue;
            }
            // The clone goes in under the same slot and name, so whatever looks the attachment up
            // by those finds the new texture.
            skin->SetAttachment(
                entry.slotIndex, entry.name,
                textured->GetRemappedClone(region, true, skeleton::TexturedAttachment::DEFAULT_REMAP_SCALE));
        }
    }
    // The slots still hold the attachments they had before the swap; going back to the setup pose
    // makes them look up the new ones.
    skel.SetSlotsToSetupPose();
}

std::string ToString(SkinnableSkeleton::SkinPart part) {
    switch (part) {
        case SkinnableSkeleton::SkinPart::TOP:
            return "TOP";
        case SkinnableSkeleton::SkinPart::BOTTOM:
            return "BOTTOM";
        case SkinnableSkeleton::SkinPart::BOTH:
            return "BOTH";
    }
    return std::to_string(static_cast<int>(part));
}

}  // namespace game
