#pragma once
// The state machine an Animator runs: parameters (triggers, bools, ints, floats) with defaults,
// states with a length, a loop flag, a speed and optional curves on transform properties, the
// entry state, and transitions fired by conditions on parameters and/or by the state's end (exit
// time). Content document:
//
//   {"type": "animator", "entry": "Hidden",
//    "parameters": [{"name": "Show", "type": "trigger"}, {"name": "Visible", "type": "bool", "default":
//    true}], "states": [{"name": "Hidden", "length": 0.5, "loop": false},
//               {"name": "Shown", "length": 1, "loop": true,
//                "curves": [{"path": "Icon", "property": "localScale.x", "keys": [[0, 1], [0.5, 1.2], [1,
//                1]]}]}],
//    "transitions": [{"from": "Hidden", "to": "Shown", "conditions": [{"parameter": "Show"}]},
//                    {"from": "Shown", "to": "Hidden", "exitTime": 1},
//                    {"from": "*", "to": "Hidden", "conditions": [{"parameter": "Visible", "mode": "ifNot"}],
//                     "canTransitionToSelf": false}]}
//
// "from": "*" is any state. Condition modes: "if" (the default: trigger set, bool true), "ifNot",
// "greater", "less", "equals", "notEqual" (the last four with a "threshold"). Curve keys are
// [time, value] pairs joined linearly, or {"time", "value", "inTangent", "outTangent"} objects.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Asset.h"

namespace animator {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
const char* ToString(AnimatorControllerParameterType t);

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };
const char* ToString(AnimatorConditionMode m);

// Transform properties a state's curve can drive.
enum class CurveProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalRotationZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
};
const char* ToString(CurveProperty p);  // the document's name, "localPosition.x"

class AnimatorController : public engine::Asset {
public:
    static constexpr const char* KIND = "animator";
    static constexpr int ANY_STATE = -1;

    struct Parameter {
        std::string name;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Trigger;
        float defaultFloat = 0;
        int defaultInt = 0;
        bool defaultBool = false;
    };
    struct Curve {
        std::string path;  // child of the animator's object, "" for the object itself
        CurveProperty property = CurveProperty::LocalPositionX;
        engine::AnimationCurve curve;
    };
    struct State {
        std::string name;
        float length = 1;  // seconds at speed 1
        bool loop = false;
        float speed = 1;
        std::vector<Curve> curves;
    };
    struct Condition {
        int parameter = 0;  // index into parameters
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0;
    };
    struct Transition {
        int from = ANY_STATE;  // index into states
        int to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;    // normalised time of the source state
        bool canTransitionToSelf = true;  // any-state transitions only
    };

    // Reads a document; a malformed one raises engine::ContentException naming `file`.
    static std::unique_ptr<AnimatorController> FromJson(const nlohmann::json& doc, const std::string& file);

    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;
    int entry = 0;

    int FindState(const std::string& name) const;      // -1 when absent
    int FindParameter(const std::string& name) const;  // -1 when absent
};

}  // namespace animator
