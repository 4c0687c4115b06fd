#pragma once

#include <cstdint>
#include <string>

#include "engine/lang/Exception.h"
#include "engine/lang/Reflected.h"
#include "framework/services/device/DeviceHelper.h"
#include "ui/data/UiDataStorageNodeSelectorEnumeration.h"

namespace Kestrune::Ui {

/// The notch selector's states. Declared outside the class, which derives from a selector over
/// them; registered as the class's nested State.
enum class UiDataStorageNodeSelectorNotchState : std::int32_t { None = 0, IPhoneX = 1 };

/// A selector reporting whether the screen has the notch of that screen model: "None" on this
/// platform. Assigning the inherited state raises stateSetAction and changes nothing reported.
class UiDataStorageNodeSelectorNotch : public UiDataStorageNodeSelectorEnumeration<UiDataStorageNodeSelectorNotchState> {
    ENGINE_REFLECTED(UiDataStorageNodeSelectorNotch, UiDataStorageNodeSelector)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeSelectorNotch>& builder) { ReflectEnumeration(builder); }

public:
    using State = UiDataStorageNodeSelectorNotchState;

    const std::string& CurrentStateString() const override {
        static const std::string none = "None";
        static const std::string notch = "IPhoneX";
        return Helper::DeviceHelper::IsIPhoneX() ? notch : none;
    }
    /// InvalidOperationException: the value comes from the device.
    void SetCurrentStateString(const std::string&) override { throw Engine::InvalidOperationException("The Notch value cannot be set"); }
};

} // namespace Kestrune::Ui
