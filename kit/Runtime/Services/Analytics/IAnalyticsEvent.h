#pragma once
// Marker of every analytics event. The text form names the event in log lines; by default it is
// the event's type name.
#include <string>
#include <typeinfo>

#include "kit/Runtime/Services/Utils/TypeName.h"

namespace kit {

class FirebaseEventBuilder;

class IAnalyticsEvent {
public:
    // Adds parameters to a Firebase event before its handler adds its own.
    class IExtender {
    public:
        virtual ~IExtender() = default;
        virtual FirebaseEventBuilder& Extend(FirebaseEventBuilder& builder) = 0;
    };

    virtual ~IAnalyticsEvent() = default;
    virtual std::string ToString() const { return TypeName(typeid(*this)); }
};

}  // namespace kit
