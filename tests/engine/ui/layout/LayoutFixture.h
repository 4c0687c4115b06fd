#pragma once
// The layout tests' fixture: a clean engine with a private registry that also knows a counting
// layout element, an overlay canvas on a 1080 x 1920 screen (canvas units are screen pixels), and
// helpers that build groups and elements and read a child's rectangle relative to its group.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/math/Rect.h"
#include "engine/runtime/Application.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/LayoutElement.h"
#include "support/TestEngine.h"
#include "../UiTestSupport.h"

namespace LayoutTesting {

/// A layout element that counts its input passes (how much layout work a frame did), and throws
/// from its horizontal pass when asked to.
class CountingElement : public Engine::UI::LayoutElement {
    ENGINE_COMPONENT(CountingElement, Engine::UI::LayoutElement)

public:
    static inline int horizontalPasses = 0;
    static inline int verticalPasses = 0;
    bool fail = false;

    void CalculateLayoutInputHorizontal() override {
        ++horizontalPasses;
        if (fail) throw Engine::InvalidOperationException("Element failed.");
    }
    void CalculateLayoutInputVertical() override { ++verticalPasses; }
};

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterEngineTypes(registry_);
        registry_.Class<CountingElement>("Test.CountingElement");
        registry_.Seal();
        scope_.emplace(registry_);
        CountingElement::horizontalPasses = 0;
        CountingElement::verticalPasses = 0;
        canvas_ = UiTest::MakeCanvas(1080, 1920);
        Frame();
    }

    static void Frame() { Engine::Application::Step(0.02); }

    /// A rect transform centred in `parent` (the canvas when empty) with a pivot at its centre.
    Engine::Ref<Engine::UI::RectTransform> Box(const std::string& name, Engine::Vector2 size, Engine::Ref<Engine::UI::RectTransform> parent = {}) {
        if (!parent) parent = canvas_->rectTransform();
        return UiTest::MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    }

    /// A layout element with widths and heights (min, preferred, flexible; -1 = none).
    template <typename T = Engine::UI::LayoutElement>
    static Engine::Ref<T> Element(const Engine::Ref<Engine::UI::RectTransform>& rect, Engine::Vector3 width, Engine::Vector3 height) {
        const Engine::Ref<T> element = rect->sceneObject()->template AddComponent<T>();
        element->SetMinWidth(width.x);
        element->SetPreferredWidth(width.y);
        element->SetFlexibleWidth(width.z);
        element->SetMinHeight(height.x);
        element->SetPreferredHeight(height.y);
        element->SetFlexibleHeight(height.z);
        return element;
    }

    /// The child's rectangle as laid out inside `group`: x from the group's left edge, y from its top
    /// edge down, width and height (world space, so a child's scale shows).
    static Engine::Rect RectIn(const Engine::UI::RectTransform& group, const Engine::UI::RectTransform& child) {
        Engine::Vector3 g[4];
        Engine::Vector3 c[4];
        group.GetWorldCorners(g);
        child.GetWorldCorners(c);
        return Engine::Rect(c[1].x - g[1].x, g[1].y - c[1].y, c[3].x - c[1].x, c[1].y - c[3].y);
    }

    static void ExpectRect(const Engine::Rect& actual, const Engine::Rect& expected, const std::string& what) {
        EXPECT_NEAR(actual.x(), expected.x(), 1e-3f) << what << " x";
        EXPECT_NEAR(actual.y(), expected.y(), 1e-3f) << what << " y";
        EXPECT_NEAR(actual.width(), expected.width(), 1e-3f) << what << " width";
        EXPECT_NEAR(actual.height(), expected.height(), 1e-3f) << what << " height";
    }

    Engine::Registry registry_;
    std::optional<Engine::Registry::Scope> scope_;
    Engine::Ref<Engine::UI::Canvas> canvas_;
    // Last member: destroyed first, while the registry scope still stands.
    Engine::TestEngine engine_;
};

} // namespace LayoutTesting
