#pragma once
// One row of an on-screen report list: a coloured background (may be absent), an icon shown or
// hidden, a text label and a click callback (none until Init). The icon and the label must be set
// on the row; Init names the one that is missing.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/lang/Delegate.h"
#include "engine/lang/Value.h"
#include "engine/log/LogType.h"
#include "engine/math/Colour.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Texture.h"
#include "framework/services/reporting/IPointerClickHandler.h"
#include "framework/services/reporting/ReportContentSizeFitter.h"
#include "framework/services/reporting/ReportImage.h"
#include "framework/services/reporting/ReportRichText.h"
#include "framework/services/reporting/ReportSprite.h"

namespace Kestrune::Reporting {

/// See the top of this header.
class ReportEntry : public Engine::Behaviour, public IPointerClickHandler {
    ENGINE_COMPONENT(ReportEntry, Engine::Behaviour)
    ENGINE_INTERFACES(IPointerClickHandler);
    static void Reflect(::Engine::TypeBuilder<ReportEntry>& builder);

public:
    using ClickedCallback = Engine::Action<ReportEntry&>;

    ReportEntry() = default;

    int SpriteIndex() const { return m_SpriteIndex; }
    /// The label's current text.
    std::string Text() const;
    /// The kind passed to Init.
    const Engine::Value& Type() const { return type; }

    /// Fills the row; the icon shows a new sprite cut from the whole texture (pivot at its centre),
    /// or is hidden without one.
    void Init(const Engine::Value& logType, const Engine::Ref<Engine::Texture>& tex, const std::string& label, const Engine::Colour& bgColor,
              ClickedCallback triggerCallback);
    /// Fills the row with a log kind; the icon shows the sprite, or is hidden without one.
    void Init(Engine::LogType logType, const std::shared_ptr<ReportSprite>& sprite, int spriteIndex, const std::string& label,
              const Engine::Colour& bgColor, ClickedCallback triggerCallback);

    /// Calls the click callback with this row, when one is set.
    void OnPointerClick() override;

private:
    void Fill(const std::shared_ptr<ReportSprite>& iconSprite, const std::string& label, const Engine::Colour& bgColor,
              ClickedCallback triggerCallback);

    Engine::Ref<ReportImage> m_BGImage;
    Engine::Ref<ReportImage> m_IconImage;
    Engine::Ref<ReportRichText> m_LabelRichText;
    Engine::Ref<ReportContentSizeFitter> m_ContentSizeFitter;
    bool m_FitToMin = false;
    ClickedCallback m_ClickedCallback;
    int m_SpriteIndex = 0;
    Engine::Value type;
};

} // namespace Kestrune::Reporting
