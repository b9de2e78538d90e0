/*
 * Plays an animator controller as a state machine: FrameStep picks the frame's delta, Advance
 * moves the state's time, poses the transforms through the curves and then tests the transitions.
 * Parameters set by callers feed those tests, and entering a state records it, applies its first
 * pose and raises stateEntered. Binding is lazy: the public calls go through EnsureBound, which
 * rebuilds parameters and state when the controller reference has changed. With no controller the
 * object still accepts parameters and state names and simply remembers them. Setter calls, Play
 * and state entries are logged in a bounded history.
 */
#include "platform/animator/Animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/animator/AnimatorSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonNumber.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"

namespace animator {

using Type = AnimatorControllerParameterType;

const char* ToString(AnimatorUpdateMode m) {
    switch (m) {
        case AnimatorUpdateMode::Normal:
            return "Normal";
        case AnimatorUpdateMode::UnscaledTime:
            return "UnscaledTime";
    }
    return "Normal";
}

const char* ToString(AnimatorAction a) {
    switch (a) {
        case AnimatorAction::SetTrigger:
            return "SetTrigger";
        case AnimatorAction::ResetTrigger:
            return "ResetTrigger";
        case AnimatorAction::SetBool:
            return "SetBool";
        case AnimatorAction::SetInteger:
            return "SetInteger";
        case AnimatorAction::SetFloat:
            return "SetFloat";
        case AnimatorAction::Play:
            return "Play";
        case AnimatorAction::StateEntered:
            return "StateEntered";
    }
    return "SetTrigger";
}

// Values are stored as double whatever the action, so each case converts back to the type that was
// set.
std::string AnimatorRecord::ToString() const {
    const char* a = animator::ToString(action);
    switch (action) {
        case AnimatorAction::SetBool:
            return fmt::format("{} {}={}", a, name, value != 0 ? "true" : "false");
        case AnimatorAction::SetInteger:
            return fmt::format("{} {}={}", a, name, static_cast<int>(value));
        case AnimatorAction::SetFloat:
            // Back to float before printing, so a recorded 0.1f reads "0.1" and not the longer
            // digits of its double form.
            return fmt::format("{} {}={}", a, name, static_cast<float>(value));
        case AnimatorAction::Play:
            return value != 0 ? fmt::format("{} {}@{}", a, name, static_cast<float>(value))
                              : fmt::format("{} {}", a, name);
        default:
            return fmt::format("{} {}", a, name);
    }
}

// 32-bit FNV-1a over the bytes of the name, returned as int, so ids may be negative. Bytes are
// taken as unsigned char, since a sign-extended char would change the hash of non-ASCII names.
int Animator::StringToHash(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    // Only settings are stored here; parameters and the current state are built from the
    // controller by Bind.
    f("controller", controller)("speed", speed)("updateMode", updateMode);
    f("keepAnimatorStateOnDisable", keepAnimatorStateOnDisable);
}

void Animator::Awake() {
    engine::Runtime::Current()->GetService<AnimatorSystem>().Add(this);
    EnsureBound();
}

// Rebinds only after a real disable, so the first enable keeps the state Awake has just entered. A
// rebind resets parameters to their defaults and enters the entry state again, with its record and
// event.
void Animator::OnEnable() {
    if (wasDisabled_ && !keepAnimatorStateOnDisable) Rebind();
    wasDisabled_ = false;
}

void Animator::OnDisable() {
    wasDisabled_ = true;
}

// Compares the controller with the one last bound, so assigning another takes effect at the next
// call. everBound_ makes the first call bind even when there is no controller. The const_cast lets
// getters do this too, which means a plain query can enter a state and raise stateEntered.
void Animator::EnsureBound() const {
    if (!everBound_ || controller.Get() != bound_) const_cast<Animator*>(this)->Bind();
}

void Animator::Bind() {
    // Both fields are set before Rebind, because a stateEntered handler may query this object, and
    // EnsureBound must then find it bound instead of binding again.
    everBound_ = true;
    bound_ = controller.Get();
    if (!bound_) {
        // With no controller there is no state index; -1 makes Advance and ApplyCurves return
        // early.
        state_ = -1;
        return;
    }
    Rebind();
}

void Animator::Rebind() {
    if (!bound_) {
        params_.clear();
        return;
    }
    params_.clear();
    // Keeps the controller's parameter order, because transition conditions refer to parameters by
    // index into params_. Triggers start unset; only a Bool takes its default flag.
    for (const auto& p : bound_->parameters)
        params_.push_back(
            {p.name, p.type, p.defaultFloat, p.defaultInt, p.type == Type::Bool && p.defaultBool});
    EnterState(bound_->entry, 0);
}

// Looks up by name first, then checks the type, so a name used with the wrong type gives null and
// never a second parameter. The pointer refers into params_ and is good only until that list
// changes or is rebuilt.
Animator::Param* Animator::FindParam(const std::string& name, Type type, bool create, bool warn) {
    EnsureBound();
    for (auto& p : params_) {
        if (p.name != name) continue;
        if (p.type == type) return &p;
        if (warn)
            engine::Debug::LogWarning(fmt::format("Parameter '{}' is a {}, not a {}.", name,
                                                  animator::ToString(p.type), animator::ToString(type)));
        return nullptr;
    }
    // Only without a controller are parameters made on demand; with one, an added entry would not
    // belong to its list, so an unknown name just gives null.
    if (!bound_ && create) {
        params_.push_back({name, type});
        return &params_.back();
    }
    if (warn) engine::Debug::LogWarning(fmt::format("Parameter '{}' does not exist.", name));
    return nullptr;
}

// Never creates. Null makes the getters answer false or 0, and without a controller this happens
// silently.
const Animator::Param* Animator::FindParamConst(const std::string& name, Type type) const {
    EnsureBound();
    for (const auto& p : params_)
        if (p.name == name && p.type == type) return &p;
    if (bound_) engine::Debug::LogWarning(fmt::format("Parameter '{}' does not exist.", name));
    return nullptr;
}

// Hashes each parameter name until one matches. An unknown id such as 42 becomes "#42", which is
// the same on each call, so without a controller a value set by an unknown id can be read back by
// that id.
std::string Animator::NameOfId(int id) const {
    EnsureBound();
    for (const auto& p : params_)
        if (StringToHash(p.name) == id) return p.name;
    return "#" + std::to_string(id);
}

// Stamps the entry with the current frame and unscaled time, or zeros when no runtime is current.
// The oldest entries are dropped once the limit is passed.
void Animator::Record(AnimatorAction action, const std::string& name, double value) {
    AnimatorRecord r{action, name, value, 0, 0};
    if (engine::Runtime* rt = engine::Runtime::Current()) {
        r.frame = rt->GetClock().frameCount;
        r.unscaledTime = rt->GetClock().unscaledTime;
    }
    history_.push_back(std::move(r));
    while (history_.size() > HISTORY_LIMIT) history_.pop_front();
}

void Animator::SetTrigger(const std::string& name) {
    // Recorded before the lookup, here and in the other setters, so the history also shows calls
    // that name a missing or mistyped parameter.
    Record(AnimatorAction::SetTrigger, name, 1);
    // The flag stays set until ResetTrigger, a rebind or a transition that tests it.
    if (Param* p = FindParam(name, Type::Trigger, true, true)) p->b = true;
}
void Animator::SetTrigger(int id) {
    SetTrigger(NameOfId(id));
}

void Animator::ResetTrigger(const std::string& name) {
    Record(AnimatorAction::ResetTrigger, name, 0);
    if (Param* p = FindParam(name, Type::Trigger, true, true)) p->b = false;
}
void Animator::ResetTrigger(int id) {
    ResetTrigger(NameOfId(id));
}

// Unlike the other getters this does not warn about an unknown name.
bool Animator::IsTriggerSet(const std::string& name) const {
    EnsureBound();
    for (const auto& p : params_)
        if (p.name == name && p.type == Type::Trigger) return p.b;
    return false;
}

void Animator::SetBool(const std::string& name, bool value) {
    Record(AnimatorAction::SetBool, name, value ? 1 : 0);
    if (Param* p = FindParam(name, Type::Bool, true, true)) p->b = value;
}
void Animator::SetBool(int id, bool value) {
    SetBool(NameOfId(id), value);
}
bool Animator::GetBool(const std::string& name) const {
    const Param* p = FindParamConst(name, Type::Bool);
    return p && p->b;
}
bool Animator::GetBool(int id) const {
    return GetBool(NameOfId(id));
}

void Animator::SetInteger(const std::string& name, int value) {
    Record(AnimatorAction::SetInteger, name, value);
    if (Param* p = FindParam(name, Type::Int, true, true)) p->i = value;
}
void Animator::SetInteger(int id, int value) {
    SetInteger(NameOfId(id), value);
}
int Animator::GetInteger(const std::string& name) const {
    const Param* p = FindParamConst(name, Type::Int);
    return p ? p->i : 0;
}
int Animator::GetInteger(int id) const {
    return GetInteger(NameOfId(id));
}

void Animator::SetFloat(const std::string& name, float value) {
    Record(AnimatorAction::SetFloat, name, value);
    if (Param* p = FindParam(name, Type::Float, true, true)) p->f = value;
}
void Animator::SetFloat(int id, float value) {
    SetFloat(NameOfId(id), value);
}
float Animator::GetFloat(const std::string& name) const {
    const Param* p = FindParamConst(name, Type::Float);
    return p ? p->f : 0.f;
}
float Animator::GetFloat(int id) const {
    return GetFloat(NameOfId(id));
}

bool Animator::HasParameter(const std::string& name) const {
    EnsureBound();
    return std::any_of(params_.begin(), params_.end(), [&](const Param& p) { return p.name == name; });
}

// Binds before recording, so a first bind logs its entry state ahead of this Play. Playing the
// current state restarts it, as EnterState does not compare the two.
void Animator::Play(const std::string& stateName, float normalizedTime) {
    EnsureBound();
    Record(AnimatorAction::Play, stateName, normalizedTime);
    // Without a controller only the name is kept; no StateEntered record or event follows.
    if (!bound_) {
        stateName_ = stateName;
        stateTime_ = 0;
        return;
    }
    const int index = bound_->FindState(stateName);
    if (index < 0) {
        engine::Debug::LogWarning(fmt::format("Animator.Play: state '{}' could not be found.", stateName));
        // The current state goes on playing, although the request is already in the history.
        return;
    }
    EnterState(index, normalizedTime);
}

bool Animator::HasState(const std::string& stateName) const {
    EnsureBound();
    return bound_ && bound_->FindState(stateName) >= 0;
}

Animator::StateInfo Animator::GetCurrentStateInfo() const {
    EnsureBound();
    StateInfo info;
    info.name = stateName_;
    if (bound_ && state_ >= 0) {
        const auto& s = bound_->states[static_cast<size_t>(state_)];
        info.length = s.length;
        info.loop = s.loop;
        // Not wrapped for loops: 5 seconds into a 2-second state gives 2.5, meaning two full
        // passes and a half.
        info.normalizedTime = static_cast<float>(stateTime_ / s.length);
    }
    return info;
}

const std::string& Animator::CurrentStateName() const {
    EnsureBound();
    return stateName_;
}

float Animator::CurrentStateNormalizedTime() const {
    return GetCurrentStateInfo().normalizedTime;
}

// Time is given as a fraction of the length: 0.5 in a 2-second state starts at 1 second. The index
// must be valid in the bound controller. The event comes last, when state, time, record and pose
// are already in place, so a handler sees the new state in full.
void Animator::EnterState(int index, float normalizedTime) {
    const auto& s = bound_->states[static_cast<size_t>(index)];
    state_ = index;
    stateName_ = s.name;
    stateTime_ = static_cast<double>(normalizedTime) * s.length;
    engine::Runtime* rt = engine::Runtime::Current();
    // Lets FrameStep recognise a state entered in the current frame.
    enteredFrame_ = rt ? rt->GetClock().frameCount : -1;
    Record(AnimatorAction::StateEntered, s.name, 0);
    ApplyCurves();
    std::string name = s.name;  // a handler may change the state again
    stateEntered(name);
}

// All conditions must hold, and an empty list holds at once, leaving only the exit time to decide.
bool Animator::ConditionsHold(const AnimatorController::Transition& t) const {
    for (const auto& c : t.conditions) {
        const Param& p = params_[static_cast<size_t>(c.parameter)];
        // Int values are widened so that Greater and Less share one strict comparison with the
        // float threshold.
        const float v = p.type == Type::Int ? static_cast<float>(p.i) : p.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = p.b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !p.b;
                break;
            case AnimatorConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = v < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // Equality works on integers, with the threshold rounded to the nearest: 2.6
                // matches 3.
                ok = p.i == static_cast<int>(std::lround(c.threshold));
                break;
            case AnimatorConditionMode::NotEqual:
                ok = p.i != static_cast<int>(std::lround(c.threshold));
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Takes at most one transition per call, so a chain of states needs several steps.
bool Animator::TryTransitions() {
    const auto& states = bound_->states;
    // The unwrapped time is used, so an exit time of 0.75 in a looping state stays satisfied after
    // the first pass, for example at 1.2.
    const double normalized = stateTime_ / states[static_cast<size_t>(state_)].length;
    auto eligible = [&](const AnimatorController::Transition& t) {
        if (t.exitTime && normalized < *t.exitTime) return false;
        return ConditionsHold(t);
    };
    // Any-state transitions come first, then the current state's, each in document order.
    const AnimatorController::Transition* chosen = nullptr;
    // Without canTransitionToSelf the target is skipped while it is the current state; otherwise a
    // condition that stays true would restart it on each step.
    for (const auto& t : bound_->transitions)
        if (t.from == AnimatorController::ANY_STATE && (t.canTransitionToSelf || t.to != state_) &&
            eligible(t)) {
            chosen = &t;
            break;
        }
    if (!chosen)
        for (const auto& t : bound_->transitions)
            if (t.from == state_ && eligible(t)) {
                chosen = &t;
                break;
            }
    if (!chosen) return false;
    // The transition consumes the triggers it tested; other triggers stay set.
    for (const auto& c : chosen->conditions) {
        Param& p = params_[static_cast<size_t>(c.parameter)];
        if (p.type == Type::Trigger) p.b = false;
    }
    // Entered after the triggers are cleared, so one that a stateEntered handler sets again
    // survives. The new state starts at 0; time past the exit point is not carried over.
    EnterState(chosen->to, 0);
    return true;
}

void Animator::ApplyCurves() {
    if (!bound_ || state_ < 0) return;
    const auto& s = bound_->states[static_cast<size_t>(state_)];
    if (s.curves.empty() || !gameObject()) return;
    // At 5 seconds in a 2-second state, a loop samples at 1, while a state that does not loop
    // holds its end value at 2.
    const double local = s.loop ? std::fmod(stateTime_, static_cast<double>(s.length))
                                : std::min(stateTime_, static_cast<double>(s.length));
    for (const auto& c : s.curves) {
        engine::Transform* t = c.path.empty() ? transform() : transform()->Find(c.path);
        // A path that finds no child skips that curve and leaves the others working.
        if (!t) continue;
        const float v = c.curve.Evaluate(static_cast<float>(local));
        // Read afresh for each curve, so separate X and Y curves on one transform add up instead
        // of overwriting each other.
        engine::Vector3 p = t->localPosition();
        engine::Vector3 sc = t->localScale();
        switch (c.property) {
            case CurveProperty::LocalPositionX:
                p.x = v;
                t->SetLocalPosition(p);
                break;
            case CurveProperty::LocalPositionY:
                p.y = v;
                t->SetLocalPosition(p);
                break;
            case CurveProperty::LocalPositionZ:
                p.z = v;
                t->SetLocalPosition(p);
                break;
            case CurveProperty::LocalRotationZ:
                t->SetLocalRotationZ(v);
                break;
            case CurveProperty::LocalScaleX:
                sc.x = v;
                t->SetLocalScale(sc);
                break;
            case CurveProperty::LocalScaleY:
                sc.y = v;
                t->SetLocalScale(sc);
                break;
            case CurveProperty::LocalScaleZ:
                sc.z = v;
                t->SetLocalScale(sc);
                break;
        }
    }
}

void Animator::Advance(float deltaTime) {
    EnsureBound();
    if (!bound_ || state_ < 0) return;
    const auto& s = bound_->states[static_cast<size_t>(state_)];
    // Both speeds multiply: a delta of 0.1 at speed 2 in a state of speed 0.5 adds 0.1. With a
    // negative product the time runs back and stops at 0.
    stateTime_ += static_cast<double>(deltaTime) * speed * s.speed;
    if (stateTime_ < 0) stateTime_ = 0;
    ApplyCurves();
    // Tested after the pose, so if a transition fires, the new state's curves are written over the
    // old ones.
    TryTransitions();
}

void Animator::FrameStep(float gameDelta, float unscaledDelta) {
    if (!isActiveAndEnabled()) return;
    EnsureBound();
    // Under UnscaledTime the animation keeps moving while the game delta is 0.
    float dt = updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : gameDelta;
    // A state entered during this frame starts counting from the next one.
    if (engine::Runtime* rt = engine::Runtime::Current(); rt && enteredFrame_ == rt->GetClock().frameCount)
        dt = 0;
    // Runs even when dt is 0, so transitions are still tested in the frame a state was entered.
    Advance(dt);
}

std::vector<std::string> Animator::HistoryTexts() const {
    std::vector<std::string> out;
    out.reserve(history_.size());
    for (const auto& r : history_) out.push_back(r.ToString());
    return out;
}

}  // namespace animator

namespace engine {

// Accepts the name or the number. Each bad input throws before v is assigned, so the old mode is
// kept.
void FieldCodec<animator::AnimatorUpdateMode>::Read(Fields&, const nlohmann::json& j,
                                                    animator::AnimatorUpdateMode& v) {
    using animator::AnimatorUpdateMode;
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if (s == "Normal")
            v = AnimatorUpdateMode::Normal;
        else if (s == "UnscaledTime")
            v = AnimatorUpdateMode::UnscaledTime;
        else
            throw FormatException("expected \"Normal\" or \"UnscaledTime\"");
    } else if (j.is_number_integer()) {
        const int n = engine::JsonNumber<int>(j);
        if (n != 0 && n != 2) throw FormatException("expected update mode 0 (Normal) or 2 (UnscaledTime)");
        // The number is cast directly, so the enumerators must keep the values 0 and 2.
        v = static_cast<AnimatorUpdateMode>(n);
    } else {
        throw FormatException("expected an update mode");
    }
}

nlohmann::json FieldCodec<animator::AnimatorUpdateMode>::Write(Fields&,
                                                               const animator::AnimatorUpdateMode& v) {
    // Written as the name, which Read accepts.
    return animator::ToString(v);
}

}  // namespace engine
