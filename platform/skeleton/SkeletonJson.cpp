/*
 * Turns a parsed skeleton document into SkeletonData, and its mix settings into existing state
 * data. Reader walks the sections in dependency order, so bones, slots and events can be looked up
 * by name when later sections refer to them; mesh parents are instead collected and joined once
 * the skins are complete. Text describing the current place is passed down the calls and ends up
 * in the error when something is malformed. Mixes are read by a separate call, because they go
 * into state data built over the finished skeleton data.
 */
#include "platform/skeleton/SkeletonJson.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Errors.h"
#include "platform/skeleton/AnimationStateData.h"
#include "platform/skeleton/JsonReader.h"
#include "platform/skeleton/MeshAttachment.h"
#include "platform/skeleton/PointAttachment.h"
#include "platform/skeleton/RegionAttachment.h"

namespace skeleton {

namespace {

// A mesh whose parent is still to be found. The parent may come later in the same slot or in a
// later skin, so its names are kept here until ReadSkins has filled the skins. The shared pointer
// refers to the same mesh object the skin stores, so a parent set later is seen there too.
struct PendingLink {
    std::shared_ptr<MeshAttachment> mesh;
    std::string where;
    std::string parentSkin;
    int slotIndex;
    std::string parentName;
};

// Holds the state of one read: the checked JSON access, the optional atlas and the data being
// built. Methods that find bad input call r_.Fail and count on it not returning, for example by
// using a pointer just tested for null.
class Reader {
public:
    Reader(const std::string& file, const Atlas* atlas) : r_(file), atlas_(atlas) {}

    // The order matters: slots look up bones, skins look up slots, and animations look up bones,
    // slots and events. If events were read after animations, an animation that raises one would
    // fail with an unknown event.
    std::shared_ptr<SkeletonData> Read(const nlohmann::json& doc) {
        r_.Object(doc, "the skeleton");
        data_ = std::make_shared<SkeletonData>();
        data_->SetName(r_.String(doc, "name", {}, "the skeleton"));
        ReadBones(doc);
        ReadSlots(doc);
        ReadSkins(doc);
        ReadEvents(doc);
        ReadAnimations(doc);
        return data_;
    }

private:
    // Building errors of SkeletonData (duplicates, orphans) become content errors.
    template <typename F>
    decltype(auto) Build(const std::string& where, F&& f) {
        // decltype(auto) passes on a reference returned by f, so callers fill the object stored in
        // data_ and not a copy. The lambdas passed in spell out their reference return type for
        // the same reason, as a lambda without one would return by value.
        try {
            return f();
        } catch (const engine::ArgumentException& e) {
            r_.Fail(fmt::format("{}: {}", where, e.what()));
        }
    }

    // Bones are a required section; a missing list and an empty one fail alike. A parent is looked
    // up among the bones added so far, so with "hip" listed after its child "leg", the child fails
    // with an unknown parent.
    void ReadBones(const nlohmann::json& doc) {
        const nlohmann::json* bones = r_.OptionalArray(doc, "bones", "the skeleton");
        if (!bones || bones->empty()) r_.Fail("the skeleton has no \"bones\"");
        for (size_t i = 0; i < bones->size(); ++i) {
            const auto& node = r_.Object((*bones)[i], fmt::format("bone #{}", i));
            const std::string name = r_.RequiredString(node, "name", fmt::format("bone #{}", i));
            const std::string where = fmt::format("bone '{}'", name);
            BoneData* parent = nullptr;
            const std::string parentName = r_.NullableString(node, "parent", where);
            if (!parentName.empty()) {
                parent = data_->FindBone(parentName);
                if (!parent)
                    r_.Fail(
                        fmt::format("{} has unknown parent '{}' (parents come first)", where, parentName));
            }
            BoneData& b = Build(where, [&]() -> BoneData& { return data_->AddBone(name, parent); });
            b.x = r_.Float(node, "x", 0, where);
            b.y = r_.Float(node, "y", 0, where);
            b.rotation = r_.Float(node, "rotation", 0, where);
            b.scaleX = r_.Float(node, "scaleX", 1, where);
            b.scaleY = r_.Float(node, "scaleY", 1, where);
            b.length = r_.Float(node, "length", 0, where);
        }
    }

