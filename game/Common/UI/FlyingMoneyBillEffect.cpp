/*
 * Builds one master tween sequence that carries every bill of the effect. For each bill the
 * prototype is cloned, hidden, placed at the source and given a random size, tilt and sometimes a
 * tint; its own flight sequence then shows it, scatters it, sends it to the destination and
 * destroys it. The flights are inserted into the master by wave, next to one shared sound. The
 * clones are children of the effect and the master is linked to its object, so both end with it.
 */
#include "game/Common/UI/FlyingMoneyBillEffect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/Common/AudioManager.h"
#include "platform/engine/Device.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
constexpr float RAD_TO_DEG = 57.29578f;

engine::Vector2 Normalized(engine::Vector2 v) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    // Too short a vector has no usable direction; returning zero avoids a division by zero, and
    // the bill then simply stays at the source during the scatter.
    if (len < 1e-5f) return {};
    return {v.x / len, v.y / len};
}
}  // namespace

void FlyingMoneyBillEffect::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("billProto", billProto);
}

void FlyingMoneyBillEffect::Start() {
    if (billProto) billProto->gameObject()->SetActive(false);
}

float FlyingMoneyBillEffect::UnsignedAngle(engine::Vector2 from, engine::Vector2 to) {
    const double lengths = std::sqrt(double(from.x) * from.x + double(from.y) * from.y) *
                           std::sqrt(double(to.x) * to.x + double(to.y) * to.y);
    if (lengths < 1e-15) return 0;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos gives NaN,
    // hence the clamp. For (0, 2) and (1, 0) the cosine is 0 and the result 90 degrees.
    const double cosine = std::clamp((double(from.x) * to.x + double(from.y) * to.y) / lengths, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine)) * RAD_TO_DEG;
}

tween::Sequence FlyingMoneyBillEffect::AnimateBillFlow(engine::Vector3 posSrc, engine::Vector3 posDst,
                                                       int waveAmount, int waveBillAmount, float spreadFactor,
                                                       std::function<void()> onCompleteAction) {
    tween::Sequence master = tween::NewSequence();
    master.SetUpdate(true).SetLink(gameObject());
    for (int wave = 0; wave < waveAmount; ++wave) {
        for (int b = 0; b < waveBillAmount; ++b) {
            engine::GameObject* clone = engine::Instantiate(billProto->gameObject(), transform());
            clone->SetActive(false);
            engine::Transform* t = clone->transform();
            t->SetPosition(posSrc);
            const float r = engine::Random::Range(0.8f, 1.2f);
            t->SetLocalScale({r, r, r});
            t->SetLocalRotationZ(engine::Random::Range(-15.f, 15.f));
            if (engine::Random::value() < TINT_PROBABILITY)
                if (auto* image = clone->GetComponent<ui::Image>()) image->color = TINT_COLOR;

            const engine::Vector2 direction = Normalized(engine::Random::insideUnitCircle());
            const float distance = engine::Random::Range(60.f, 150.f);
            const engine::Vector3 scatter{posSrc.x + direction.x * distance * spreadFactor,
                                          posSrc.y + direction.y * distance * spreadFactor, posSrc.z};
            // Aimed from the scatter point, not from the source, because that is where the final
            // leg starts. A target straight above gives an angle of 90 and so a rotation of 0 in
            // the tween below.
            const engine::Vector2 toTarget = Normalized({posDst.x - scatter.x, posDst.y - scatter.y});
            const float angle = UnsignedAngle(toTarget, {1, 0});

            // The callbacks run later, when the bill may already be gone, so they hold a checked
            // reference instead of the raw pointer.
            engine::Ref<engine::GameObject> bill = clone;
            tween::Sequence flight = tween::NewSequence();
            flight.AppendCallback([bill] {
                if (bill) bill->SetActive(true);
            });
            flight.Append(
                tween::DOMove(t, scatter, engine::Random::Range(0.4f, 0.5f)).SetEase(tween::Ease::OutBack));
            flight.AppendInterval(0.5f);
            // Turn, stretch and final move start together after the pause, because Join runs
            // alongside the last appended tween. A flight therefore takes 1.3 to 1.5 s: 0.4 to 0.5
            // of scatter, 0.5 of pause and 0.4 to 0.5 for the move, the rest fitting within that
            // last leg.
            flight.Append(
                tween::DOLocalRotate(t, engine::Vector3{0, 0, angle - 90}, engine::Random::Range(0.3f, 0.5f))
                    .SetEase(tween::Ease::InQuad));
            flight.Join(tween::DOScale(t, engine::Vector3{0.8f, 1.2f, 1}, engine::Random::Range(0.3f, 0.5f))
                            .SetEase(tween::Ease::InQuad));
            flight.Join(
                tween::DOMove(t, posDst, engine::Random::Range(0.4f, 0.5f)).SetEase(tween::Ease::InCubic));
            flight.AppendCallback([bill] {
                if (bill) engine::Destroy(bill.Get());
            });
            // Bills of one wave start together and waves overlap: wave 3 starts at 0.36 s, long
            // before wave 0 has landed.
            master.Insert(static_cast<float>(wave) * WAVE_INTERVAL, flight);
        }
    }
    // Placed once on the master, not per bill, so the sound plays a single time, just before the
    // first bills can land at 1.3 s.
    master.InsertCallback(MONEY_SOUND_TIME, [] {
        if (auto* audio = AudioManager::instance()) audio->PlayMoneyFlow();
    });
    if (onCompleteAction) master.OnComplete(std::move(onCompleteAction));
    return master;
}

}  // namespace game
