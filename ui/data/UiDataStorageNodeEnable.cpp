/*
 * Mirrors a bound boolean into selector states by listening to its set, changed and unset events.
 * OnInitialise attaches the listeners and OnShutdown detaches them, so the two lists must stay
 * matched. Each handler does no more than pick a state and hand it to SetCurrentState.
 */
#include "ui/data/UiDataStorageNodeEnable.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

void UiDataStorageNodeEnable::OnInitialise(const Engine::Ref<UiDataStorageNode>& source) {
    UiDataStorageNodeSelectorEnumeration::OnInitialise(source);
    enabledSelf.onSet += Engine::Action<const bool&>::Bind<&UiDataStorageNodeEnable::OnEnabledSet>(this);
    enabledSelf.onChanged += Engine::Action<const bool&, const bool&>::Bind<&UiDataStorageNodeEnable::OnEnabledChanged>(this);
    enabledSelf.onUnset += Engine::Action<>::Bind<&UiDataStorageNodeEnable::OnEnabledUnset>(this);
}

void UiDataStorageNodeEnable::OnShutdown() {
    // Removal names the same method and object as OnInitialise did; a handler added there without
    // its line here would stay subscribed after shutdown.
    enabledSelf.onUnset -= Engine::Action<>::Bind<&UiDataStorageNodeEnable::OnEnabledUnset>(this);
    enabledSelf.onChanged -= Engine::Action<const bool&, const bool&>::Bind<&UiDataStorageNodeEnable::OnEnabledChanged>(this);
    enabledSelf.onSet -= Engine::Action<const bool&>::Bind<&UiDataStorageNodeEnable::OnEnabledSet>(this);
    UiDataStorageNodeSelectorEnumeration::OnShutdown();
}

void UiDataStorageNodeEnable::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNodeSelectorEnumeration::RemapReferences(map);
    enabledSelf.RemapReference(map);
}

void UiDataStorageNodeEnable::OnEnabledSet(const bool& value) { SetCurrentState(value ? State::Enabled : State::Disabled); }

// The previous value is ignored: going from true to false gives Disabled whatever state the
// selector held before.
void UiDataStorageNodeEnable::OnEnabledChanged(const bool&, const bool& value) { SetCurrentState(value ? State::Enabled : State::Disabled); }

void UiDataStorageNodeEnable::OnEnabledUnset() { SetCurrentState(State::Default); }

void UiDataStorageNodeEnable::Reflect(Engine::TypeBuilder<UiDataStorageNodeEnable>& builder) {
    ReflectEnumeration(builder);
    builder.Field("enabledSelf", &UiDataStorageNodeEnable::enabledSelf);
}

} // namespace Kestrune::Ui
