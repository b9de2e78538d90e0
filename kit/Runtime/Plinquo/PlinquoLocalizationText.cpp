/*
 * Looks up one key when the object starts, changes its letter case if asked, and writes it to the
 * label on the same object. An unknown key gives an empty text, which still overwrites what the
 * label showed before.
 */
#include "kit/Runtime/Plinquo/PlinquoLocalizationText.h"

#include "kit/Runtime/Plinquo/PlinquoLocalization.h"
#include "kit/Runtime/Plinquo/TextCaseMapping.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace kit {

void PlinquoLocalizationText::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("key", key)("textTransformation", textTransformation);
}

void PlinquoLocalizationText::Start() {
    // No placeholder values are passed, so a "{1}" in the text is shown as it stands.
    std::string text = PlinquoLocalization::GetLocalizedText(key);
    if (textTransformation == TextTransformation::ToUpper) text = TextCaseMapping::ToUpper(text);
    if (textTransformation == TextTransformation::ToLower) text = TextCaseMapping::ToLower(text);
    // Our toolkit has one label kind, which also takes rich text.
    if (auto* label = gameObject()->GetComponent<ui::Text>()) {
        label->text = text;
        return;
    }
    engine::Debug::LogError("No Text component attached!!");
}

}  // namespace kit
