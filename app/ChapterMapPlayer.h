#pragma once
// The scripted player's hands on the chapter map: it reads the pins and buttons the text front end
// shows, goes once to a neighbouring chapter (by its indicator, or scrolling until one unfolds),
// then starts a level from the pin of the highest level it may play.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/UiTextRenderer.h"

namespace app {

class ChapterMapPlayer {
public:
    static constexpr int POINTER_ID = 0;
    static constexpr int CHAPTER_MOVES = 1;  // neighbouring chapters visited before a level starts
    static constexpr float SCROLL_DISTANCE = 900.f;

    // One pin as the screen shows it.
    struct Pin {
        int number = 0;  // the tappable's number
        int level = 0;   // the number written on it
        bool locked = false;
        bool current = false;
    };

    explicit ChapterMapPlayer(engine::Runtime& rt);

    static bool Recognizes(const std::string& screen);
    static std::vector<Pin> ReadPins(const std::string& screen);

    // Every frame: feeds a scroll gesture one pointer event at a time.
    void Tick();
    // At a settled look at the screen; true while the chapter map holds it.
    bool Act(const std::string& screen, const std::vector<ui::UiTextRenderer::Tappable>& taps,
             const ui::UiTextRenderer& renderer);
    int ChapterMoves() const { return moves_; }
    std::optional<int> StartedLevel() const { return startedLevel_; }

private:
    void Scroll();

    engine::Runtime& rt_;
    std::vector<engine::PointerEvent> pending_;
    int moves_ = 0;
    int scrolls_ = 0;
    std::optional<int> startedLevel_;
};

}  // namespace app
