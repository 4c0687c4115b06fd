#pragma once
// The component shell of the debug resource report panel: the references its panel logic works
// with and the values its constructor sets. Listing the loaded resources belongs to tooling outside
// the game.

#include <string>
#include <vector>

#include "engine/math/Colour.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Engine::UI {
class RectTransform;
class RichText;
class ScrollRect;
class Sprite;
class Toggle;
class ToggleGroup;
} // namespace Engine::UI

namespace Template {

/// The debug resource report's shell (see the top of this header).
class DebugProfileReport : public Engine::Behaviour {
    ENGINE_COMPONENT(DebugProfileReport, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<DebugProfileReport>& builder);

public:
    DebugProfileReport();

    // Set on the scene object.
    Engine::Ref<Engine::UI::Sprite> m_BusySprite;
    Engine::Ref<Engine::UI::RectTransform> m_ReportList;
    Engine::Ref<Engine::UI::RectTransform> m_ReportListSpacer;
    Engine::Ref<Engine::SceneObject> m_ReportEntryArchetype;
    std::vector<Engine::Ref<Engine::UI::Toggle>> m_Tabs;
    Engine::Ref<Engine::UI::ToggleGroup> m_TabsGroup;
    Engine::Ref<Engine::UI::ScrollRect> m_ScrollView;
    Engine::Ref<Engine::UI::RichText> m_ReportText;

    // Set by the constructor.
    Engine::Colour m_ReportEntryBGColor;
    std::vector<std::string> m_TabTitles;
};

} // namespace Template