    // Slots are optional, but each must name an existing bone. The setup attachment is stored by
    // name and not checked here, because the skins that hold attachments are read later.
    void ReadSlots(const nlohmann::json& doc) {
        const nlohmann::json* slots = r_.OptionalArray(doc, "slots", "the skeleton");
        if (!slots) return;
        for (size_t i = 0; i < slots->size(); ++i) {
            const auto& node = r_.Object((*slots)[i], fmt::format("slot #{}", i));
            const std::string name = r_.RequiredString(node, "name", fmt::format("slot #{}", i));
            const std::string where = fmt::format("slot '{}'", name);
            const std::string boneName = r_.RequiredString(node, "bone", where);
            BoneData* bone = data_->FindBone(boneName);
            if (!bone) r_.Fail(fmt::format("{} has unknown bone '{}'", where, boneName));
            const std::string attachment = r_.NullableString(node, "attachment", where);
            Build(where, [&]() -> SlotData& { return data_->AddSlot(name, *bone, attachment); });
        }
    }

    void ReadSkins(const nlohmann::json& doc) {
        const nlohmann::json* skins = r_.OptionalArray(doc, "skins", "the skeleton");
        if (!skins) return;
        std::vector<PendingLink> links;
        for (size_t i = 0; i < skins->size(); ++i) {
            const auto& node = r_.Object((*skins)[i], fmt::format("skin #{}", i));
            const std::string name = r_.RequiredString(node, "name", fmt::format("skin #{}", i));
            const std::string where = fmt::format("skin '{}'", name);
            Skin& skin = Build(where, [&]() -> Skin& { return data_->AddSkin(name); });
            const nlohmann::json* bySlot = r_.OptionalObject(node, "attachments", where);
            if (!bySlot) continue;
            // The loop below goes through the skeleton's slots, not the document's keys, so a
            // misspelt slot name would be passed over without an error if it were not caught here.
            for (auto it = bySlot->begin(); it != bySlot->end(); ++it)
                if (!data_->FindSlot(it.key()))
                    r_.Fail(fmt::format("{} has unknown slot '{}'", where, it.key()));
            // Entries in slot order, so a skin lists its attachments as the skeleton stacks them.
            for (const auto& slot : data_->Slots()) {
                auto it = bySlot->find(slot->Name());
                if (it == bySlot->end()) continue;
                const std::string slotWhere = fmt::format("{}, slot '{}'", where, slot->Name());
                const auto& attachments = r_.Object(*it, slotWhere);
                // Within a slot the order is that of the JSON object, which nlohmann::json sorts
                // by key by default: "arm" is added before "hand" whatever their order in the
                // document.
                for (auto a = attachments.begin(); a != attachments.end(); ++a) {
                    const std::string aWhere = fmt::format("{}, attachment '{}'", slotWhere, a.key());
                    skin.SetAttachment(slot->Index(), a.key(),
                                       ReadAttachment(r_.Object(a.value(), aWhere), a.key(), aWhere, name,
                                                      slot->Index(), links));
                }
            }
        }
        // Runs after the loop over the skins, so a skin listed first can link to a mesh in one
        // listed last.
        for (auto& link : links) {
            Skin* parentSkin = data_->FindSkin(link.parentSkin);
            if (!parentSkin) r_.Fail(fmt::format("{}: unknown skin '{}'", link.where, link.parentSkin));
            // The cast gives null for a missing entry and for an attachment that is not a mesh, so
            // both end in the same error.
            auto parent = std::dynamic_pointer_cast<MeshAttachment>(
                parentSkin->GetAttachmentShared(link.slotIndex, link.parentName));
            if (!parent) r_.Fail(fmt::format("{}: parent mesh '{}' not found", link.where, link.parentName));
            link.mesh->SetParentMesh(parent);
        }
    }

