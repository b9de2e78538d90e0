/*
 * Flies pooled bill images from a source to a target. CreateEffect draws the random values of each
 * bill up front and stores its start time; Update compares the clock with that time, shows the
 * bill, has Place set its pose from the elapsed time, and switches it off on landing. A completion
 * is stored with the latest landing time of its effect and runs from Update after the bills have
 * been moved. bills_ is the shared pool, and its flying flag decides whether TakeBill may hand a
 * bill out again.
 */
#include "game/Scenes/DanceGame/UI/DanceRewardEffectWidget.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/Common/UI/FlyingMoneyBillEffect.h"
#include "game/Utils/RandomUtils.h"
#include "platform/engine/Device.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Time.h"
#include "platform/tween/Ease.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {

engine::Vector2 Normalized(engine::Vector2 v) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    // Avoids a division by almost zero. A random direction this short gives a burst point equal to
    // the source.
    if (len <= 1e-5f) return {};
    return {v.x / len, v.y / len};
}

// Progress of a part of the flight that starts at `from` and lasts `duration`, eased.
float Part(float elapsed, float from, float duration, tween::Ease ease) {
    // A part without length is a step: 0 before its start, 1 from then on.
    if (duration <= 0) return elapsed >= from ? 1.f : 0.f;
    // Time is clamped before easing, so a late frame ends exactly on the final pose.
    return tween::Evaluate(ease, std::clamp((elapsed - from) / duration, 0.f, 1.f));
}

}  // namespace

void DanceRewardEffectWidget::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("particlePrototypes", particlePrototypes);
}

void DanceRewardEffectWidget::OnEnable() {
    // The templates are hidden; their copies are what the player sees.
    for (auto& proto : particlePrototypes)
        if (proto) proto->gameObject()->SetActive(false);
}

int DanceRewardEffectWidget::FlyingCount() const {
    return static_cast<int>(
        std::count_if(bills_.begin(), bills_.end(), [](const Bill& b) { return b.flying; }));
}

// Prefers a landed bill of the same prototype, then restyles another landed one, and clones when
// none is free. The caller must set flying before the next call, or the same bill may be handed
// out twice. The pointer lasts until bills_ next grows.
DanceRewardEffectWidget::Bill* DanceRewardEffectWidget::TakeBill(int prototype) {
    ui::Image* proto = particlePrototypes[static_cast<size_t>(prototype)].Get();
    Bill* free = nullptr;
    for (Bill& b : bills_)
        if (!b.flying && b.object) {
            free = &b;
            if (b.prototype == prototype) return &b;
        }
    if (free) {
        // A landed bill of another kind takes on the look of the one drawn.
        if (auto* image = free->object->GetComponent<ui::Image>()) {
            image->sprite = proto->sprite;
            image->color = proto->color;
        }
        if (auto* rect = ui::RectTransform::Of(free->object.Get()))
            if (auto* protoRect = ui::RectTransform::Of(proto->gameObject()))
                rect->SetSizeDelta(protoRect->sizeDelta());
        // Records the new look, so a later search for this prototype finds the bill as an exact
        // match.
        free->prototype = prototype;
        return free;
    }
    engine::GameObject* clone = engine::Instantiate(proto->gameObject(), transform());
    // Stays hidden until Update reaches its start time, which matters for later waves.
    clone->SetActive(false);
    Bill bill;
    bill.object = clone;
    bill.prototype = prototype;
    bills_.push_back(bill);
    return &bills_.back();
}

