#pragma once
// The layout rebuild. Layout components and graphics mark their rect transform when something that
// their layout depends on changed (MarkLayoutForRebuild); the mark goes to the layout root, the
// outermost rect transform reached by walking up through parents that carry an active layout group
// (the marked rect transform itself when it has an active layout controller, else nothing needs
// laying out). Once per frame, before the canvases rebuild their graphics, every dirty root is
// rebuilt, outer roots first (RebuildDirtyLayouts, called by the canvas update), in four passes:
//
//   1. CalculateLayoutInputHorizontal of every active layout element, children before parents
//      (a subtree is entered only below objects that carry layout elements or a group);
//   2. SetLayoutHorizontal of every active controller, parents before children, an object's self
//      controllers (fitters) before its groups (a subtree is entered only below controllers);
//   3. CalculateLayoutInputVertical, as 1, now that every width is set;
//   4. SetLayoutVertical, as 2.
//
// Only dirty roots are rebuilt; a frame without marks does no layout work. Marks made while a root
// is being rebuilt that lead to that same root are dropped (the rebuild is what moved things);
// marks for roots still waiting join the current pass, and marks for a root already rebuilt in the
// pass wait for the next one, so every pass ends. A rect transform that changed size marks itself
// (reaching a group it belongs to or that it carries), and so does one that changed parent, together
// with its old parent.

#include <cstdint>

#include "engine/object/Ref.h"

namespace Engine {
class Transform;
}

namespace Engine::UI {

class RectTransform;

/// The layout rebuild queue and passes (see the top of this header).
class LayoutRebuilder {
public:
    LayoutRebuilder() = delete;

    /// Marks the layout of `rect` for the next rebuild (see the top of this header); nothing for an
    /// empty or destroyed Ref.
    static void MarkLayoutForRebuild(const Ref<RectTransform>& rect);
    /// Runs the four passes from `layoutRoot` now, whether or not it is dirty (it is no longer dirty
    /// after). ArgumentNullException for an empty or destroyed Ref.
    static void ForceRebuildLayoutImmediate(const Ref<RectTransform>& layoutRoot);
    /// Rebuilds every dirty root (the canvas update calls it before rebuilding graphics).
    static void RebuildDirtyLayouts();

    /// Whether a rebuild is running.
    static bool IsRebuildingLayout();
    /// Whether `root` waits for the next rebuild as a layout root.
    static bool IsDirty(const Ref<RectTransform>& root);
    /// The number of roots waiting for the next rebuild.
    static std::int32_t dirtyRootCount();
    /// The number of root rebuilds since the process started (forced ones included).
    static std::uint64_t rebuildCount();

    /// For rect transforms: the rectangle changed size.
    static void RectTransformResized(RectTransform& rect);
    /// For rect transforms: the parent changed from `previousParent`.
    static void TransformParentChanged(RectTransform& rect, const Ref<Transform>& previousParent);
};

} // namespace Engine::UI
