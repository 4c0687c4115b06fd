#pragma once

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeDataValue.h"
#include "ui/data/UiDataStorageNodeSelectorEnumeration.h"

namespace Kestrune::Ui {

/// The enable node's selector states. Declared outside the class, which derives from a selector
/// over them; registered as the class's nested State.
enum class UiDataStorageNodeEnableState : std::int32_t { Default = 0, Enabled = 1, Disabled = 2 };

/// Whether the bound scene object is active. While initialised its selector state follows
/// enabledSelf (Enabled, Disabled, or Default while unset), so that selector views show it too.
class UiDataStorageNodeEnable : public UiDataStorageNodeSelectorEnumeration<UiDataStorageNodeEnableState> {
    ENGINE_REFLECTED(UiDataStorageNodeEnable, UiDataStorageNodeSelector)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeEnable>& builder);

public:
    using State = UiDataStorageNodeEnableState;

    /// The base initialisation, then the state follows enabledSelf.
    void OnInitialise(const Engine::Ref<UiDataStorageNode>& source) override;
    /// Stops following enabledSelf, then the base shutdown.
    void OnShutdown() override;
    /// The selector's remapping, then enabledSelf's shared reference.
    void RemapReferences(const ReferenceMap& map) override;

    BooleanValue enabledSelf;

private:
    void OnEnabledSet(const bool& value);
    void OnEnabledChanged(const bool& previous, const bool& value);
    void OnEnabledUnset();
};

} // namespace Kestrune::Ui