void DanceRewardEffectWidget::CreateEffect(engine::Vector3 posSrc, engine::Vector3 posDst, int waveAmount,
                                           int waveBillAmount, float spreadFactor,
                                           std::function<void()> onCompleteAction) {
    const double now = engine::Time::unscaledTimeAsDouble();
    // Starts at now, so an effect that makes no bills still completes, at the next Update.
    double lastLanding = now;
    for (int wave = 0; wave < waveAmount && !particlePrototypes.empty(); ++wave) {
        for (int b = 0; b < waveBillAmount; ++b) {
            const engine::Ref<ui::Image> picked = RandomUtils::GetRandom(particlePrototypes);
            // An empty slot in the list costs one bill of the wave; no other is drawn in its
            // place.
            if (!picked) continue;
            const int prototype =
                static_cast<int>(std::find(particlePrototypes.begin(), particlePrototypes.end(), picked) -
                                 particlePrototypes.begin());
            // This reference is used within this pass of the loop alone, since the next TakeBill
            // may move the vector.
            Bill& bill = *TakeBill(prototype);
            engine::Transform* t = bill.object->transform();
            t->SetPosition(posSrc);
            const float s = engine::Random::Range(0.8f, 1.2f);
            bill.startScale = {s, s, s};
            t->SetLocalScale(bill.startScale);
            bill.startRotation = engine::Random::Range(-15.f, 15.f);
            t->SetLocalRotationZ(bill.startRotation);

            const engine::Vector2 direction = Normalized(engine::Random::insideUnitCircle());
            // With a spreadFactor of 2 the burst distance lies between 120 and 300.
            const float distance = engine::Random::Range(60.f, 150.f) * spreadFactor;
            bill.src = posSrc;
            bill.dst = posDst;
            bill.burst = {posSrc.x + direction.x * distance, posSrc.y + direction.y * distance, posSrc.z};
            const engine::Vector2 toTarget = Normalized({posDst.x - bill.burst.x, posDst.y - bill.burst.y});
            const float heading = FlyingMoneyBillEffect::UnsignedAngle(toTarget, {1, 0});
            // The turn takes the short way round, as a rotation tween does.
            const float end = heading - 90;
            bill.endRotation = end;
            // The remainder folds the turn into -180 to 180 degrees and the start is moved to fit.
            // An end of 60 and a start of -15 differ by 75, so the start stays; a difference of
            // 190 would become -170.
            bill.startRotation = end - std::remainder(end - bill.startRotation, 360.f);
            bill.toBurst = engine::Random::Range(0.2f, 0.3f);
            bill.rotate = engine::Random::Range(0.3f, 0.5f);
            bill.scale = engine::Random::Range(0.3f, 0.5f);
            bill.toTarget = engine::Random::Range(0.4f, 0.5f);
            // Wave 0 leaves at once, and wave 2 leaves 0.24 seconds after now.
            bill.startAt = now + static_cast<double>(wave) * WAVE_INTERVAL;
            bill.flying = true;
            bill.shown = false;
            // Must match the landing test in Update, or the completion would run too early or too
            // late. With 0.25 to the burst, the 0.1 hold and a longest part of 0.45, a bill lands
            // 0.8 seconds after its start.
            const double landing =
                bill.startAt + bill.toBurst + BURST_HOLD + std::max({bill.rotate, bill.scale, bill.toTarget});
            lastLanding = std::max(lastLanding, landing);
        }
    }
    if (onCompleteAction) completions_.push_back({lastLanding, std::move(onCompleteAction)});
}

// The pose depends on elapsed time and the stored values alone, so skipped frames do not add up to
// an error.
void DanceRewardEffectWidget::Place(Bill& bill, float elapsed) {
    engine::Transform* t = bill.object->transform();
    const float second = bill.toBurst + BURST_HOLD;
    if (elapsed < second) {
        // OutBack overshoots past 1 before settling, hence the unclamped lerp. During the hold the
        // progress stays at 1 and the bill rests at the burst point.
        const float k = Part(elapsed, 0, bill.toBurst, tween::Ease::OutBack);
        t->SetPosition(engine::Vector3::LerpUnclamped(bill.src, bill.burst, k));
        return;
    }
    t->SetPosition(engine::Vector3::LerpUnclamped(
        bill.burst, bill.dst, Part(elapsed, second, bill.toTarget, tween::Ease::InCubic)));
    t->SetLocalRotationZ(engine::Mathf::LerpUnclamped(
        bill.startRotation, bill.endRotation, Part(elapsed, second, bill.rotate, tween::Ease::InQuad)));
    t->SetLocalScale(engine::Vector3::LerpUnclamped(bill.startScale, {0.8f, 1.2f, 1},
                                                    Part(elapsed, second, bill.scale, tween::Ease::InQuad)));
}

void DanceRewardEffectWidget::Update() {
    const double now = engine::Time::unscaledTimeAsDouble();
    for (Bill& bill : bills_) {
        if (!bill.flying || !bill.object || now < bill.startAt) continue;
        const float elapsed = static_cast<float>(now - bill.startAt);
        if (!bill.shown) {
            bill.shown = true;
            bill.object->SetActive(true);
        }
        // Placed before the landing check, so the last visible pose is at the target.
        Place(bill, elapsed);
        if (elapsed >= bill.toBurst + BURST_HOLD + std::max({bill.rotate, bill.scale, bill.toTarget})) {
            bill.flying = false;
            bill.shown = false;
            bill.object->SetActive(false);
        }
    }
    // A completion may start new flights: run those due from a list of their own.
    for (size_t i = 0; i < completions_.size();) {
        if (now < completions_[i].at) {
            ++i;
            continue;
        }
        // Moved out and erased before the call, because the action may call CreateEffect, which
        // appends to completions_ and could move its storage.
        std::function<void()> action = std::move(completions_[i].action);
        // The next entry slides into slot i, so the index is not advanced.
        completions_.erase(completions_.begin() + static_cast<std::ptrdiff_t>(i));
        if (action) action();
    }
}

}  // namespace game