    std::shared_ptr<Attachment> ReadAttachment(const nlohmann::json& node, const std::string& name,
                                               const std::string& where, const std::string& skinName,
                                               int slotIndex, std::vector<PendingLink>& links) {
        // Points return early and skip path, size and atlas region. Regions and meshes fill their
        // own fields, then share the steps for size, scale and atlas region. A linked mesh is also
        // queued in links, and ReadSkins sets its parent later.
        const std::string type = r_.String(node, "type", "region", where);
        if (type == "point") {
            auto p = std::make_shared<PointAttachment>(name);
            p->x = r_.Float(node, "x", 0, where);
            p->y = r_.Float(node, "y", 0, where);
            p->rotation = r_.Float(node, "rotation", 0, where);
            return p;
        }
        std::shared_ptr<TexturedAttachment> textured;
        const std::string path = r_.String(node, "path", name, where);
        if (type == "region") {
            auto region = std::make_shared<RegionAttachment>(name, path);
            region->x = r_.Float(node, "x", 0, where);
            region->y = r_.Float(node, "y", 0, where);
            region->rotation = r_.Float(node, "rotation", 0, where);
            textured = region;
        } else if (type == "mesh") {
            auto mesh = std::make_shared<MeshAttachment>(name, path);
            mesh->vertexCount = r_.Int(node, "vertexCount", 0, where);
            const std::string parent = r_.NullableString(node, "parent", where);
            // In skin 'red', a mesh with parent "body" and no "skin" is queued to look for "body"
            // in 'red'; with "skin": "base" it looks in 'base'. The slot is its own either way.
            if (!parent.empty())
                links.push_back({mesh, where, r_.String(node, "skin", skinName, where), slotIndex, parent});
            textured = mesh;
        } else {
            r_.Fail(fmt::format("{} has unknown type '{}'", where, type));
        }
        const float width = r_.Float(node, "width", 0, where), height = r_.Float(node, "height", 0, where);
        if (width < 0 || height < 0) r_.Fail(fmt::format("{} has a negative size", where));
        textured->SetSize(width, height);
        textured->SetScale(r_.Float(node, "scale", 1, where));
        // Without an atlas no region is set and the path is not checked, so a document can be read
        // with no textures at hand.
        if (atlas_) {
            auto region = atlas_->FindRegion(path);
            if (!region) r_.Fail(fmt::format("{}: the atlas has no region '{}'", where, path));
            textured->SetRegion(std::move(region));
        }
        return textured;
    }

    void ReadEvents(const nlohmann::json& doc) {
        const nlohmann::json* events = r_.OptionalArray(doc, "events", "the skeleton");
        if (!events) return;
        for (size_t i = 0; i < events->size(); ++i) {
            const auto& node = r_.Object((*events)[i], fmt::format("event #{}", i));
            const std::string name = r_.RequiredString(node, "name", fmt::format("event #{}", i));
            const std::string where = fmt::format("event '{}'", name);
            EventData& e = Build(where, [&]() -> EventData& { return data_->AddEvent(name); });
            e.intValue = r_.Int(node, "int", 0, where);
            e.floatValue = r_.Float(node, "float", 0, where);
            e.stringValue = r_.String(node, "string", {}, where);
        }
    }

    // Key time: a number of at least 0 and not before the previous key.
    float KeyTime(const nlohmann::json& key, float previous, const std::string& where) {
        // A missing time counts as 0. The finite test is needed because NaN compares false with
        // both bounds and positive infinity passes them. Equal times are allowed: after a key at
        // 0.5, another at 0.5 passes and one at 0.4 fails.
        const float t = r_.Float(key, "time", 0, where);
        if (!std::isfinite(t) || t < 0) r_.Fail(fmt::format("{} has a negative time", where));
        if (t < previous) r_.Fail(fmt::format("{} is earlier than the key before it", where));
        return t;
    }

    // Adds each animation with a duration of 0 and sets the real one at the end, since the default
    // is the time of the last key, known only after the three readers have run.
    void ReadAnimations(const nlohmann::json& doc) {
        const nlohmann::json* animations = r_.OptionalObject(doc, "animations", "the skeleton");
        if (!animations) return;
        for (auto it = animations->begin(); it != animations->end(); ++it) {
            const std::string where = fmt::format("animation '{}'", it.key());
            const auto& node = r_.Object(it.value(), where);
            Animation& anim = Build(where, [&]() -> Animation& { return data_->AddAnimation(it.key(), 0); });
            // Latest key time, passed by reference through the three readers. With bone keys up to
            // 0.8, slot keys up to 1.2 and an event at 1.0 it ends at 1.2, which becomes the
            // duration if the document gives none.
            float last = 0;
            ReadBoneTimelines(node, anim, where, last);
            ReadSlotTimelines(node, anim, where, last);
            ReadAnimationEvents(node, anim, where, last);
            const float duration = r_.Float(node, "duration", last, where);
            if (!std::isfinite(duration) || duration < 0)
                r_.Fail(fmt::format("{} has a negative duration", where));
            anim.SetDuration(duration);
        }
    }

