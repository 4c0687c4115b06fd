#pragma once
// Authored layout sizes for an object: minimum, preferred and flexible width and height (-1 = no
// opinion, so other elements on the object or the defaults decide), the priority among several
// elements on one object (1 by default, above a group's or a text's 0), and ignoreLayout, which takes
// the object out of its parent group's layout. A change, enabling, disabling or a new parent marks
// the object's layout for rebuild. The setters are virtual so that elements deriving from this one
// may answer sizes other than the stored ones.

#include <cstdint>

#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UIBehaviour.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/ILayoutIgnorer.h"

namespace Engine::UI {

/// Authored layout sizes (see the top of this header).
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
    ENGINE_COMPONENT(LayoutElement, UIBehaviour)
    ENGINE_INTERFACES(ILayoutElement, ILayoutIgnorer);
    static void Reflect(::Engine::TypeBuilder<LayoutElement>& builder);

public:
    LayoutElement() = default;

    bool ignoreLayout() const override { return m_IgnoreLayout; }
    virtual void SetIgnoreLayout(bool value);

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}

    float minWidth() const override { return m_MinWidth; }
    virtual void SetMinWidth(float value);
    float minHeight() const override { return m_MinHeight; }
    virtual void SetMinHeight(float value);
    float preferredWidth() const override { return m_PreferredWidth; }
    virtual void SetPreferredWidth(float value);
    float preferredHeight() const override { return m_PreferredHeight; }
    virtual void SetPreferredHeight(float value);
    float flexibleWidth() const override { return m_FlexibleWidth; }
    virtual void SetFlexibleWidth(float value);
    float flexibleHeight() const override { return m_FlexibleHeight; }
    virtual void SetFlexibleHeight(float value);
    std::int32_t layoutPriority() const override { return m_LayoutPriority; }
    virtual void SetLayoutPriority(std::int32_t value);

    Ref<RectTransform> rectTransform() const;

    void OnTransformParentChanged() override;

protected:
    void EnableStep() override;
    void DisableStep() override;
    /// Marks the object's layout for rebuild (while active and enabled).
    void SetDirty();

    bool m_IgnoreLayout = false;
    float m_MinWidth = -1.0f;
    float m_MinHeight = -1.0f;
    float m_PreferredWidth = -1.0f;
    float m_PreferredHeight = -1.0f;
    float m_FlexibleWidth = -1.0f;
    float m_FlexibleHeight = -1.0f;
    std::int32_t m_LayoutPriority = 1;

private:
    template <typename T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
};

} // namespace Engine::UI
