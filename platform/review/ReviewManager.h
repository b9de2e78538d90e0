#pragma once
// The store's in-app review flow: request the flow, then launch it with the answer. Each step is
// an operation that ends some frames later; the settings file "review.json" in the data folder
// (or a test, through ReviewStore) sets how many frames and whether the request fails.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace review {

enum class ReviewErrorCode {
    NoError = 0,
    PlayStoreNotFound = 1,
    ErrorRequestingFlow = 2,
    ErrorLaunchingFlow = 3
};
const char* ToString(ReviewErrorCode code);

struct PlayReviewInfo {
    int64_t id = 0;
};

// One step of the flow; IsDone turns true on the frame it ends (main thread).
class PlayAsyncOperation {
public:
    PlayAsyncOperation(int64_t doneFrame, ReviewErrorCode error, PlayReviewInfo result)
        : doneFrame_(doneFrame), error_(error), result_(result) {}
    bool IsDone() const;
    ReviewErrorCode Error() const { return error_; }
    const PlayReviewInfo& GetResult() const { return result_; }

private:
    int64_t doneFrame_;
    ReviewErrorCode error_;
    PlayReviewInfo result_;
};

class ReviewManager {
public:
    std::shared_ptr<PlayAsyncOperation> RequestReviewFlow();
    std::shared_ptr<PlayAsyncOperation> LaunchReviewFlow(const PlayReviewInfo& info);
};

// The simulated store of one runtime: its settings and what it was asked.
class ReviewStore {
public:
    static constexpr const char* SETTINGS_FILE = "review.json";
    struct Settings {
        int frames = 1;  // frames each step takes
        ReviewErrorCode requestError = ReviewErrorCode::NoError;
        ReviewErrorCode launchError = ReviewErrorCode::NoError;
    };

    ReviewStore();
    static ReviewStore& Current();
    static Settings LoadSettings(const std::string& path);

    Settings settings;
    int requests = 0;
    std::vector<int64_t> launched;  // review info ids whose review sheet was launched
    int64_t nextInfoId = 1;
};

}  // namespace review
