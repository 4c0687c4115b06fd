/*
 * Keeps one dot image per page by comparing the list with the page count on every frame, so it
 * needs no page-change event. A frame first adds or removes dots, then recolours the whole list,
 * but only when the active page differs from the one last seen. activePage holds that last seen
 * page, and Colour reads it for new dots and for the recolouring alike.
 */
#include "ui/widgets/ScrollViewPageDots.h"

#include "engine/lang/Registry.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/resources/Resources.h"
#include "ui/widgets/ScrollViewPageSnap.h"

namespace Kestrune::Ui {

void ScrollViewPageDots::CreationStep() {
    EngineBehaviour::CreationStep();
    dotList.clear();
    // A copy of the hidden template starts inactive too, hence the SetActive(true) in FrameStep.
    if (dot) dot->sceneObject()->SetActive(false);
}

void ScrollViewPageDots::Colour(const Engine::Ref<Engine::UI::Image>& image, std::int32_t index) const {
    if (image) image->SetColor(index == activePage ? activeColour : inactiveColour);
}

void ScrollViewPageDots::FrameStep() {
    EngineBehaviour::FrameStep();
    if (!scrollView || !dot) return;
    const std::int32_t pageCount = scrollView->PageCount();
    while (static_cast<std::int32_t>(dotList.size()) < pageCount) {
        const Engine::Ref<Engine::SceneObject> copy = Engine::Resources::Instantiate(dot->sceneObject(), dot->transform()->parent());
        copy->SetActive(true);
        const Engine::Ref<Engine::UI::Image> image = copy->GetComponent<Engine::UI::Image>();
        // The size before push_back is the new dot's index: growing from 3 to 5 pages colours
        // indices 3 and 4.
        Colour(image, static_cast<std::int32_t>(dotList.size()));
        dotList.push_back(image);
    }
    while (static_cast<std::int32_t>(dotList.size()) > pageCount) {
        if (const Engine::Ref<Engine::UI::Image>& surplus = dotList.back()) Engine::Object::Destroy(surplus->sceneObject());
        dotList.pop_back();
    }
    if (const std::int32_t active = scrollView->ActivePage(); active != activePage) {
        // Set before the loop, since Colour compares against it.
        activePage = active;
        for (std::size_t index = 0; index < dotList.size(); ++index) Colour(dotList[index], static_cast<std::int32_t>(index));
    }
}

void ScrollViewPageDots::Reflect(Engine::TypeBuilder<ScrollViewPageDots>& builder) {
    builder.Field("scrollView", &ScrollViewPageDots::scrollView);
    builder.Field("dot", &ScrollViewPageDots::dot);
    builder.Field("activeColour", &ScrollViewPageDots::activeColour);
    builder.Field("inactiveColour", &ScrollViewPageDots::inactiveColour);
}

} // namespace Kestrune::Ui
