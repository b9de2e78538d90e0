#pragma once
// One text variant of a local notification.
#include <string>

namespace engine {
class Fields;
}

namespace game {

class NotificationData {
public:
    void Serialize(engine::Fields& f);

    std::string header;  // the notification title
    std::string text;    // the notification body
};

}  // namespace game
