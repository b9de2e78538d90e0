/*
 * Builds analytics events from a name and typed parameters, and turns them into log text, a
 * Firebase event or a platform-client text. The handler's two tracking methods each check their
 * own target flag, so one event can go to both destinations, one or neither. Each output walks the
 * parameters in order and switches on their type, so a new parameter type needs a case in every
 * one of those switches.
 */
#include "game/Services/Analytics/CustomAnalyticEvent.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "kit/Runtime/Firebase/FirebaseEventBuilder.h"
#include "kit/Runtime/Plinquo/Plinquo.h"
#include "platform/engine/Errors.h"

namespace game {

namespace {
const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// The message carries the event name, because a parameter with a bad type tag does not know which
// event it belongs to.
[[noreturn]] void ThrowUnexpectedType(const std::string& eventName) {
    throw engine::ArgumentOutOfRangeException("type", "Unexpected event \"" + eventName + "\" value type.");
}
}  // namespace

using Param = CustomAnalyticEvent::EventParam;

// Each constructor sets the type tag together with the one value field that belongs to it, and the
// other fields keep their defaults. Code that reads a parameter has to look at the type first.
Param::EventParam(std::string name, int64_t value)
    : name(std::move(name)), type(Type::Long), valueLong(value) {}
Param::EventParam(std::string name, double value)
    : name(std::move(name)), type(Type::Double), valueDouble(value) {}
Param::EventParam(std::string name, std::string value)
    : name(std::move(name)), type(Type::String), valueString(std::move(value)) {}
// A string literal converts to bool more readily than to std::string. The const char* overload in
// the header is what keeps a text value from ending up here as true.
Param::EventParam(std::string name, bool value) : name(std::move(name)), type(Type::Bool), valueBool(value) {}

std::string Param::ToString() const {
    switch (type) {
        case Type::Long:
            return fmt::format("{}: {}", name, valueLong);
        case Type::Double:
            return fmt::format("{}: {}", name, valueDouble);
        case Type::String:
            return name + ": " + valueString;
        case Type::Bool:
            return name + ": " + BoolText(valueBool);
    }
    // Reached only when type holds a value outside the enum, for example after a cast.
    throw engine::ArgumentOutOfRangeException("type", "Unexpected value type.");
}

CustomAnalyticEvent::CustomAnalyticEvent(std::string eventName, std::vector<EventParam> eventParams)
    : eventName(std::move(eventName)), eventParams(std::move(eventParams)) {}

// Returns the event itself so that the target calls can be chained. Without such calls an event
// goes to Firebase and not to Plinquo.
CustomAnalyticEvent& CustomAnalyticEvent::TargetFirebase(bool targetEnabled) {
    targetFirebase = targetEnabled;
    return *this;
}

CustomAnalyticEvent& CustomAnalyticEvent::TargetPlinquo(bool targetEnabled) {
    targetPlinquo = targetEnabled;
    return *this;
}

// The result reads like "eventName: stage_choice, eventParams: (level: 3, correct: 1),
// targetFirebase: True, targetPlinquo: False". An event without parameters shows an empty pair of
// parentheses.
std::string CustomAnalyticEvent::ToString() const {
    std::string params;
    for (size_t i = 0; i < eventParams.size(); ++i) {
        if (i) params += ", ";
        params += eventParams[i].ToString();
    }
    return fmt::format("{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}", "eventName", eventName, "eventParams",
                       "(" + params + ")", "targetFirebase", BoolText(targetFirebase), "targetPlinquo",
                       BoolText(targetPlinquo));
}

void CustomAnalyticEvent::EventHandler::TrackFirebaseEvent(const CustomAnalyticEvent& e,
                                                           const kit::AnalyticsGameContext& gameContext,
                                                           kit::IAnalyticsEvent::IExtender* extender) {
    if (!e.targetFirebase) return;
    kit::FirebaseEventBuilder builder = kit::FirebaseEventBuilder::Handle(e.eventName, extender);
    builder.WithContext(gameContext);
    for (const EventParam& p : e.eventParams) {
        // An unknown type raises from inside the loop, before LogEvent is reached, so an event is
        // not logged with only part of its parameters.
        switch (p.type) {
            case EventParam::Type::Long:
                builder.AddParameter(p.name, p.valueLong);
                break;
            case EventParam::Type::Double:
                builder.AddParameter(p.name, p.valueDouble);
                break;
            case EventParam::Type::String:
                builder.AddParameter(p.name, p.valueString);
                break;
            case EventParam::Type::Bool:
                // Firebase parameters are texts or numbers, so a bool goes out as 1 or 0.
                builder.AddParameter(p.name, p.valueBool ? int64_t{1} : int64_t{0});
                break;
            default:
                ThrowUnexpectedType(e.eventName);
        }
    }
    builder.LogEvent();
}

std::string CustomAnalyticEvent::EventHandler::PlinquoText(const CustomAnalyticEvent& e) {
    // The platform parses this layout as it stands; only a quote or backslash is escaped, so a
    // name or a text value can neither end its field nor add another.
    auto escaped = [](const std::string& text) {
        std::string out;
        out.reserve(text.size());
        for (char c : text) {
            // The backslash has to be escaped along with the quote, or a text ending in a
            // backslash would swallow the closing quote of its field.
            if (c == '"' || c == '\\') out.push_back('\\');
            out.push_back(c);
        }
        return out;
    };
    std::string text = "{ ";
    bool first = true;
    // Each value carries a dollar sign, outside quotes for numbers and bools and inside them for
    // text. A Long 3 named level and a String abc named id give { "level": $3, "id": "$abc" }.
    for (const EventParam& p : e.eventParams) {
        std::string value;
        switch (p.type) {
            case EventParam::Type::Long:
                value = fmt::format("${0}", p.valueLong);
                break;
            case EventParam::Type::Double:
                value = fmt::format("${0}", p.valueDouble);
                break;
            case EventParam::Type::String:
                value = "\"$" + escaped(p.valueString) + "\"";
                break;
            case EventParam::Type::Bool:
                value = p.valueBool ? "$True" : "$False";
                break;
            default:
                ThrowUnexpectedType(e.eventName);
        }
        // The separator goes in front of each parameter but the first, so none trails at the end.
        if (!first) text += ", ";
        first = false;
        text += "\"" + escaped(p.name) + "\": " + value;
    }
    return text + " }";
}

void CustomAnalyticEvent::EventHandler::TrackPlinquoEvent(const CustomAnalyticEvent& e,
                                                          const kit::AnalyticsGameContext&) {
    // Checked before the text is built, so events that do not target Plinquo cost nothing more
    // here.
    if (!e.targetPlinquo) return;
    kit::Plinquo::SendEvent(e.eventName, PlinquoText(e));
}

const char* ToString(CustomAnalyticEvent::EventParam::Type type) {
    switch (type) {
        case CustomAnalyticEvent::EventParam::Type::Long:
            return "Long";
        case CustomAnalyticEvent::EventParam::Type::Double:
            return "Double";
        case CustomAnalyticEvent::EventParam::Type::String:
            return "String";
        case CustomAnalyticEvent::EventParam::Type::Bool:
            return "Bool";
    }
    // Unlike the conversions of a whole parameter, this one answers an unknown type with an empty
    // text and does not raise.
    return "";
}

}  // namespace game
