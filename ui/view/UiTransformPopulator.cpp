/*
 * Connects a RectTransform to the transform logic of the base class. The overrides translate
 * between the rect and screen space through RectTransformExtensions, and the canvas may be null
 * there. Setup binds the wanted rectangle with the current one as its default, RefreshTransform
 * applies it or leaves the movement to the base, and OnAnimate renews the default.
 */
#include "ui/view/UiTransformPopulator.h"

#include "engine/lang/Registry.h"
#include "ui/widgets/RectTransformExtensions.h"

namespace Kestrune::Ui {

bool UiTransformPopulator::Setup() {
    if (!Rect()) return MissingReference("RectTransform");
    // Comes before the base set-up as well as the rectangle read below, so both see the updated
    // layout.
    Engine::UI::Canvas::ForceUpdateCanvases();
    if (!UiBaseTransformPopulator::Setup()) return false;
    defaultScreenRectangle = CurrentScreenRectangle();
    screenRectangle = std::make_unique<RectangleValue>(transformData, &UiDataStorageNodeTransform::screenRectangle, defaultScreenRectangle);
    return true;
}

Engine::Vector3 UiTransformPopulator::CurrentScreenPosition() const {
    const Engine::Ref<Engine::UI::RectTransform> rect = Rect();
    if (!rect) return {};
    const Engine::Vector2 position = RectTransformExtensions::GetScreenPosition(*rect, canvas.TryGet());
    return Engine::Vector3(position.x, position.y, 0.0f);
}

void UiTransformPopulator::SetCurrentScreenPosition(const Engine::Vector3& value) {
    if (const Engine::Ref<Engine::UI::RectTransform> rect = Rect())
        RectTransformExtensions::SetScreenPosition(*rect, canvas.TryGet(), Engine::Vector2(value.x, value.y));
}

Engine::Rect UiTransformPopulator::CurrentScreenRectangle() const {
    const Engine::Ref<Engine::UI::RectTransform> rect = Rect();
    return rect ? RectTransformExtensions::GetScreenRectangle(*rect, canvas.TryGet()) : Engine::Rect();
}

void UiTransformPopulator::SetCurrentScreenRectangle(const Engine::Rect& value) {
    if (const Engine::Ref<Engine::UI::RectTransform> rect = Rect()) RectTransformExtensions::SetScreenRectangle(*rect, canvas.TryGet(), value);
}

void UiTransformPopulator::RefreshTransform() {
    if (UsesPosition() && forceUpdateCanvases) Engine::UI::Canvas::ForceUpdateCanvases();
    if (!ignoreMovement && moveRectangle && screenRectangle) SetCurrentScreenRectangle(screenRectangle->Value());
    // The flag is the opposite of moveRectangle, so the two ways of moving exclude each other:
    // true applies the rectangle above and passes false, false skips it and passes true. The base
    // call is made even when ignoreMovement held the rectangle back.
    UiBaseTransformPopulator::RefreshTransform(!moveRectangle);
}

void UiTransformPopulator::OnAnimate() {
    UiBaseTransformPopulator::OnAnimate();
    // The rectangle may have been moved by the animation, so the one read now becomes the default
    // used while the node's value is unassigned. The bound value exists only after Setup, hence
    // the test.
    defaultScreenRectangle = CurrentScreenRectangle();
    if (screenRectangle) screenRectangle->SetDefault(defaultScreenRectangle);
}

void UiTransformPopulator::Reflect(Engine::TypeBuilder<UiTransformPopulator>& builder) {
    builder.Field("canvas", &UiTransformPopulator::canvas);
    builder.Field("moveRectangle", &UiTransformPopulator::moveRectangle);
    builder.Field("forceUpdateCanvases", &UiTransformPopulator::forceUpdateCanvases);
}

} // namespace Kestrune::Ui
