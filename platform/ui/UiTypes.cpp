/*
 * Binds the UI's C++ types to string names in the registry that the caller passes in. Components
 * and the sprite asset go through two different registration calls, and nothing is kept here, so
 * the result lives wholly in that registry. Types built on a shared base are entered as the
 * concrete classes alone.
 */
#include "platform/ui/UiTypes.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace ui {

void RegisterTypes(engine::TypeRegistry& types) {
    types.RegisterComponent<RectTransform>("RectTransform");
    types.RegisterComponent<Canvas>("Canvas");
    types.RegisterComponent<CanvasScaler>("CanvasScaler");
    types.RegisterComponent<CanvasGroup>("CanvasGroup");
    types.RegisterComponent<Image>("Image");
    types.RegisterComponent<Text>("Text");
    types.RegisterComponent<Mask>("Mask");
    types.RegisterComponent<Button>("Button");
    types.RegisterComponent<Toggle>("Toggle");
    types.RegisterComponent<Slider>("Slider");
    types.RegisterComponent<ScrollRect>("ScrollRect");
    // HorizontalOrVerticalLayoutGroup, the base of VerticalLayoutGroup, gets no name of its own
    // here. The name is a literal separate from the class, so renaming a class in C++ leaves its
    // registered name as it was.
    types.RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    types.RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup");
    types.RegisterComponent<GridLayoutGroup>("GridLayoutGroup");
    types.RegisterComponent<LayoutElement>("LayoutElement");
    types.RegisterComponent<ContentSizeFitter>("ContentSizeFitter");
    types.RegisterComponent<SafeArea>("SafeArea");
    types.RegisterComponent<EventSystem>("EventSystem");
    // Sprite is registered as a data asset rather than a component, under a lowercase name.
    types.RegisterDataAsset<Sprite>("sprite");
}

}  // namespace ui
