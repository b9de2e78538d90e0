/*
 * Walks the draw layers in order and feeds what each object shows into one running hash. Since
 * bytes go in as a sequence, the same objects in another order give another value. Addresses of
 * objects, components and classes are part of it, so a value can be compared only with others from
 * the same run of the process. KindsOf decides once per class which extra fields HashComponent may
 * read.
 */
#include "platform/ui/UiFingerprint.h"

#include <cstring>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "platform/engine/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ITextDescribed.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"

namespace ui {

namespace {

// 64-bit FNV-1a.
class Hash {
public:
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        // The byte is mixed in before the multiplication, which spreads it to higher bits and
        // makes the order of bytes matter.
        for (size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 0x100000001b3ull;
    }
    // Hashes the raw bytes of v, so it suits numbers, enums, bools and pointers. A struct with
    // padding could hash differently for equal values, and a pointer adds its address, not what it
    // points to.
    template <typename T>
    Hash& operator<<(const T& v) {
        Bytes(&v, sizeof v);
        return *this;
    }
    // The length goes first so that neighbouring strings cannot run together: "ab", "c" and "a",
    // "bc" give different input.
    Hash& operator<<(const std::string& s) {
        *this << s.size();
        Bytes(s.data(), s.size());
        return *this;
    }
    uint64_t Value() const { return h_; }

private:
    uint64_t h_ = 0xcbf29ce484222325ull;
};

// What a component's class is, among the kinds the renderer tells apart; remembered per class.
enum : uint8_t { BEHAVIOUR = 1, BUTTON = 2, TOGGLE = 4, SLIDER = 8, SCROLL = 16, DESCRIBED = 32 };

// The component must not be null, since typeid looks at the object to find its actual class. The
// casts run on the first sight of a class; later components of that class take the remembered
// bits.
uint8_t KindsOf(engine::Component* c) {
    static std::unordered_map<const std::type_info*, uint8_t> memo;
    const std::type_info* t = &typeid(*c);
    if (auto it = memo.find(t); it != memo.end()) return it->second;
    // The bits add up, so a class that is several of these things gets all of them.
    uint8_t k = 0;
    if (dynamic_cast<engine::Behaviour*>(c)) k |= BEHAVIOUR;
    if (dynamic_cast<Button*>(c)) k |= BUTTON;
    if (dynamic_cast<Toggle*>(c)) k |= TOGGLE;
    if (dynamic_cast<Slider*>(c)) k |= SLIDER;
    if (dynamic_cast<ScrollRect*>(c)) k |= SCROLL;
    if (dynamic_cast<ITextDescribed*>(c)) k |= DESCRIBED;
    return memo.emplace(t, k).first->second;
}

void HashComponent(Hash& h, engine::Component* c) {
    const uint8_t kinds = KindsOf(c);
    // The class too: a component made where a destroyed one was may handle other events.
    h << static_cast<const void*>(c) << static_cast<const void*>(&typeid(*c)) << c->IsDestroying();
    // The enabled state is read only for behaviours; the bit makes the static cast valid.
    if (kinds & BEHAVIOUR) h << static_cast<engine::Behaviour*>(c)->enabled();
    if (UIBehaviour* u = UIBehaviour::Of(c)) {
        const uint32_t ui = u->UiKinds();
        if (ui & UIBehaviour::KIND_GRAPHIC) {
            auto* g = static_cast<Graphic*>(u);
            // Of the colour only the alpha goes in, so a change of hue alone leaves the hash as it
            // was.
            h << g->color.a << g->raycastTarget;
        }
        // Not an alternative to the branch above: a Text reports both the graphic and the text
        // kind and adds the fields of both.
        if (ui & UIBehaviour::KIND_TEXT) {
            auto* t = static_cast<Text*>(u);
            h << t->text << t->supportRichText;
        }
        if (ui & UIBehaviour::KIND_IMAGE) {
            auto* i = static_cast<Image*>(u);
            // The sprite counts by its address, so another sprite changes the hash but an edit
            // inside the same one does not.
            h << static_cast<const void*>(i->sprite.Get()) << i->type << i->ClampedFillAmount();
        }
        if (ui & UIBehaviour::KIND_CANVAS) {
            auto* cv = static_cast<Canvas*>(u);
            h << cv->sortingOrder << cv->overrideSorting;
        }
    }
    if (kinds & (BUTTON | TOGGLE | SLIDER)) h << static_cast<Selectable*>(c)->interactable;
    if (kinds & TOGGLE) h << static_cast<Toggle*>(c)->IsOn();
    if (kinds & SLIDER) {
        auto* s = static_cast<Slider*>(c);
        h << s->value() << s->minValue << s->maxValue << s->direction;
    }
    if (kinds & SCROLL) {
        auto* s = static_cast<ScrollRect*>(c);
        h << s->horizontal << s->vertical;
        // A position matters only along an axis that scrolls; the flags hashed before it keep the
        // two axes apart.
        if (s->horizontal) h << s->horizontalNormalizedPosition();
        if (s->vertical) h << s->verticalNormalizedPosition();
    }
    if (kinds & DESCRIBED) {
        // The bit came from this same cast on this class, so the result is not null.
        auto* d = dynamic_cast<ITextDescribed*>(c);
        h << d->TextLine() << d->CoversChildren();
    }
}

}  // namespace

uint64_t UiFingerprint::Of() {
    Hash h;
    // The current event system goes in by address, so switching to another one, or to none,
    // changes the hash.
    h << engine::Screen::width() << engine::Screen::height()
      << static_cast<const void*>(EventSystem::current());
    UiSystem& ui = UiSystem::Get();
    // A copy, because DrawLayers returns a list inside UiSystem that its next call overwrites.
    const std::vector<Canvas*> layers = ui.DrawLayers();
    h << layers.size();
    for (Canvas* layer : layers) {
        h << static_cast<const void*>(layer);
        // Everything the walk enters, transparent subtrees too: they still take taps.
        ui.WalkLayer(layer, [&](engine::GameObject* go, const UiSystem::DrawState& st) {
            h << static_cast<const void*>(go) << go->name() << st.depth << st.alpha << st.blocksRaycasts
              << st.interactable << st.clipped;
            // The clip rectangle is hashed only when it applies; the flag just before it tells
            // both cases apart.
            if (st.clipped) h << st.clip.x << st.clip.y << st.clip.width << st.clip.height;
            h << st.world.a << st.world.b << st.world.c << st.world.d << st.world.tx << st.world.ty;
            if (const RectTransform* r = RectTransform::Of(go)) {
                const engine::Rect lr = r->rect();
                h << lr.x << lr.y << lr.width << lr.height;
            }
            const auto& comps = go->Components();
            // The count marks where this object's components end. It includes the first entry,
            // which the loop passes over as UIBehaviour::Find does.
            h << comps.size();
            for (size_t i = 1; i < comps.size(); ++i) HashComponent(h, comps[i].get());
            return true;
        });
    }
    return h.Value();
}

}  // namespace ui
