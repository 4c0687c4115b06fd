/*
 * Resolves an id to a locator and eases the scroll view's normalised position towards it frame by
 * frame. CreationStep fills the id map and registers an update that at first only sets ready.
 * Select stores the target in currentLocator and registers the update again if it has ended;
 * OnUpdate recomputes the target position from the locator each frame, so a moving locator is
 * followed. cancelled and finished describe the latest run and are reset when Select starts a new
 * one.
 */
#include "ui/widgets/ScrollViewSelector.h"

#include <algorithm>
#include <cmath>

#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "framework/core/execution/UpdateState.h"
#include "framework/core/execution/UpdateType.h"
#include "framework/core/helper/TimeHelper.h"
#include "ui/widgets/IUiLocatorContainer.h"

namespace Kestrune::Ui {

using Execution::UpdateState;
using Execution::UpdateType;

void ScrollViewSelector::Reflect(Engine::TypeBuilder<ScrollViewSelector>& builder) {
    builder.Field("scrollRect", &ScrollViewSelector::scrollRect);
    builder.Field("content", &ScrollViewSelector::content);
    builder.Field("locatorList", &ScrollViewSelector::locatorList);
    builder.Field("locatorContainerList", &ScrollViewSelector::locatorContainerList);
    builder.Field("smoothing", &ScrollViewSelector::smoothing);
}

void ScrollViewSelector::CreationStep() {
    EngineBehaviour::CreationStep();
    const std::string owner = sceneObject() ? sceneObject()->name() : std::string();
    for (const Engine::Ref<ScrollViewLocator>& locator : locatorList) {
        if (!locator) continue;
        const std::string id = locator->Id();
        if (id.empty()) {
            Engine::Debug::LogWarning("Scroll view selector \"" + owner + "\" skips a locator without id", this);
            continue;
        }
        // The first locator of an id is the one selected; a second would be unreachable.
        if (!locatorMap.emplace(id, Engine::Ref<IUiLocator>(locator)).second)
            Engine::Debug::LogWarning("Scroll view selector \"" + owner + "\" keeps the first locator of the duplicate id \"" + id + "\"", this);
    }
    RegisterForUpdate(UpdateType::Update);
}

bool ScrollViewSelector::Select(const std::string& id) {
    if (!ready) return false;
    Engine::Ref<IUiLocator> found;
    if (const auto own = locatorMap.find(id); own != locatorMap.end() && own->second) found = own->second;
    for (std::size_t i = 0; !found && i < locatorContainerList.size(); ++i) {
        const Engine::Ref<Engine::Component>& component = locatorContainerList[i];
        auto* container = dynamic_cast<IUiLocatorContainer*>(component.TryGet());
        if (!container) continue;
        // Asked afresh on each call, so locators a container publishes later can still be found.
        const std::map<std::string, Engine::Ref<IUiLocator>> locators = container->GetLocators();
        if (const auto hit = locators.find(id); hit != locators.end() && hit->second) found = hit->second;
    }
    if (!found) return false;
    currentLocator = found;
    // A scroll in progress just turns to the new target.
    if (!IsRegisteredForUpdate(UpdateType::Update)) {
        cancelled = false;
        finished = false;
        RegisterForUpdate(UpdateType::Update);
    }
    return true;
}

// A running scroll goes on from the position set here, since each update reads the current one.
void ScrollViewSelector::SetNormalizedPosition(const Engine::Vector2& position) {
    if (scrollRect) scrollRect->SetNormalizedPosition(position);
}

// Needs scrollRect and content to be set; OnUpdate checks both before calling.
Engine::Vector2 ScrollViewSelector::TargetFor(const IUiLocator& locator, float& threshold) const {
    const Engine::Vector2 p = locator.Position();
    Engine::Rect c = content->rect();
    const Engine::Ref<Engine::UI::RectTransform> view = scrollRect->viewRect();
    const Engine::Rect v = view ? view->rect() : Engine::Rect();
    // Compared with a squared distance, hence the squared height: 100 gives 0.0001, and above
    // about 141 the floor of 0.00005 takes over. It uses the full height, so it comes before the
    // shrinking below.
    threshold = c.height() != 0.0f ? std::max(1.0f / (c.height() * c.height()), 0.00005f) : 0.00005f;
    c.SetWidth(c.width() - v.width());
    c.SetHeight(c.height() - v.height());
    auto inverseLerp = [](float a, float b, float value) {
        // A content no larger than the view has one place only.
        if (a == b) return 0.0f;
        return std::clamp((value - a) / (b - a), 0.0f, 1.0f);
    };
    // Subtracting the view size places the locator at the view's maximum edges. With a range of
    // -1000 to -400, a view 400 high and the locator at y -300, y is (-700 + 1000) / 600 = 0.5.
    return {inverseLerp(c.xMin(), c.xMax(), p.x - v.width()), inverseLerp(c.yMin(), c.yMax(), p.y - v.height())};
}

UpdateState ScrollViewSelector::OnUpdate() {
    if (!ready) {
        ready = true;
        return UpdateState::Finished;
    }
    if (!scrollRect || !content) return UpdateState::Finished;
    if (scrollRect->Dragging()) {
        cancelled = true;
        return UpdateState::Finished;
    }
    // A destroyed target cannot be reached: the scroll ends rather than waiting for ever.
    IUiLocator* locator = currentLocator.TryGet();
    if (!locator) return UpdateState::Finished;
    if (!locator->Active()) return UpdateState::Updating;
    float threshold = 0.0f;
    const Engine::Vector2 target = TargetFor(*locator, threshold);
    const float dt = Helper::TimeHelper::CappedUnscaledDeltaTime();
    // smoothing is the share of the way left after one second: 0 arrives in a single frame of
    // non-zero length, while 0.01 covers about 37% in a frame of 0.1 s.
    const float t = std::clamp(1.0f - std::pow(smoothing, dt), 0.0f, 1.0f);
    const Engine::Vector2 current = scrollRect->normalizedPosition();
    const Engine::Vector2 next = current + (target - current) * t;
    scrollRect->SetNormalizedPosition(next);
    // On arrival the position stays at next, within the threshold of the target, without a final
    // jump.
    if ((target - next).sqrMagnitude() > threshold) return UpdateState::Updating;
    finished = true;
    return UpdateState::Finished;
}

} // namespace Kestrune::Ui
