#pragma once
// A clip asset holding one behaviour as its template: each graph build gives every clip a fresh
// copy, so run-time state never leaks between clips or graphs. Content: {"type": "...",
// "template": {<the behaviour's fields>}}. TBehaviour derives from PlayableBehaviour, is copyable
// and names its fields with Serialize(engine::Fields&).
//
//     class StageStateAsset : public timeline::TemplateAsset<StageStateBehavior> {};
#include <memory>
#include <string>

#include "platform/engine/Fields.h"
#include "platform/timeline/PlayableAsset.h"

namespace timeline {

// Reads or writes a record held by value under `name` (records with virtual members cannot go
// through the plain field call).
template <typename R>
void SerializeRecord(engine::Fields& f, const char* name, R& record) {
    if (f.IsReading()) {
        const nlohmann::json* j = f.Find(name);
        if (!j) return;
        if (!j->is_object()) f.Fail(std::string("\"") + name + "\" must be an object");
        engine::Fields::ReadRecord(f, *j, record);
    } else {
        f.node()[name] = engine::Fields::WriteRecord(f, record);
    }
}

template <typename TBehaviour>
class TemplateAsset : public PlayableAsset {
public:
    TBehaviour templateData;  // "template"

    void Serialize(engine::Fields& f) override {
        PlayableAsset::Serialize(f);
        SerializeRecord(f, "template", templateData);
    }
    std::unique_ptr<PlayableBehaviour> CreatePlayable(PlayableGraph&, engine::GameObject*) override {
        return std::make_unique<TBehaviour>(templateData);
    }
};

}  // namespace timeline
