/*
 * Turns a JSON document into an AnimatorController whose parts refer to each other by index
 * instead of by name. FromJson reads the sections in a fixed order: parameters, then states, then
 * the entry, then transitions, because the later ones look names up in lists the earlier ones
 * filled. Reader does the typed access, and its Fail throws a ContentException that starts with
 * the file name. The controller is returned only once the whole document has passed, so a throw on
 * the way discards the partly built one. The ToString functions supply names for messages, and the
 * curve property names also serve for parsing.
 */
#include "platform/animator/AnimatorController.h"

#include "platform/engine/Errors.h"
#include "platform/engine/JsonNumber.h"

namespace animator {

using nlohmann::json;

const char* ToString(AnimatorControllerParameterType t) {
    switch (t) {
        case AnimatorControllerParameterType::Float:
            return "Float";
        case AnimatorControllerParameterType::Int:
            return "Int";
        case AnimatorControllerParameterType::Bool:
            return "Bool";
        case AnimatorControllerParameterType::Trigger:
            return "Trigger";
    }
    // Reached only by a value that matches no enumerator, such as one made by a cast. The switch
    // has no default, which lets a compiler warn when a new enumerator is left out.
    return "Trigger";
}

const char* ToString(AnimatorConditionMode m) {
    switch (m) {
        case AnimatorConditionMode::If:
            return "If";
        case AnimatorConditionMode::IfNot:
            return "IfNot";
        case AnimatorConditionMode::Greater:
            return "Greater";
        case AnimatorConditionMode::Less:
            return "Less";
        case AnimatorConditionMode::Equals:
            return "Equals";
        case AnimatorConditionMode::NotEqual:
            return "NotEqual";
    }
    return "If";
}

// These strings are also the parse table: PropertyFromString compares document text with them, so
// changing one changes which documents load.
const char* ToString(CurveProperty p) {
    switch (p) {
        case CurveProperty::LocalPositionX:
            return "localPosition.x";
        case CurveProperty::LocalPositionY:
            return "localPosition.y";
        case CurveProperty::LocalPositionZ:
            return "localPosition.z";
        case CurveProperty::LocalRotationZ:
            return "localEulerAngles.z";
        case CurveProperty::LocalScaleX:
            return "localScale.x";
        case CurveProperty::LocalScaleY:
            return "localScale.y";
        case CurveProperty::LocalScaleZ:
            return "localScale.z";
    }
    return "localPosition.x";
}

namespace {

// Typed access to JSON members, with errors that name the file. It keeps a reference to the file
// name, so it must not outlive the string passed to FromJson.
struct Reader {
    const std::string& file;

    // Being noreturn, it lets callers write a check as a guard and then use the value, as Str does
    // when it dereferences the iterator after its test.
    [[noreturn]] void Fail(const std::string& what) const {
        throw engine::ContentException(file + ": " + what);
    }

