/*
 * Simulates the store's review flow with operations whose outcome is fixed when they are created
 * and which count as done once the runtime reaches a given frame. A successful request hands out a
 * new id, and the launch takes that id back. Settings and the record of calls live in ReviewStore,
 * a service of the current runtime.
 */
#include "platform/review/ReviewManager.h"

#include <stdexcept>

#include "platform/SettingsFile.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"

namespace review {

namespace {
int64_t Frame() {
    engine::Runtime* rt = engine::Runtime::Current();
    // Without a runtime the frame is 0, so an operation due on a later frame reads as not done.
    return rt ? rt->FrameCount() : 0;
}

void ReadError(const platform::SettingsMembers& m, const char* member, ReviewErrorCode& out) {
    std::string name;
    if (!m.Read(member, name)) return;
    // Names are matched through ToString, so a new error code has to be added to this list as
    // well. An unknown name is reported and leaves the setting unchanged.
    for (ReviewErrorCode c : {ReviewErrorCode::NoError, ReviewErrorCode::PlayStoreNotFound,
                              ReviewErrorCode::ErrorRequestingFlow, ReviewErrorCode::ErrorLaunchingFlow})
        if (name == ToString(c)) {
            out = c;
            return;
        }
    m.Report(member, "has no value \"" + name + "\"");
}
}  // namespace

const char* ToString(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::PlayStoreNotFound:
            return "PlayStoreNotFound";
        case ReviewErrorCode::ErrorRequestingFlow:
            return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow:
            return "ErrorLaunchingFlow";
    }
    return "NoError";
}

bool PlayAsyncOperation::IsDone() const {
    // An operation made on frame 10 with 2 frames is done from frame 12 on; with 0 frames it is
    // done at once.
    return Frame() >= doneFrame_;
}

std::shared_ptr<PlayAsyncOperation> ReviewManager::RequestReviewFlow() {
    ReviewStore& store = ReviewStore::Current();
    ++store.requests;
    PlayReviewInfo info;
    // Ids start at 1 and are drawn only on success, so a failed request answers with id 0, which
    // LaunchReviewFlow refuses.
    if (store.settings.requestError == ReviewErrorCode::NoError) info.id = store.nextInfoId++;
    return std::make_shared<PlayAsyncOperation>(Frame() + store.settings.frames, store.settings.requestError,
                                                info);
}

std::shared_ptr<PlayAsyncOperation> ReviewManager::LaunchReviewFlow(const PlayReviewInfo& info) {
    ReviewStore& store = ReviewStore::Current();
    ReviewErrorCode error = store.settings.launchError;
    // An id of 0 overrides the configured launch error.
    if (info.id == 0) error = ReviewErrorCode::ErrorLaunchingFlow;  // no answer of a request
    // Recorded at the call, not when the operation ends, and only for a launch without error.
    if (error == ReviewErrorCode::NoError) store.launched.push_back(info.id);
    return std::make_shared<PlayAsyncOperation>(Frame() + store.settings.frames, error, info);
}

ReviewStore::ReviewStore() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("ReviewStore needs a running engine::Runtime");
    // Read once when the service is built; later edits of the file do not reach this store.
    settings = LoadSettings((rt->DataDir() / SETTINGS_FILE).string());
}

ReviewStore& ReviewStore::Current() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("ReviewStore needs a running engine::Runtime");
    return rt->GetService<ReviewStore>();
}

ReviewStore::Settings ReviewStore::LoadSettings(const std::string& path) {
    return platform::ReadSettingsFile(path, Settings{}, [](const platform::SettingsMembers& m, Settings& s) {
        m.Read("frames", s.frames);
        ReadError(m, "requestError", s.requestError);
        ReadError(m, "launchError", s.launchError);
    });
}

}  // namespace review
