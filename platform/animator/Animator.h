#pragma once
// The animation state machine component. Scripts drive it by named parameters: triggers (set until
// a transition consumes them, or until reset), bools, ints and floats, and by Play(state). With a
// controller it runs the controller's states and transitions once a frame, after routines and
// before LateUpdate, on game time or on real time; without one it only keeps what was set. Every
// call is written to a short history that tests and the terminal front end read.
#include <cstdint>
#include <deque>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/animator/AnimatorController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Fields.h"

namespace animator {

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };
const char* ToString(AnimatorUpdateMode m);

enum class AnimatorAction { SetTrigger, ResetTrigger, SetBool, SetInteger, SetFloat, Play, StateEntered };
const char* ToString(AnimatorAction a);

struct AnimatorRecord {
    AnimatorAction action = AnimatorAction::SetTrigger;
    std::string name;  // parameter or state
    double value = 0;  // bools as 1 and 0; Play's normalised time
    int64_t frame = 0;
    double unscaledTime = 0;
    // "SetTrigger Show", "SetBool Visible=true", "StateEntered Shown".
    std::string ToString() const;
};

class Animator : public engine::Behaviour {
public:
    static constexpr size_t HISTORY_LIMIT = 256;

    engine::Ref<AnimatorController> controller;  // may be null
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    // Off (the default): disabling the component or its object returns it to the entry state with
    // the parameters' defaults.
    bool keepAnimatorStateOnDisable = false;

    // The identifier of a name, stable across runs (32-bit FNV-1a).
    static int StringToHash(const std::string& name);

    void SetTrigger(const std::string& name);
    void SetTrigger(int id);
    void ResetTrigger(const std::string& name);
    void ResetTrigger(int id);
    bool IsTriggerSet(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(const std::string& name) const;
    bool GetBool(int id) const;
    void SetInteger(const std::string& name, int value);
    void SetInteger(int id, int value);
    int GetInteger(const std::string& name) const;
    int GetInteger(int id) const;
    void SetFloat(const std::string& name, float value);
    void SetFloat(int id, float value);
    float GetFloat(const std::string& name) const;
    float GetFloat(int id) const;
    bool HasParameter(const std::string& name) const;

    // Jumps to a state at a normalised time. Without a controller only the name is kept.
    void Play(const std::string& stateName, float normalizedTime = 0);
    bool HasState(const std::string& stateName) const;

    struct StateInfo {
        std::string name;
        float normalizedTime = 0;  // grows past 1 as the state plays on (loops count up)
        float length = 0;          // seconds at speed 1; 0 without a controller
        bool loop = false;
        bool IsName(const std::string& n) const { return name == n; }
    };
    StateInfo GetCurrentStateInfo() const;
    const std::string& CurrentStateName() const;
    float CurrentStateNormalizedTime() const;
    bool IsInState(const std::string& name) const { return CurrentStateName() == name; }

    // Steps the machine by `deltaTime` seconds now, as the frame does (scaled by speed).
    void Advance(float deltaTime);
    // Back to the entry state with the parameters' defaults and no triggers set.
    void Rebind();

    const std::deque<AnimatorRecord>& History() const { return history_; }
    // The history's texts in order, the handiest form for assertions.
    std::vector<std::string> HistoryTexts() const;
    void ClearHistory() { history_.clear(); }

    engine::Event<const std::string&> stateEntered;

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;
    struct Param {
        std::string name;
        AnimatorControllerParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;  // bools and triggers
    };

    void EnsureBound() const;
    void Bind();
    Param* FindParam(const std::string& name, AnimatorControllerParameterType type, bool create, bool warn);
    const Param* FindParamConst(const std::string& name, AnimatorControllerParameterType type) const;
    std::string NameOfId(int id) const;
    void Record(AnimatorAction action, const std::string& name, double value);
    void EnterState(int index, float normalizedTime);
    bool ConditionsHold(const AnimatorController::Transition& t) const;
    bool TryTransitions();
    void ApplyCurves();
    // The frame's step from the animator system.
    void FrameStep(float gameDelta, float unscaledDelta);

    const AnimatorController* bound_ = nullptr;  // the controller the state belongs to
    bool everBound_ = false;
    std::vector<Param> params_;
    int state_ = -1;  // index into the controller's states
    std::string stateName_;
    double stateTime_ = 0;  // seconds into the state, speeds applied
    int64_t enteredFrame_ = -1;
    bool wasDisabled_ = false;
    std::deque<AnimatorRecord> history_;
};

}  // namespace animator

namespace engine {
// Read as the mode's name ("UnscaledTime") or its number.
template <>
struct FieldCodec<animator::AnimatorUpdateMode> {
    static void Read(Fields&, const nlohmann::json& j, animator::AnimatorUpdateMode& v);
    static nlohmann::json Write(Fields&, const animator::AnimatorUpdateMode& v);
};
}  // namespace engine