    // On a JSON value that is not an object, find returns end(), so a stray number in a list of
    // states is reported as lacking its "name". An empty string is accepted.
    std::string Str(const json& j, const char* key, const std::string& where) const {
        auto it = j.find(key);
        if (it == j.end() || !it->is_string()) Fail(where + " needs a string \"" + key + "\"");
        return it->get<std::string>();
    }
    // A number the type cannot hold is a content error like any other.
    template <typename T>
    T Checked(const json& j, const char* key, const std::string& where) const {
        // A conversion failure surfaces as a FormatException without the file or the place; it is
        // raised again here as a ContentException that carries both.
        try {
            return engine::JsonNumber<T>(j, key);
        } catch (const engine::FormatException& e) {
            Fail(where + ": " + e.what());
        }
    }
    // Only an absent key gives the default. A key that is present with null or a string is an
    // error.
    float Num(const json& j, const char* key, float def, const std::string& where) const {
        auto it = j.find(key);
        if (it == j.end()) return def;
        if (!it->is_number()) Fail(where + ": \"" + key + "\" must be a number");
        return Checked<float>(*it, key, where);
    }
    bool Bool(const json& j, const char* key, bool def, const std::string& where) const {
        auto it = j.find(key);
        if (it == j.end()) return def;
        if (!it->is_boolean()) Fail(where + ": \"" + key + "\" must be true or false");
        return it->get<bool>();
    }
    // Returns a reference, either into `j` or to a shared empty array when the key is absent, so
    // callers can loop without a test. The empty array is static because a local one would be gone
    // by the time the caller reads it.
    const json& Array(const json& j, const char* key) const {
        static const json empty = json::array();
        auto it = j.find(key);
        if (it == j.end()) return empty;
        if (!it->is_array()) Fail(std::string("\"") + key + "\" must be an array");
        return *it;
    }
};

// The loop casts 0 up to LocalScaleZ, so the enumerators must stay contiguous from 0 with
// LocalScaleZ last. One added after it would not be recognised.
std::optional<CurveProperty> PropertyFromString(const std::string& s) {
    for (int i = 0; i <= static_cast<int>(CurveProperty::LocalScaleZ); ++i)
        if (s == ToString(static_cast<CurveProperty>(i))) return static_cast<CurveProperty>(i);
    // A second accepted spelling for the Z rotation; ToString gives "localEulerAngles.z" for the
    // same property.
    if (s == "localRotation.z") return CurveProperty::LocalRotationZ;
    return std::nullopt;
}

// Builds a curve from keys in document order. The two key forms may be mixed: objects bring their
// own tangents, 0 when left out, while pairs get theirs computed once all keys are known, since a
// slope needs the neighbouring key.
engine::AnimationCurve ReadCurve(const Reader& r, const json& keys, const std::string& where) {
    if (!keys.is_array() || keys.empty()) r.Fail(where + ": \"keys\" must be a non-empty array");
    std::vector<engine::Keyframe> out;
    bool pairs = false;
    for (const auto& k : keys) {
        engine::Keyframe kf;
        if (k.is_array()) {
            if (k.size() != 2 || !k[0].is_number() || !k[1].is_number())
                r.Fail(where + ": a key pair is [time, value]");
            kf.time = r.Checked<float>(k[0], "time", where);
            kf.value = r.Checked<float>(k[1], "value", where);
            pairs = true;
        } else if (k.is_object()) {
            kf.time = r.Num(k, "time", 0, where);
            kf.value = r.Num(k, "value", 0, where);
            kf.inTangent = r.Num(k, "inTangent", 0, where);
            kf.outTangent = r.Num(k, "outTangent", 0, where);
        } else {
            r.Fail(where + ": a key is [time, value] or an object");
        }
        out.push_back(kf);
    }
    if (pairs) {
        // Pairs are joined by straight segments: each tangent is the slope of its segment.
        for (size_t i = 0; i + 1 < out.size(); ++i) {
            const float dt = out[i + 1].time - out[i].time;
            // Two keys at the same time would divide by zero; they get a flat slope instead.
            const float slope = dt > 0 ? (out[i + 1].value - out[i].value) / dt : 0.f;
            // `out` and `keys` run in parallel, so the same index tells which form a key had. An
            // object key beside a pair keeps the tangents it was given.
            if (keys[i].is_array()) out[i].outTangent = slope;
            if (keys[i + 1].is_array()) out[i + 1].inTangent = slope;
        }
    }
    return engine::AnimationCurve(std::move(out));
}

}  // namespace

// Returns the first match. FromJson refuses duplicate names, so in a loaded controller it is also
// the only one.
int AnimatorController::FindState(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(const std::string& name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

std::unique_ptr<AnimatorController> AnimatorController::FromJson(const json& doc, const std::string& file) {
    Reader r{file};
    if (!doc.is_object()) r.Fail("an animator controller is an object");
    auto c = std::make_unique<AnimatorController>();
    // The name is optional, and one that is not a string is passed over without an error.
    if (auto it = doc.find("name"); it != doc.end() && it->is_string()) c->SetName(it->get<std::string>());

    for (const auto& p : r.Array(doc, "parameters")) {
        Parameter param;
        param.name = r.Str(p, "name", "a parameter");
        const std::string where = "parameter \"" + param.name + "\"";
        // Checked before the push, while the list holds only the earlier parameters; afterwards
        // each one would find itself.
        if (c->FindParameter(param.name) >= 0) r.Fail(where + " is declared twice");
        const std::string type = r.Str(p, "type", where);
        // A trigger's "default" is not read, so a trigger starts with defaultBool false.
        if (type == "trigger") {
            param.type = AnimatorControllerParameterType::Trigger;
        } else if (type == "bool") {
            param.type = AnimatorControllerParameterType::Bool;
            param.defaultBool = r.Bool(p, "default", false, where);
        } else if (type == "int") {
            param.type = AnimatorControllerParameterType::Int;
            auto it = p.find("default");
            // JSON tells 2 from 2.0, and 2.0 is refused here even though its value is whole.
            if (it != p.end() && !it->is_number_integer()) r.Fail(where + ": \"default\" must be an integer");
            param.defaultInt = it != p.end() ? r.Checked<int>(*it, "default", where) : 0;
        } else if (type == "float") {
            param.type = AnimatorControllerParameterType::Float;
            param.defaultFloat = r.Num(p, "default", 0, where);
        } else {
            r.Fail(where + ": unknown type \"" + type + "\" (trigger, bool, int or float)");
        }
        c->parameters.push_back(std::move(param));
    }

    for (const auto& s : r.Array(doc, "states")) {
        State st;
        st.name = r.Str(s, "name", "a state");
        const std::string where = "state \"" + st.name + "\"";
        // Transitions use "*" as a source meaning any state, so a state with that name could not
        // be told apart from it.
        if (st.name == "*") r.Fail("\"*\" is reserved for any state");
        if (c->FindState(st.name) >= 0) r.Fail(where + " is declared twice");
        st.length = r.Num(s, "length", 1, where);
        // The negated test refuses zero, negative numbers and NaN alike.
        if (!(st.length > 0)) r.Fail(where + ": \"length\" must be above 0");
        st.loop = r.Bool(s, "loop", false, where);
        st.speed = r.Num(s, "speed", 1, where);
        for (const auto& cv : r.Array(s, "curves")) {
            Curve curve;
            curve.path = cv.value("path", std::string());
            const std::string prop = r.Str(cv, "property", where + " curve");
            auto pp = PropertyFromString(prop);
            if (!pp) r.Fail(where + ": unknown curve property \"" + prop + "\"");
            curve.property = *pp;
            auto keys = cv.find("keys");
            if (keys == cv.end()) r.Fail(where + ": a curve needs \"keys\"");
            curve.curve = ReadCurve(r, *keys, where);
            st.curves.push_back(std::move(curve));
        }
        c->states.push_back(std::move(st));
    }
    // `entry` is 0 unless the document names another state, so index 0 has to exist.
    if (c->states.empty()) r.Fail("an animator controller needs at least one state");

    // Without "entry" the first declared state is the entry.
    if (auto it = doc.find("entry"); it != doc.end()) {
        if (!it->is_string()) r.Fail("\"entry\" must be a state name");
        c->entry = c->FindState(it->get<std::string>());
        if (c->entry < 0) r.Fail("entry state \"" + it->get<std::string>() + "\" is not declared");
    }

    for (const auto& t : r.Array(doc, "transitions")) {
        Transition tr;
        const std::string from = r.Str(t, "from", "a transition");
        const std::string to = r.Str(t, "to", "a transition");
        const std::string where = "transition " + from + " -> " + to;
        // ANY_STATE and FindState's "absent" are both -1. The check below therefore tests the text
        // for "*" as well; without that, a misspelt source would pass as a transition from any
        // state.
        tr.from = from == "*" ? ANY_STATE : c->FindState(from);
        if (from != "*" && tr.from < 0) r.Fail(where + ": state \"" + from + "\" is not declared");
        tr.to = c->FindState(to);
        if (tr.to < 0) r.Fail(where + ": state \"" + to + "\" is not declared");
        // An explicit 0 is kept as a set value, distinct from no exit time at all, and there is no
        // upper limit. The sign is tested on the double, before the value is narrowed to float.
        if (auto e = t.find("exitTime"); e != t.end()) {
            if (!e->is_number() || e->get<double>() < 0)
                r.Fail(where + ": \"exitTime\" must be a number, 0 or more");
            tr.exitTime = r.Checked<float>(*e, "exitTime", where);
        }
        tr.canTransitionToSelf = r.Bool(t, "canTransitionToSelf", true, where);
        for (const auto& cond : r.Array(t, "conditions")) {
            Condition cd;
            const std::string pname = r.Str(cond, "parameter", where + " condition");
            // The condition stores an index, so reordering `parameters` after loading would make
            // it point at another parameter.
            cd.parameter = c->FindParameter(pname);
            if (cd.parameter < 0) r.Fail(where + ": parameter \"" + pname + "\" is not declared");
            const auto type = c->parameters[static_cast<size_t>(cd.parameter)].type;
            const std::string mode = cond.value("mode", std::string("if"));
            if (mode == "if")
                cd.mode = AnimatorConditionMode::If;
            else if (mode == "ifNot")
                cd.mode = AnimatorConditionMode::IfNot;
            else if (mode == "greater")
                cd.mode = AnimatorConditionMode::Greater;
            else if (mode == "less")
                cd.mode = AnimatorConditionMode::Less;
            else if (mode == "equals")
                cd.mode = AnimatorConditionMode::Equals;
            else if (mode == "notEqual")
                cd.mode = AnimatorConditionMode::NotEqual;
            else
                r.Fail(where + ": unknown condition mode \"" + mode + "\"");
            const bool logical =
                cd.mode == AnimatorConditionMode::If || cd.mode == AnimatorConditionMode::IfNot;
            const bool numeric = type == AnimatorControllerParameterType::Int ||
                                 type == AnimatorControllerParameterType::Float;
            // Logical modes go with bools and triggers, the others with ints and floats, so
            // exactly one flag must be true. "greater" on a bool gives false and false, "if" on an
            // int gives true and true, and both are refused.
            if (logical == numeric)
                r.Fail(where + ": mode \"" + mode + "\" does not fit the " + animator::ToString(type) +
                       " parameter \"" + pname + "\"");
            // The check above has already limited triggers to "if" and "ifNot", so only "ifNot" is
            // left to refuse.
            if (type == AnimatorControllerParameterType::Trigger && cd.mode == AnimatorConditionMode::IfNot)
                r.Fail(where + ": a trigger condition is \"if\" only");
            // Exact comparison of floats is fragile under rounding, so only the ordering modes are
            // accepted.
            if (type == AnimatorControllerParameterType::Float &&
                (cd.mode == AnimatorConditionMode::Equals || cd.mode == AnimatorConditionMode::NotEqual))
                r.Fail(where + ": a float condition is \"greater\" or \"less\"");
            cd.threshold = r.Num(cond, "threshold", 0, where);
            tr.conditions.push_back(cd);
        }
        // Something has to fire the transition: {"from": "Shown", "to": "Hidden", "exitTime": 1}
        // passes with no conditions, while the same entry without "exitTime" fails.
        if (tr.conditions.empty() && !tr.exitTime) r.Fail(where + " needs conditions or an exit time");
        c->transitions.push_back(std::move(tr));
    }
    return c;
}

}  // namespace animator
