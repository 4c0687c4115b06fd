/*
 * Holds the group's toggles in registration order and switches them through their own setters.
 * Registering a toggle, enabling the group and disallowing switch-off each lead to a check that
 * turns one on when none is. NotifyToggleOn turns the rest off and accepts only a registered
 * toggle, so joining comes first. The queries and the switching methods prune empty references
 * before they use the list, and loops that can raise events run over a copy.
 */
#include "engine/ui/controls/ToggleGroup.h"

#include <algorithm>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/controls/Toggle.h"

namespace Engine::UI {

namespace {

std::string NameOf(const Component& component) {
    const Ref<SceneObject> object = component.sceneObject();
    return object ? object->name() : std::string();
}

} // namespace

void ToggleGroup::Reflect(TypeBuilder<ToggleGroup>& builder) {
    builder.Field("m_AllowSwitchOff", &ToggleGroup::m_AllowSwitchOff).Stored();
    builder.Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

// Const because the queries call it too, which is why the list is mutable. Afterwards every entry
// can be dereferenced without a check.
void ToggleGroup::Prune() const {
    std::erase_if(toggles_, [](const Ref<Toggle>& toggle) { return !toggle; });
}

void ToggleGroup::SetAllowSwitchOff(bool value) {
    if (value == m_AllowSwitchOff) return;
    m_AllowSwitchOff = value;
    // An inactive group only stores the flag; EnableStep enforces it later.
    if (!value && isActiveAndEnabled()) EnsureValidState();
}

void ToggleGroup::RegisterToggle(const Ref<Toggle>& toggle) {
    if (!toggle) throw ArgumentNullException("toggle");
    Prune();
    // The toggle joins the list before it may be turned on below, because NotifyToggleOn throws
    // for one that is not listed.
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
    if (!m_AllowSwitchOff && isActiveAndEnabled() && !AnyTogglesOn()) toggle->SetIsOn(true);
}

// Chooses no replacement: if the toggle that leaves was the one on, the group has none on until
// the next registration or EnsureValidState.
void ToggleGroup::UnregisterToggle(const Ref<Toggle>& toggle) {
    std::erase(toggles_, toggle);
    Prune();
}

void ToggleGroup::NotifyToggleOn(const Ref<Toggle>& toggle, bool sendCallback) {
    Prune();
    if (!toggle || std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end())
        throw ArgumentException("The toggle \"" + (toggle ? NameOf(*toggle) : std::string()) + "\" is not in the toggle group \"" +
                                    NameOf(*this) + "\".",
                                "toggle");
    // A copy: a toggle's event may change the group.
    const std::vector<Ref<Toggle>> others = toggles_;
    for (const Ref<Toggle>& other : others) {
        // An event raised earlier in this loop can leave a reference in the copy empty.
        if (!other || other == toggle) continue;
        if (sendCallback) other->SetIsOn(false);
        else other->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::EnsureValidState() {
    Prune();
    if (toggles_.empty()) return;
    if (!m_AllowSwitchOff && !AnyTogglesOn()) {
        toggles_.front()->SetIsOn(true);
        return;
    }
    // The earliest registered toggle wins: with A off, B on and C on, B stays on and C is turned
    // off, raising its event.
    const std::vector<Ref<Toggle>> on = ActiveToggles();
    if (on.size() > 1) NotifyToggleOn(on.front());
}

// After pruning no entry is null, so passing nullptr excludes nothing.
bool ToggleGroup::AnyTogglesOn() const { return AnyOtherToggleOn(nullptr); }

bool ToggleGroup::AnyOtherToggleOn(const Toggle* except) const {
    Prune();
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [except](const Ref<Toggle>& toggle) { return toggle.TryGet() != except && toggle->isOn(); });
}

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
    Prune();
    std::vector<Ref<Toggle>> on;
    for (const Ref<Toggle>& toggle : toggles_)
        if (toggle->isOn()) on.push_back(toggle);
    return on;
}

Ref<Toggle> ToggleGroup::GetFirstActiveToggle() const {
    const std::vector<Ref<Toggle>> on = ActiveToggles();
    return on.empty() ? Ref<Toggle>() : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = m_AllowSwitchOff;
    // Lifted for the loop, since a group that does not allow switching off refuses to let its last
    // toggle go off. The old setting returns at the end without a validity check, so all toggles
    // stay off.
    m_AllowSwitchOff = true;
    Prune();
    const std::vector<Ref<Toggle>> all = toggles_;
    for (const Ref<Toggle>& toggle : all) {
        if (!toggle) continue;
        if (sendCallback) toggle->SetIsOn(false);
        else toggle->SetIsOnWithoutNotify(false);
    }
    m_AllowSwitchOff = allowed;
}

void ToggleGroup::EnableStep() {
    UIBehaviour::EnableStep();
    // Toggles that registered while the group was inactive were not turned on then, so the check
    // is made up here.
    EnsureValidState();
}

} // namespace Engine::UI
