#pragma once
// A paged scroll view over a page snap node (per-frame mode). The node's target page is applied
// once, in the first refresh in which the view has a page, and then on every assignment of it (also
// of the same page, which moves the view back to it). Each refresh writes the interactable flag and,
// once the view has pages, reports page, page count and priority page under `id` (nothing for an
// empty id); shutdown removes that report. A fling beyond the ends faster than scrollLimitVelocity
// on an axis and away from that end is reported once, in the refresh after it.

#include <memory>
#include <optional>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodeScrollViewPageSnap.h"
#include "ui/view/UiPopulator.h"
#include "ui/widgets/ScrollViewPageSnap.h"

namespace Kestrune::Ui {

/// The page snap populator (see the top of this header).
class UiScrollViewPageSnapPopulator : public UiPopulator {
    ENGINE_COMPONENT(UiScrollViewPageSnapPopulator, UiPopulator)

public:
    /// A fling beyond the ends waiting to be reported.
    class DragLimit {
    public:
        Engine::Vector2 Limit;
        Engine::Vector3 Velocity;
        bool Held = false;
    };

    Engine::Ref<UiDataStorageNode> Node() const override { return scrollViewPageSnapData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { scrollViewPageSnapData = node.As<UiDataStorageNodeScrollViewPageSnap>(); }
    bool Setup() override;
    void Refresh() override;
    void Shutdown() override;
    /// The snapper's over-limit event.
    void OnDraggingOverLimit(const Engine::Vector2& limit, const Engine::Vector2& velocity, bool held);

    const std::optional<DragLimit>& DraggedOverLimit() const { return draggedOverLimit; }

    Engine::Ref<UiDataStorageNodeScrollViewPageSnap> scrollViewPageSnapData;
    Engine::Ref<ScrollViewPageSnap> scrollViewPageSnap;
    std::string id;
    Engine::Vector2 scrollLimitVelocity{1.0f, 1.0f};

private:
    static void Reflect(Engine::TypeBuilder<UiScrollViewPageSnapPopulator>& builder);

    void OnTargetPageAssigned(const std::int32_t& current, const std::int32_t& value);

    std::unique_ptr<BooleanValue> interactable;
    std::unique_ptr<IntegerValue> targetPage;
    bool activePageSet = false;
    std::optional<DragLimit> draggedOverLimit;
    Engine::Ref<ScrollViewPageSnap> subscribed;
};

} // namespace Kestrune::Ui
