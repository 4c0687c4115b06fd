#pragma once
// A scroll target placed on an item of a scroll view's content: its id is authored, its position is
// its anchored position, or with `overridePivot` the point of its rectangle at `pivot`.

#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"
#include "ui/widgets/IUiLocator.h"

namespace Kestrune::Ui {

/// An authored scroll target (see the top of this header).
class ScrollViewLocator : public EngineWrapper::EngineBehaviour, public IUiLocator {
    ENGINE_COMPONENT(ScrollViewLocator, EngineWrapper::EngineBehaviour)
    ENGINE_INTERFACES(IUiLocator);
    static void Reflect(::Engine::TypeBuilder<ScrollViewLocator>& builder);

public:
    ScrollViewLocator() = default;

    std::string Id() const override { return locatorId; }
    Engine::Vector2 Position() const override;
    /// Enabled and active in the hierarchy.
    bool Active() const override { return isActiveAndEnabled(); }
    Engine::Ref<Engine::UI::RectTransform> RectTransform() const;

    std::string locatorId;
    bool overridePivot = false;
    Engine::Vector2 pivot{0.5f, 0.5f};
};

} // namespace Kestrune::Ui
