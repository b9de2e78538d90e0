#pragma once
// A text label. Nothing is typeset; the preferred size is an estimate from the font size
// (a character is half the font size wide, a line 1.2 font sizes high).
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UIBehaviour.h"

namespace ui {

class Text : public Graphic {
public:
    uint32_t UiKinds() const override { return KIND_GRAPHIC | KIND_TEXT; }
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;

    // The text without rich-text tags (<b>, <color=...>, ...), as a player would read it.
    std::string PlainText() const;
    float PreferredWidth() const;
    float PreferredHeight() const;

    void Serialize(engine::Fields& f) override;
    bool PollLayoutChange() override;

    // Removes <tag> and </tag> markup of the usual rich-text kinds.
    static std::string StripRichText(const std::string& s);

private:
    // The inputs of the preferred size as the last poll saw them.
    std::string laidText_;
    int laidFontSize_ = -1;
    bool laidRichText_ = true;
};

}  // namespace ui
