#pragma once
// Shows the panel of the current state by sliding it in from `offset` while the previous panel
// slides out, over `duration` of UI time. A slide always runs to its end: a state change during it
// is read on the refresh after it ends. Events: state started and change started when a slide
// begins; state complete and change ended, with the string of that moment, when it ends. A panel
// rests at its origin (its local position when it was activated) whenever it is inactive. A state
// without a panel slides the current one out with nothing in.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/view/UiSelectorPopulator.h"

namespace Kestrune::Ui {

/// A panel per state, slid in (see the top of this header).
class UiSelectorPopulatorSlide : public UiSelectorPopulator {
    ENGINE_COMPONENT(UiSelectorPopulatorSlide, UiSelectorPopulator)

public:
    class StateEntry {
    public:
        std::string state;
        Engine::Ref<Engine::UI::RectTransform> transform;
        Engine::Vector3 origin;
        static void Reflect(Engine::TypeBuilder<StateEntry>& builder);
    };

    std::vector<StateEntry> stateList;
    Engine::Vector3 offset;
    float duration = 1.0f;
    bool reverse = false;

    bool Setup() override;
    void Refresh() override;

    bool Sliding() const { return !Same(previousState, currentState); }

private:
    static void Reflect(Engine::TypeBuilder<UiSelectorPopulatorSlide>& builder);
    static constexpr std::size_t None = static_cast<std::size_t>(-1);
    bool Same(std::size_t a, std::size_t b) const;
    void Activate(std::size_t entry);
    void Deactivate(std::size_t entry);
    void Place(std::size_t entry, const Engine::Vector3& position);
    float DeltaTime() const;

    std::unordered_map<std::string, std::size_t> stateMap;
    std::size_t previousState = None;
    std::size_t currentState = None;
    float timer = 0.0f;
};

} // namespace Kestrune::Ui