    void ReadBoneTimelines(const nlohmann::json& node, Animation& anim, const std::string& where,
                           float& last) {
        const nlohmann::json* bones = r_.OptionalObject(node, "bones", where);
        if (!bones) return;
        for (auto b = bones->begin(); b != bones->end(); ++b) {
            const int boneIndex = data_->FindBoneIndex(b.key());
            if (boneIndex < 0) r_.Fail(fmt::format("{} keys unknown bone '{}'", where, b.key()));
            const std::string boneWhere = fmt::format("{}, bone '{}'", where, b.key());
            const auto& timelines = r_.Object(b.value(), boneWhere);
            for (auto t = timelines.begin(); t != timelines.end(); ++t) {
                Animation::BoneTimeline tl;
                tl.boneIndex = boneIndex;
                if (t.key() == "rotate")
                    tl.property = BoneProperty::Rotate;
                else if (t.key() == "translate")
                    tl.property = BoneProperty::Translate;
                else if (t.key() == "scale")
                    tl.property = BoneProperty::Scale;
                else
                    r_.Fail(fmt::format("{} has unknown timeline '{}'", boneWhere, t.key()));
                // An explicit check, because size() of a JSON null is 0, which would pass as an
                // empty timeline, and indexing a number or string would throw the JSON library's
                // own exception, not a content error naming the file.
                if (!t.value().is_array())
                    r_.Fail(fmt::format("{}: \"{}\" must be an array", boneWhere, t.key()));
                // A scale key that leaves out an axis means 1 on it, as 0 would collapse the bone;
                // an omitted offset is 0.
                const float defaultValue = tl.property == BoneProperty::Scale ? 1.f : 0.f;
                float previous = 0;
                for (size_t k = 0; k < t.value().size(); ++k) {
                    const std::string keyWhere = fmt::format("{}, {} key #{}", boneWhere, t.key(), k);
                    const auto& key = r_.Object(t.value()[k], keyWhere);
                    Animation::BoneKey bk;
                    bk.time = previous = KeyTime(key, previous, keyWhere);
                    if (tl.property == BoneProperty::Rotate) {
                        bk.a = r_.Float(key, "angle", 0, keyWhere);
                    } else {
                        bk.a = r_.Float(key, "x", defaultValue, keyWhere);
                        bk.b = r_.Float(key, "y", defaultValue, keyWhere);
                    }
                    const std::string curve = r_.String(key, "curve", "linear", keyWhere);
                    if (curve != "linear" && curve != "stepped")
                        r_.Fail(fmt::format("{} has unknown curve '{}'", keyWhere, curve));
                    bk.stepped = curve == "stepped";
                    tl.keys.push_back(bk);
                    last = std::max(last, bk.time);
                }
                anim.BoneTimelines().push_back(std::move(tl));
            }
        }
    }

    // Follows the pattern of ReadBoneTimelines, but "attachment" is the one timeline a slot
    // accepts. The names in the keys are not looked up in the skins here.
    void ReadSlotTimelines(const nlohmann::json& node, Animation& anim, const std::string& where,
                           float& last) {
        const nlohmann::json* slots = r_.OptionalObject(node, "slots", where);
        if (!slots) return;
        for (auto s = slots->begin(); s != slots->end(); ++s) {
            const int slotIndex = data_->FindSlotIndex(s.key());
            if (slotIndex < 0) r_.Fail(fmt::format("{} keys unknown slot '{}'", where, s.key()));
            const std::string slotWhere = fmt::format("{}, slot '{}'", where, s.key());
            const auto& timelines = r_.Object(s.value(), slotWhere);
            for (auto t = timelines.begin(); t != timelines.end(); ++t) {
                if (t.key() != "attachment")
                    r_.Fail(fmt::format("{} has unknown timeline '{}'", slotWhere, t.key()));
                if (!t.value().is_array())
                    r_.Fail(fmt::format("{}: \"attachment\" must be an array", slotWhere));
                Animation::AttachmentTimeline tl;
                tl.slotIndex = slotIndex;
                float previous = 0;
                for (size_t k = 0; k < t.value().size(); ++k) {
                    const std::string keyWhere = fmt::format("{}, attachment key #{}", slotWhere, k);
                    const auto& key = r_.Object(t.value()[k], keyWhere);
                    Animation::AttachmentKey ak;
                    ak.time = previous = KeyTime(key, previous, keyWhere);
                    ak.name = r_.NullableString(key, "name", keyWhere);
                    tl.keys.push_back(std::move(ak));
                    // Reads previous, which holds the same time, because ak has just been moved
                    // from.
                    last = std::max(last, previous);
                }
                anim.AttachmentTimelines().push_back(std::move(tl));
            }
        }
    }

