/*
 * Sets the report panel's default colour and tab titles, and lists its fields for reflection.
 */
#include "ui/widgets/DebugProfileReport.h"

#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/sprites/Sprite.h"
#include "engine/ui/text/RichText.h"

namespace Template {

// The entry background starts with all four components at 0, alpha included, so it is fully
// transparent. The four titles are defaults as well, since Reflect lists them.
DebugProfileReport::DebugProfileReport()
    : m_ReportEntryBGColor(0.0f, 0.0f, 0.0f, 0.0f), m_TabTitles{"TEXTURES", "MATERIALS", "MESHES", "MISSING"} {}

// Each string is the name its field is registered under, separate from the member itself; keep the
// two in step when adding or renaming a field.
void DebugProfileReport::Reflect(Engine::TypeBuilder<DebugProfileReport>& builder) {
    builder.Field("m_BusySprite", &DebugProfileReport::m_BusySprite);
    builder.Field("m_ReportList", &DebugProfileReport::m_ReportList);
    builder.Field("m_ReportListSpacer", &DebugProfileReport::m_ReportListSpacer);
    builder.Field("m_ReportEntryArchetype", &DebugProfileReport::m_ReportEntryArchetype);
    builder.Field("m_Tabs", &DebugProfileReport::m_Tabs);
    builder.Field("m_TabsGroup", &DebugProfileReport::m_TabsGroup);
    builder.Field("m_ScrollView", &DebugProfileReport::m_ScrollView);
    builder.Field("m_ReportText", &DebugProfileReport::m_ReportText);
    builder.Field("m_ReportEntryBGColor", &DebugProfileReport::m_ReportEntryBGColor);
    builder.Field("m_TabTitles", &DebugProfileReport::m_TabTitles);
}

} // namespace Template
