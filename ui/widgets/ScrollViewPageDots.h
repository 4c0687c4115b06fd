#pragma once
// One dot per page of a paged scroll view, the active page's dot in activeColour and the others in
// inactiveColour. The authored dot is the template: hidden at creation, copied under its parent
// (keeping its local placement) for each page; surplus dots are destroyed. Runs every frame while
// enabled.

#include <cstdint>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/math/Colour.h"
#include "engine/object/Ref.h"
#include "engine/ui/sprites/Image.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"

namespace Kestrune::Ui {

class ScrollViewPageSnap;

/// The page dots of a paged scroll view (see the top of this header).
class ScrollViewPageDots : public EngineWrapper::EngineBehaviour {
    ENGINE_COMPONENT(ScrollViewPageDots, EngineWrapper::EngineBehaviour)

public:
    const std::vector<Engine::Ref<Engine::UI::Image>>& Dots() const { return dotList; }

    Engine::Ref<ScrollViewPageSnap> scrollView;
    Engine::Ref<Engine::UI::Image> dot;
    Engine::Colour activeColour{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Colour inactiveColour{1.0f, 1.0f, 1.0f, 0.5f};

protected:
    void CreationStep() override;
    void FrameStep() override;

private:
    static void Reflect(Engine::TypeBuilder<ScrollViewPageDots>& builder);

    void Colour(const Engine::Ref<Engine::UI::Image>& image, std::int32_t index) const;

    std::vector<Engine::Ref<Engine::UI::Image>> dotList;
    std::int32_t activePage = 0;
};

} // namespace Kestrune::Ui