    void ReadAnimationEvents(const nlohmann::json& node, Animation& anim, const std::string& where,
                             float& last) {
        const nlohmann::json* events = r_.OptionalArray(node, "events", where);
        if (!events) return;
        float previous = 0;
        for (size_t k = 0; k < events->size(); ++k) {
            const std::string keyWhere = fmt::format("{}, event key #{}", where, k);
            const auto& key = r_.Object((*events)[k], keyWhere);
            const float time = previous = KeyTime(key, previous, keyWhere);
            const std::string name = r_.RequiredString(key, "name", keyWhere);
            const EventData* data = data_->FindEvent(name);
            if (!data) r_.Fail(fmt::format("{} raises unknown event '{}'", keyWhere, name));
            Event e(time, *data);
            // Values the key leaves out come from the event's definition: with "int": 3 defined
            // there, a key without "int" carries 3 and a key with "int": 5 carries 5.
            e.intValue = r_.Int(key, "int", data->intValue, keyWhere);
            e.floatValue = r_.Float(key, "float", data->floatValue, keyWhere);
            e.stringValue = r_.String(key, "string", data->stringValue, keyWhere);
            anim.AddEvent(std::move(e));
            last = std::max(last, time);
        }
    }

    JsonReader r_;
    const Atlas* atlas_;
    std::shared_ptr<SkeletonData> data_;
};

}  // namespace

std::shared_ptr<SkeletonData> SkeletonJson::ReadSkeletonData(const nlohmann::json& doc,
                                                             const std::string& file, const Atlas* atlas) {
    return Reader(file, atlas).Read(doc);
}

std::shared_ptr<SkeletonData> SkeletonJson::ReadFile(const std::filesystem::path& file, const Atlas* atlas) {
    JsonReader r(file.string());
    return ReadSkeletonData(r.ParseFile(), file.string(), atlas);
}

// Changes the state data as it reads, so a failure leaves earlier settings in place. In
// SkeletonDataAsset::FromJson the half-built asset is destroyed when the exception passes through.
void SkeletonJson::ReadMixes(const nlohmann::json& doc, const std::string& file, AnimationStateData& into) {
    JsonReader r(file);
    // The current value is the fallback, so a document without "defaultMix" leaves it as it was.
    into.SetDefaultMix(r.Float(doc, "defaultMix", into.DefaultMix(), "the skeleton"));
    if (into.DefaultMix() < 0) r.Fail("the skeleton has a negative \"defaultMix\"");
    const nlohmann::json* mixes = r.OptionalArray(doc, "mixes", "the skeleton");
    if (!mixes) return;
    for (size_t i = 0; i < mixes->size(); ++i) {
        const std::string where = fmt::format("mix #{}", i);
        const auto& node = r.Object((*mixes)[i], where);
        const std::string from = r.RequiredString(node, "from", where);
        const std::string to = r.RequiredString(node, "to", where);
        const float duration = r.Float(node, "duration", 0, where);
        if (duration < 0) r.Fail(fmt::format("{} has a negative duration", where));
        // Does for SetMix what Build does inside Reader: an argument error becomes a content error
        // that names the mix, such as mix #2.
        try {
            into.SetMix(from, to, duration);
        } catch (const engine::ArgumentException& e) {
            r.Fail(fmt::format("{}: {}", where, e.what()));
        }
    }
}

}  // namespace skeleton
