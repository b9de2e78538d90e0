#include "game/Scenes/DanceGame/UI/DanceRewardEffectWidget.h"

#include <cmath>
#include <utility>

#include "game/Common/UI/FlyingMoneyBillEffect.h"
#include "game/Utils/RandomUtils.h"
#include "platform/engine/Device.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
engine::Vector2 Normalized(engine::Vector2 v) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    if (len <= 1e-5f) return {};
    return {v.x / len, v.y / len};
}
}  // namespace

void DanceRewardEffectWidget::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("particlePrototypes", particlePrototypes);
}

void DanceRewardEffectWidget::OnEnable() {
    for (auto& proto : particlePrototypes)
        if (proto) proto->gameObject()->SetActive(false);
}

tween::Sequence DanceRewardEffectWidget::CreateEffect(engine::Vector3 posSrc, engine::Vector3 posDst, int waveAmount,
                                                      int waveBillAmount, float spreadFactor,
                                                      std::function<void()> onCompleteAction) {
    tween::Sequence master = tween::NewSequence();
    master.SetUpdate(true).SetLink(gameObject());
    for (int wave = 0; wave < waveAmount && !particlePrototypes.empty(); ++wave) {
        for (int b = 0; b < waveBillAmount; ++b) {
            ui::Image* proto = RandomUtils::GetRandom(particlePrototypes).Get();
            if (!proto) continue;
            engine::GameObject* clone = engine::Instantiate(proto->gameObject(), transform());
            clone->SetActive(false);
            engine::Transform* t = clone->transform();
            t->SetPosition(posSrc);
            const float s = engine::Random::Range(0.8f, 1.2f);
            t->SetLocalScale({s, s, s});
            t->SetLocalRotationZ(engine::Random::Range(-15.f, 15.f));

            const engine::Vector2 direction = Normalized(engine::Random::insideUnitCircle());
            const float distance = engine::Random::Range(60.f, 150.f) * spreadFactor;
            const engine::Vector3 burst{posSrc.x + direction.x * distance, posSrc.y + direction.y * distance, posSrc.z};
            const engine::Vector2 toTarget = Normalized({posDst.x - burst.x, posDst.y - burst.y});
            const float heading = FlyingMoneyBillEffect::UnsignedAngle(toTarget, {1, 0});

            engine::Ref<engine::GameObject> bill = clone;
            tween::Sequence flight = tween::NewSequence();
            flight.AppendCallback([bill] {
                if (bill) bill->SetActive(true);
            });
            flight.Append(tween::DOMove(t, burst, engine::Random::Range(0.2f, 0.3f)).SetEase(tween::Ease::OutBack));
            flight.AppendInterval(0.1f);
            flight.Append(tween::DOLocalRotate(t, engine::Vector3{0, 0, heading - 90}, engine::Random::Range(0.3f, 0.5f))
                              .SetEase(tween::Ease::InQuad));
            flight.Join(tween::DOScale(t, engine::Vector3{0.8f, 1.2f, 1}, engine::Random::Range(0.3f, 0.5f))
                            .SetEase(tween::Ease::InQuad));
            flight.Join(tween::DOMove(t, posDst, engine::Random::Range(0.4f, 0.5f)).SetEase(tween::Ease::InCubic));
            flight.AppendCallback([bill] {
                if (bill) engine::Destroy(bill.Get());
            });
            master.Insert(static_cast<float>(wave) * WAVE_INTERVAL, flight);
        }
    }
    if (onCompleteAction) master.OnComplete(std::move(onCompleteAction));
    return master;
}

}  // namespace game
