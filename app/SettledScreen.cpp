/*
 * Times how long the same shape keeps being fed, restarting at each change.
 */
#include "app/SettledScreen.h"

namespace app {

bool SettledScreen::Holds(const std::string& shape, double now) {
    if (!seen_ || shape != shape_) {
        shape_ = shape;
        since_ = now;
        seen_ = true;
    }
    return now - since_ >= settleSeconds_;
}

}  // namespace app
