#pragma once
// A layout element whose minimum and preferred sizes are authored for a reference size: they answer
// the stored value times Scale (ReferenceScale.h); flexible sizes are unchanged and the setters
// store unscaled values. A stored size below 0 ("no opinion") is answered as stored.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/layout/LayoutElement.h"
#include "ui/widgets/ReferenceScale.h"

namespace Kestrune::Ui {

/// A reference-scaled layout element (see the top of this header).
class ScaledLayoutElement : public Engine::UI::LayoutElement {
    ENGINE_COMPONENT(ScaledLayoutElement, Engine::UI::LayoutElement)

public:
    using Mode = ReferenceScaleMode;

    ScaledLayoutElement() = default;

    Engine::Ref<Engine::UI::RectTransform> referenceTransform;
    Mode mode = Mode::Unscaled;
    float targetSize = 0.0f;

    /// The reference rectangle's dimension over targetSize (1 without a reference).
    float Scale() const { return ReferenceScale(referenceTransform, mode, targetSize); }

    float minWidth() const override { return Scaled(m_MinWidth); }
    float minHeight() const override { return Scaled(m_MinHeight); }
    float preferredWidth() const override { return Scaled(m_PreferredWidth); }
    float preferredHeight() const override { return Scaled(m_PreferredHeight); }

protected:
    /// A stored size times Scale; an unset (negative) one as stored, so that no scale (0 from an
    /// empty reference included) turns "no opinion" into a real size.
    float Scaled(float stored) const { return stored < 0.0f ? stored : stored * Scale(); }

private:
    static void Reflect(Engine::TypeBuilder<ScaledLayoutElement>& builder);
};

} // namespace Kestrune::Ui
