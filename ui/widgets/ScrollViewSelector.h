#pragma once
// Scrolls a framework scroll view smoothly until a named target is in view. Targets are the own
// locators (by id, fixed at creation) and, searched after them in order, the locators the
// containers publish. Select answers whether the id was found; a found target becomes the current
// one and the selector scrolls towards it in the framework's every-frame update:
//   1. the first update only makes the selector ready (Select answers false before it);
//   2. a drag of the view cancels the scroll (Cancelled), a destroyed target ends it;
//   3. an inactive target holds the scroll in place until it becomes active;
//   4. otherwise the normalised position moves by the fraction 1 - smoothing^dt of what is left
//      towards the target (dt: the unscaled frame time, capped), and the scroll ends (Finished)
//      once the rest is within the threshold.
// Duplicate or empty ids among the own locators keep the first and are logged.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"
#include "ui/widgets/IUiLocator.h"
#include "ui/widgets/ScrollRect.h"
#include "ui/widgets/ScrollViewLocator.h"

namespace Kestrune::Ui {

/// Scrolls a view to a target (see the top of this header).
class ScrollViewSelector : public EngineWrapper::EngineBehaviour {
    ENGINE_COMPONENT(ScrollViewSelector, EngineWrapper::EngineBehaviour)
    static void Reflect(::Engine::TypeBuilder<ScrollViewSelector>& builder);

public:
    ScrollViewSelector() = default;

    /// Whether the id was found (always false before the first update).
    bool Select(const std::string& id);
    void SetNormalizedPosition(const Engine::Vector2& position);
    Execution::UpdateState OnUpdate() override;

    bool Cancelled() const { return cancelled; }
    bool Finished() const { return finished; }
    bool Ready() const { return ready; }
    Engine::Ref<IUiLocator> CurrentLocator() const { return currentLocator; }

    Engine::Ref<ScrollRect> scrollRect;
    Engine::Ref<Engine::UI::RectTransform> content;
    std::vector<Engine::Ref<ScrollViewLocator>> locatorList;
    /// Components that publish locators (IUiLocatorContainer); others are skipped with a warning.
    std::vector<Engine::Ref<Engine::Component>> locatorContainerList;
    float smoothing = 0.0f;

protected:
    void CreationStep() override;

private:
    /// The target position of the view for a locator, and the arrival threshold.
    Engine::Vector2 TargetFor(const IUiLocator& locator, float& threshold) const;

    std::map<std::string, Engine::Ref<IUiLocator>> locatorMap;
    Engine::Ref<IUiLocator> currentLocator;
    bool cancelled = false;
    bool finished = false;
    bool ready = false;
};

} // namespace Kestrune::Ui
