#pragma once
// Writes every clip's start and end on the timeline into its template (timeStart, timeEnd), for
// mixers that schedule work up to a clip's end.
#include <span>

#include "platform/timeline/TimelineClip.h"

namespace game {

class ClipSpanWriter {
public:
    template <typename TAsset>
    static void Write(std::span<timeline::TimelineClip* const> clips) {
        for (timeline::TimelineClip* clip : clips) {
            auto* asset = clip ? clip->GetAsset<TAsset>() : nullptr;
            if (!asset) continue;
            asset->templateData.timeStart = clip->start;
            asset->templateData.timeEnd = clip->end();
        }
    }
};

}  // namespace game
