#pragma once
// A screen adjustment of one value of type T: it remembers the element's authored value and, when
// asked, restores it and applies the delta of the first entry that names the display type and the
// orientation. The engine component it adjusts is found, and the authored value read, at creation;
// a component on an object that was inactive when the controller collected it has not been created
// yet, so the first adjustment does both first.

#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/lang/Registry.h"
#include "engine/platform/Screen.h"
#include "ui/data/UiAdjustComponent.h"

namespace Kestrune::Ui {

/// A screen adjustment of a T (see the top of this header).
template <typename T>
class UiAdjustGeneric : public UiAdjustComponent {
    ENGINE_COMPONENT(UiAdjustGeneric, UiAdjustComponent)

public:
    /// One authored adjustment. Each family lists a record type derived from it.
    struct AdjustInfo {
        UiAdjustDisplayType adjustType = UiAdjustDisplayType::iPhoneX;
        Engine::ScreenOrientation screenOrientation = Engine::ScreenOrientation::Unknown;
        T adjustDelta{};

        template <typename Self>
        static void ReflectInfo(Engine::TypeBuilder<Self>& builder) {
            builder.Field("adjustType", &AdjustInfo::adjustType);
            builder.Field("screenOrientation", &AdjustInfo::screenOrientation);
            builder.Field("adjustDelta", &AdjustInfo::adjustDelta);
        }
    };

    /// The element's value as authored.
    T unadjustedValue{};

    void AdjustUi(UiAdjustDisplayType adjustType, Engine::ScreenOrientation screenOrientation) override {
        EnsureCached();
        SetUiValue(unadjustedValue);
        for (const AdjustInfo& info : AdjustInfos())
            if (info.adjustType == adjustType && info.screenOrientation == screenOrientation) {
                ApplyAdjustDelta(info.adjustDelta);
                return;
            }
    }

    /// The authored adjustments, in order.
    virtual std::vector<AdjustInfo> AdjustInfos() const = 0;
    /// Finds the engine component this adjusts.
    virtual void CacheUiComponent() = 0;
    /// The adjusted value as the element has it now.
    virtual T CurrentUiValue() const = 0;
    /// Gives the element that value.
    virtual void SetUiValue(const T& value) = 0;
    /// Applies an entry's delta to the restored value.
    virtual void ApplyAdjustDelta(const T& delta) = 0;

protected:
    void CreationStep() override {
        UiAdjustComponent::CreationStep();
        EnsureCached();
    }

    /// Caches the component and reads the authored value, once.
    void EnsureCached() {
        if (cached) return;
        cached = true;
        CacheUiComponent();
        unadjustedValue = CurrentUiValue();
    }

private:
    bool cached = false;
};

/// The adjustment lists of the families: the authored array seen as the base's records.
template <typename T, typename Info>
std::vector<typename UiAdjustGeneric<T>::AdjustInfo> AdjustInfoList(const std::vector<Info>& infos) {
    return std::vector<typename UiAdjustGeneric<T>::AdjustInfo>(infos.begin(), infos.end());
}

} // namespace Kestrune::Ui
