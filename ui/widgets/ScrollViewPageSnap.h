#pragma once
// Turns the framework scroll view into a paged view: every active direct child of its content is a
// page. When a drag ends the view glides to the page that covers most of the viewport, or one page
// further when the release was flicked faster than jogVelocityThreshold (viewports per second);
// code may also set the page (ignored during a drag). The glide runs on the framework's every-frame
// update, only from a trigger (enable, content change, drag end, ActivePage set) until it arrives
// or a drag interrupts it: each frame it covers 1 - smoothing^dt of the distance left and ends with
// an exact jump once less than about a pixel of the paging axis is left.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"
#include "ui/widgets/ScrollRect.h"
#include "ui/widgets/ScrollViewPagePriority.h"

namespace Kestrune::Ui {

/// A paged scroll view (see the top of this header).
class ScrollViewPageSnap : public EngineWrapper::EngineBehaviour {
    ENGINE_COMPONENT(ScrollViewPageSnap, EngineWrapper::EngineBehaviour)

public:
    /// One page: its transform and the priority component found on it when the page was made.
    class Page {
    public:
        explicit Page(Engine::Ref<Engine::UI::RectTransform> transform)
            : Transform(std::move(transform)), PagePriority(Transform->GetComponent<ScrollViewPagePriority>()) {}
        std::int32_t Priority() const { return PagePriority ? PagePriority->priority : 0; }

        Engine::Ref<Engine::UI::RectTransform> Transform;
        Engine::Ref<ScrollViewPagePriority> PagePriority;
    };

    /// The most smoothing used: a smoothing of 1 or more would never move the view.
    static constexpr float kMaximumSmoothing = 0.999f;

    std::int32_t PageCount() const { return static_cast<std::int32_t>(pageList.size()); }
    /// targetPage clamped to the pages.
    std::int32_t ActivePage() const;
    /// Ignored while the view is dragged; otherwise the page to glide to.
    void SetActivePage(std::int32_t value);
    /// The first page of the highest priority above 0; 0 when none has one.
    std::int32_t PriorityPage() const;
    bool Interactable() const { return scrollRect && scrollRect->Interactable(); }
    void SetInteractable(bool value);
    /// The pages are rebuilt at the next update.
    void RefreshPages();
    /// The page covering most of the viewport (0 when none overlaps it).
    std::int32_t ClosestPage() const;
    const std::vector<Page>& Pages() const { return pageList; }

    bool Cancelled() const { return cancelled; }
    void SetCancelled(bool value) { cancelled = value; }
    bool Finished() const { return finished; }
    void SetFinished(bool value) { finished = value; }

    Execution::UpdateState OnUpdate() override;

    Engine::Ref<ScrollRect> scrollRect;
    Engine::Ref<Engine::UI::RectTransform> content;
    float smoothing = 0.01f;
    float jogVelocityThreshold = 0.5f;
    /// The scroll view's over-limit report, relayed (limit, velocity, held).
    Engine::Event<const Engine::Vector2&, const Engine::Vector2&, bool> draggingOverLimit;

protected:
    void CreationStep() override;
    void EnableStep() override;
    void DestructionStep() override;

private:
    static void Reflect(Engine::TypeBuilder<ScrollViewPageSnap>& builder);

    void StartUpdating();
    void RebuildPages();
    std::int32_t DragEndPage() const;
    void OnContentSizeChanged(const Engine::Vector3& size);
    void OnDraggingChanged(bool dragging);
    void OnDraggingOverLimit(const Engine::Vector2& limit, const Engine::Vector2& velocity, bool held);
    void Subscribe(bool subscribe);

    std::vector<Page> pageList;
    std::int32_t targetPage = 0;
    bool refreshPages = false;
    bool cancelled = false;
    bool finished = false;
    /// The scroll view subscribed to at creation, so destruction leaves the same one.
    Engine::Ref<ScrollRect> subscribed;
};

} // namespace Kestrune::Ui
