#pragma once
// One of the game's own analytics events: a name and typed parameters in order. Its handler
// turns it into a Firebase event through the kit's event builder and, for events that target it,
// into a platform-client event whose text is a JSON object of the parameters.
#include <cstdint>
#include <string>
#include <typeindex>
#include <vector>

#include "kit/Runtime/Services/Analytics/IAnalyticsEvent.h"
#include "kit/Runtime/Services/Analytics/IAnalyticsEventHandler.h"
#include "kit/Runtime/Services/Analytics/IFirebaseEventHandler.h"
#include "kit/Runtime/Services/Analytics/IPlinquoEventHandler.h"

namespace game {

class CustomAnalyticEvent : public kit::IAnalyticsEvent {
public:
    class EventParam {
    public:
        enum class Type { Long = 0, Double = 1, String = 2, Bool = 3 };

        EventParam(std::string name, int64_t value);
        EventParam(std::string name, int value) : EventParam(std::move(name), static_cast<int64_t>(value)) {}
        EventParam(std::string name, double value);
        EventParam(std::string name, std::string value);
        EventParam(std::string name, const char* value) : EventParam(std::move(name), std::string(value)) {}
        EventParam(std::string name, bool value);

        // "name: value"; an unknown type raises an argument-out-of-range error on "type".
        std::string ToString() const;

        std::string name;
        Type type = Type::Long;
        int64_t valueLong = 0;
        double valueDouble = 0;
        std::string valueString;
        bool valueBool = false;
    };

    class EventHandler : public kit::IAnalyticsEventHandler,
                         public kit::IFirebaseEventHandler<CustomAnalyticEvent>,
                         public kit::IPlinquoEventHandler<CustomAnalyticEvent> {
    public:
        std::type_index EventType() const override { return typeid(CustomAnalyticEvent); }
        void TrackFirebaseEvent(const CustomAnalyticEvent& e, const kit::AnalyticsGameContext& gameContext,
                                kit::IAnalyticsEvent::IExtender* extender) override;
        void TrackPlinquoEvent(const CustomAnalyticEvent& e,
                               const kit::AnalyticsGameContext& gameContext) override;

        // The platform-client text of an event: a JSON object of its parameters in order.
        static std::string PlinquoText(const CustomAnalyticEvent& e);
    };

    CustomAnalyticEvent(std::string eventName, std::vector<EventParam> eventParams);

    CustomAnalyticEvent& TargetFirebase(bool targetEnabled);
    CustomAnalyticEvent& TargetPlinquo(bool targetEnabled);

    std::string ToString() const override;

    std::string eventName;
    std::vector<EventParam> eventParams;
    bool targetFirebase = true;
    bool targetPlinquo = false;
};

const char* ToString(CustomAnalyticEvent::EventParam::Type type);

}  // namespace game
