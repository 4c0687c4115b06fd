/*
 * Fills one row of a report list and passes its clicks on. Both Init overloads record the kind and
 * then go through Fill, which writes the widgets and keeps the callback that OnPointerClick later
 * calls. A texture is first wrapped in a new sprite.
 */
#include "framework/services/reporting/ReportEntry.h"

#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"

namespace Kestrune::Reporting {

// Reads the texture's size, so the reference must not be empty; Init tests it before calling. A
// 256 by 128 texture gives the area (0, 0, 256, 128).
std::shared_ptr<ReportSprite> ReportSprite::FromWholeTexture(const Engine::Ref<Engine::Texture>& texture) {
    return std::make_shared<ReportSprite>(
        texture, Engine::Rect(0.0f, 0.0f, static_cast<float>(texture->width), static_cast<float>(texture->height)),
        Engine::Vector2(0.5f, 0.5f));
}

std::string ReportEntry::Text() const { return m_LabelRichText ? m_LabelRichText->text : std::string(); }

void ReportEntry::Init(const Engine::Value& logType, const Engine::Ref<Engine::Texture>& tex, const std::string& label,
                       const Engine::Colour& bgColor, ClickedCallback triggerCallback) {
    type = logType;
    // m_SpriteIndex is left alone here, so SpriteIndex() still gives the value from before this
    // call.
    Fill(tex ? ReportSprite::FromWholeTexture(tex) : nullptr, label, bgColor, std::move(triggerCallback));
}

void ReportEntry::Init(Engine::LogType logType, const std::shared_ptr<ReportSprite>& sprite, int spriteIndex, const std::string& label,
                       const Engine::Colour& bgColor, ClickedCallback triggerCallback) {
    type = Engine::Value::From(logType);
    m_SpriteIndex = spriteIndex;
    Fill(sprite, label, bgColor, std::move(triggerCallback));
}

void ReportEntry::Fill(const std::shared_ptr<ReportSprite>& iconSprite, const std::string& label, const Engine::Colour& bgColor,
                       ClickedCallback triggerCallback) {
    // Both checks come before the first widget write, so a throw leaves the widgets and the old
    // callback unchanged; the kind and sprite index are already replaced by then.
    if (!m_IconImage) throw Engine::InvalidOperationException("The report entry '" + name() + "' has no m_IconImage.");
    if (!m_LabelRichText) throw Engine::InvalidOperationException("The report entry '" + name() + "' has no m_LabelRichText.");
    if (m_BGImage) m_BGImage->color = bgColor;
    if (iconSprite) {
        m_IconImage->sceneObject()->SetActive(true);
        m_IconImage->sprite = iconSprite;
    } else {
        m_IconImage->sceneObject()->SetActive(false);
    }
    m_LabelRichText->text = label;
    m_ClickedCallback = std::move(triggerCallback);
}

void ReportEntry::OnPointerClick() {
    if (m_ClickedCallback) m_ClickedCallback(*this);
}

} // namespace Kestrune::Reporting
