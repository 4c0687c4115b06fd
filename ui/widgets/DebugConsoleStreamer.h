#pragma once
// The component shell of the debug console panel: the references its panel logic works with and
// the values its constructor sets. Listing the log entries belongs to tooling outside the game.

#include <string>

#include "engine/math/Colour.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Engine {
class Object;
class SceneObject;
} // namespace Engine

namespace Engine::UI {
class Button;
class ContentSizeFitter;
class LayoutElement;
class RectTransform;
class RichText;
class Toggle;
} // namespace Engine::UI

namespace Template {

/// The debug console's shell (see the top of this header).
class DebugConsoleStreamer : public Engine::Behaviour {
    ENGINE_COMPONENT(DebugConsoleStreamer, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<DebugConsoleStreamer>& builder);

public:
    DebugConsoleStreamer();

    // Set on the scene object.
    Engine::Ref<Engine::SceneObject> m_ConsoleWindow;
    /// The sprite asset of the toggles' icons.
    Engine::Ref<Engine::Object> m_ConsoleIcons;
    Engine::Ref<Engine::UI::RectTransform> m_ScrollContent;
    Engine::Ref<Engine::UI::RectTransform> m_ReportListSpacer;
    Engine::Ref<Engine::SceneObject> m_ReportEntryArchetype;
    Engine::Ref<Engine::SceneObject> m_PopupDialog;
    Engine::Ref<Engine::UI::RichText> m_PopupDialogText;
    Engine::Ref<Engine::UI::ContentSizeFitter> m_ContentSizeFitter;
    /// The encapsulating layout element (any layout element fits here).
    Engine::Ref<Engine::UI::LayoutElement> m_EncapsulatingLayoutElement;
    Engine::Ref<Engine::UI::Toggle> m_ToggleLogs;
    Engine::Ref<Engine::UI::Toggle> m_ToggleWarnings;
    Engine::Ref<Engine::UI::Toggle> m_ToggleErrors;
    Engine::Ref<Engine::UI::RichText> m_ToggleLogsLabel;
    Engine::Ref<Engine::UI::RichText> m_ToggleWarningsLabel;
    Engine::Ref<Engine::UI::RichText> m_ToggleErrorsLabel;
    Engine::Ref<Engine::UI::Button> m_ClearButton;

    // Set by the constructor.
    Engine::Colour m_ReportEntryBGColor;
    /// Argument 0: the icon's sprite index; argument 1: the label text.
    std::string m_ToggleLabelFormat;
};

} // namespace Template
