/*
 * Builds and removes the overlay that stands for a full-screen ad. Open creates a persistent root
 * with a black background, a title and a close button, and root_ holds it until Close. The button
 * only runs the given callback, so whoever opened the screen must call Close in response.
 */
#include "platform/mediation/AdScreen.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Runtime.h"
#include "platform/mediation/MediationSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace mediation {

namespace {
const char* Kind(AdFormat f) {
    switch (f) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::Banner:
            return "banner";
        case AdFormat::MRec:
            return "mrec";
    }
    return "ad";
}

ui::RectTransform* Stretched(const char* name, engine::Transform* parent) {
    ui::RectTransform* rect = ui::RectTransform::CreateObject(name, parent);
    rect->SetAnchors({0, 0}, {1, 1});
    return rect;
}
}  // namespace

std::string AdScreen::Describe(const ShowingAd& ad) {
    // The placement names the ad, and the ad unit stands in when it is empty: a rewarded ad of
    // unit "u1" without a placement reads "[rewarded u1]".
    return std::string("[") + Kind(ad.format) + " " + (ad.placement.empty() ? ad.adUnit : ad.placement) + "]";
}

void AdScreen::Open(const ShowingAd& ad, std::function<void()> onClose) {
    // Removes an overlay that is still open, which would otherwise lose its only reference when
    // root_ is replaced.
    Close();
    ui::RectTransform* root = Stretched(OBJECT_NAME, nullptr);
    engine::DontDestroyOnLoad(root->gameObject());
    root->gameObject()->AddComponent<ui::Canvas>()->sortingOrder = SORTING_ORDER;
    root->gameObject()->AddComponent<ui::Image>()->color = engine::Color{0, 0, 0, 1};

    ui::RectTransform* title = ui::RectTransform::CreateObject("Title", root);
    title->SetAnchoredPosition({0, 120});
    title->SetSizeDelta({900, 80});
    auto* text = title->gameObject()->AddComponent<ui::Text>();
    text->text = Describe(ad);
    // The texts take no raycasts, so a tap on the button's label reaches the button beneath it.
    text->raycastTarget = false;

    ui::RectTransform* close = ui::RectTransform::CreateObject("Close", root);
    close->SetAnchoredPosition({0, -120});
    close->SetSizeDelta({320, 100});
    close->gameObject()->AddComponent<ui::Image>();
    auto* button = close->gameObject()->AddComponent<ui::Button>();
    ui::RectTransform* label = Stretched("Label", close);
    auto* labelText = label->gameObject()->AddComponent<ui::Text>();
    labelText->text = CLOSE_LABEL;
    labelText->raycastTarget = false;
    // The listener owns the callback for as long as the button lives. An empty function is allowed
    // and makes the button do nothing.
    button->onClick.AddListener([onClose = std::move(onClose)] {
        if (onClose) onClose();
    });
    root_ = root->gameObject();
}

void AdScreen::Close() {
    // Closing twice, or with nothing open, does nothing. The reference is cleared here, so IsOpen
    // reads false as soon as this returns.
    if (root_) engine::Destroy(root_.Get());
    root_.Reset();
}

}  // namespace mediation
