/*
 * Combines canvas group settings up the transform chain and tells the UI behaviours below when
 * they change. The inherited values are worked out on each call by one shared walk, with nothing
 * cached here. Setters notify only on a real change.
 */
#include "engine/ui/canvas/CanvasGroup.h"

#include <algorithm>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/core/UIBehaviour.h"

namespace Engine::UI {



template <typename Visit>
void CanvasGroup::WalkGroups(const Transform& at, Visit visit) {
    for (const Transform* t = &at; t != nullptr; t = t->parent().TryGet()) {
        bool stop = false;
        for (const Ref<CanvasGroup>& group : t->GetComponents<CanvasGroup>()) {
            if (!group->isActiveAndEnabled() || group->leaving_) continue;
            visit(*group);
            // Every group on this object is still visited; only the objects above are cut off.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop) return;
    }
}


void CanvasGroup::SetAlpha(float value) {
    // Clamped before comparing, so setting 1.5 on a group already at 1 notifies nobody.
    value = std::clamp(value, 0.0f, 1.0f);
    if (m_Alpha == value) return;
    m_Alpha = value;
    NotifyChanged();
}

void CanvasGroup::SetInteractable(bool value) {
    if (m_Interactable == value) return;
    m_Interactable = value;
    NotifyChanged();
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    if (m_BlocksRaycasts == value) return;
    m_BlocksRaycasts = value;
    NotifyChanged();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (m_IgnoreParentGroups == value) return;
    m_IgnoreParentGroups = value;
    NotifyChanged();
}

float CanvasGroup::InheritedAlpha(const Transform& at) {
    float alpha = 1.0f;
    // Factors multiply: groups of 0.5 and 0.8 give 0.4, and no group gives 1.
    WalkGroups(at, [&](const CanvasGroup& group) { alpha *= group.m_Alpha; });
    return alpha;
}

bool CanvasGroup::InheritedInteractable(const Transform& at) {
    bool result = true;
    WalkGroups(at, [&](const CanvasGroup& group) { result = result && group.m_Interactable; });
    return result;
}

bool CanvasGroup::InheritedBlocksRaycasts(const Transform& at) {
    bool result = true;
    WalkGroups(at, [&](const CanvasGroup& group) { result = result && group.m_BlocksRaycasts; });
    return result;
}

void CanvasGroup::EnableStep() {
    Behaviour::EnableStep();
    NotifyChanged();
}

void CanvasGroup::DisableStep() {
    // WalkGroups skips a leaving group, so behaviours that query during the notification already
    // get values without it.
    leaving_ = true;
    NotifyChanged();
    leaving_ = false;
    Behaviour::DisableStep();
}

void CanvasGroup::NotifyChanged() {
    const Ref<SceneObject> object = sceneObject();
    if (!object || !object->activeInHierarchy()) return;
    for (const Ref<UIBehaviour>& behaviour : object->GetComponentsInChildren<UIBehaviour>()) behaviour->OnCanvasGroupChanged();
}

} // namespace Engine::UI
