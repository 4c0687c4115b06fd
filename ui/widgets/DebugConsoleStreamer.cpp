/*
 * Gives the debug console panel its starting values and its list of reflected fields. The
 * constructor sets the entry colour and the label format, and Reflect offers both, together with
 * the object references, to the engine under their member names.
 */
#include "ui/widgets/DebugConsoleStreamer.h"

#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/RichText.h"

namespace Template {

// The format closes its size tag before argument 1, so only the icon is drawn at size 40 and the
// label text keeps the surrounding size. Both values are also reflected fields, so they are
// defaults rather than constants.
DebugConsoleStreamer::DebugConsoleStreamer()
    : m_ReportEntryBGColor(0.0f, 0.0f, 1.0f, 1.0f), m_ToggleLabelFormat("<size=40><sprite index={0}></size>{1}") {}

// The compiler checks the member pointers but not the strings, so a renamed member needs its
// string considered separately. A new member stays unknown to reflection until it has a line here.
void DebugConsoleStreamer::Reflect(Engine::TypeBuilder<DebugConsoleStreamer>& builder) {
    builder.Field("m_ConsoleWindow", &DebugConsoleStreamer::m_ConsoleWindow);
    builder.Field("m_ConsoleIcons", &DebugConsoleStreamer::m_ConsoleIcons);
    builder.Field("m_ScrollContent", &DebugConsoleStreamer::m_ScrollContent);
    builder.Field("m_ReportListSpacer", &DebugConsoleStreamer::m_ReportListSpacer);
    builder.Field("m_ReportEntryArchetype", &DebugConsoleStreamer::m_ReportEntryArchetype);
    builder.Field("m_PopupDialog", &DebugConsoleStreamer::m_PopupDialog);
    builder.Field("m_PopupDialogText", &DebugConsoleStreamer::m_PopupDialogText);
    builder.Field("m_ContentSizeFitter", &DebugConsoleStreamer::m_ContentSizeFitter);
    builder.Field("m_EncapsulatingLayoutElement", &DebugConsoleStreamer::m_EncapsulatingLayoutElement);
    builder.Field("m_ToggleLogs", &DebugConsoleStreamer::m_ToggleLogs);
    builder.Field("m_ToggleWarnings", &DebugConsoleStreamer::m_ToggleWarnings);
    builder.Field("m_ToggleErrors", &DebugConsoleStreamer::m_ToggleErrors);
    builder.Field("m_ToggleLogsLabel", &DebugConsoleStreamer::m_ToggleLogsLabel);
    builder.Field("m_ToggleWarningsLabel", &DebugConsoleStreamer::m_ToggleWarningsLabel);
    builder.Field("m_ToggleErrorsLabel", &DebugConsoleStreamer::m_ToggleErrorsLabel);
    builder.Field("m_ClearButton", &DebugConsoleStreamer::m_ClearButton);
    builder.Field("m_ReportEntryBGColor", &DebugConsoleStreamer::m_ReportEntryBGColor);
    builder.Field("m_ToggleLabelFormat", &DebugConsoleStreamer::m_ToggleLabelFormat);
}

} // namespace Template
