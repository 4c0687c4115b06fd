#pragma once
// A group setting over a subtree: alpha (multiplied into the drawn colours of every graphic below),
// interactable and blocks-raycasts (read by selectables and raycasters), and ignoreParentGroups,
// which stops the walk up at this group. Every change tells the UI components below
// (UIBehaviour::OnCanvasGroupChanged), so graphics update their renderers' alpha without a rebuild.

#include "engine/object/Behaviour.h"

namespace Engine {
class Transform;
}

namespace Engine::UI {

/// Alpha and interaction settings for a subtree (see the top of this header).
class CanvasGroup : public Behaviour {
    ENGINE_COMPONENT(CanvasGroup, Behaviour)
    static void Reflect(::Engine::TypeBuilder<CanvasGroup>& builder);

public:
    CanvasGroup() = default;

    float alpha() const { return m_Alpha; }
    /// Clamped to 0..1.
    void SetAlpha(float value);
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool value);
    bool blocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool value);
    bool ignoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

    /// The product of the alphas of the enabled groups at and above a transform, up to and
    /// including the first that ignores its parents.
    static float InheritedAlpha(const Transform& at);
    /// Whether every enabled group at and above (within the same bound) is interactable.
    static bool InheritedInteractable(const Transform& at);
    /// Whether every enabled group at and above (within the same bound) blocks raycasts.
    static bool InheritedBlocksRaycasts(const Transform& at);

protected:
    void EnableStep() override;
    void DisableStep() override;

private:
    void NotifyChanged();
    template <typename Visit>
    static void WalkGroups(const Transform& at, Visit visit);

    /// Set during the disable step, so the walk already leaves this group out.
    bool leaving_ = false;

    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

} // namespace Engine::UI
