#pragma once
// A set of toggles of which at most one is on. The enabled toggles that name the group are
// registered with it. Unless `allowSwitchOff`, exactly one registered toggle is on: the first to
// register is turned on when none is, the last one on cannot be turned off, and turning
// `allowSwitchOff` off turns the first toggle on when none is. SetAllTogglesOff turns every toggle
// off regardless.

#include <vector>

#include "engine/ui/core/UIBehaviour.h"

namespace Engine::UI {

class Toggle;

/// A group of toggles (see the top of this header).
class ToggleGroup : public UIBehaviour {
    ENGINE_COMPONENT(ToggleGroup, UIBehaviour)
    static void Reflect(::Engine::TypeBuilder<ToggleGroup>& builder);

public:
    ToggleGroup() = default;

    bool allowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool value);

    /// Adds a toggle (once); with switching off refused and no toggle on, turns it on.
    void RegisterToggle(const Ref<Toggle>& toggle);
    void UnregisterToggle(const Ref<Toggle>& toggle);
    /// Turns every other registered toggle off (raising their events when sendCallback). ArgumentException
    /// for a toggle that is not registered.
    void NotifyToggleOn(const Ref<Toggle>& toggle, bool sendCallback = true);
    /// With switching off refused: the first toggle on when none is; and never more than one on.
    void EnsureValidState();
    bool AnyTogglesOn() const;
    /// The registered toggles that are on, in registration order.
    std::vector<Ref<Toggle>> ActiveToggles() const;
    Ref<Toggle> GetFirstActiveToggle() const;
    /// Turns every registered toggle off (raising their events when sendCallback).
    void SetAllTogglesOff(bool sendCallback = true);
    /// The registered toggles, in registration order.
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

protected:
    void EnableStep() override;

private:
    friend class Toggle;

    /// Whether a registered toggle other than `except` is on.
    bool AnyOtherToggleOn(const Toggle* except) const;
    void Prune() const;

    bool m_AllowSwitchOff = false;
    mutable std::vector<Ref<Toggle>> toggles_;
};

} // namespace Engine::UI
