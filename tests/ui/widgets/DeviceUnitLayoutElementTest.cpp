// Layout elements in device units: pixel sizes converted by the canvas' scale factor (a missing
// canvas or a factor that cannot convert leaves them as they are), point sizes also by the screen's
// dpi over the point dpi (a screen without a dpi gives a point scale of 1), sizes below 0 left alone
// and flexible sizes unchanged.

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "support/TestEngine.h"
#include "ui/UiTestRegistry.h"
#include "ui/widgets/PixelLayoutElement.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Kestrune::Ui::IPhoneXNotchLayoutElement;
using Kestrune::Ui::PixelLayoutElement;
using Kestrune::Ui::PointLayoutElement;

// RegistryWith takes a registration function as its template argument. These tests define no
// component types of their own, so this one adds nothing.
void NoDeviceUnitTestTypes(Engine::Registry&) {}

class DeviceUnitLayoutElementTest : public ::testing::Test {
protected:
    // Builds an element with the same authored sizes for each case: minimum 60 by -1, preferred
    // 120 by 30 and flexible width 2. A scaleFactor of 0 or less means that no canvas is assigned
    // at all.
    template <typename T>
    static Ref<T> Element(float scaleFactor) {
        const Ref<SceneObject> object = SceneObject::Create("Element");
        object->AddComponent<Engine::UI::RectTransform>();
        const Ref<T> element = object->template AddComponent<T>();
        if (scaleFactor > 0.0f) {
            const Ref<Engine::UI::Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
            canvas->SetScaleFactor(scaleFactor);
            element->canvas = canvas;
        }
        element->SetMinWidth(60.0f);
        // A negative size means no opinion. Converting it by a factor of 2 would turn it into
        // -0.5, so the tests check that it stays exactly -1.
        element->SetMinHeight(-1.0f);
        element->SetPreferredWidth(120.0f);
        element->SetPreferredHeight(30.0f);
        element->SetFlexibleWidth(2.0f);
        return element;
    }

    // Members are built in this order and destroyed in reverse, so the registry scope is in place
    // before the engine starts and outlasts it.
    Engine::Registry::Scope scope{UiTesting::RegistryWith<&NoDeviceUnitTestTypes>()};
    Engine::TestEngine engine;
};

TEST_F(DeviceUnitLayoutElementTest, PixelSizesAreConvertedByTheCanvasScaleFactor) {
    struct Row {
        const char* name;
        float scaleFactor, minWidth, preferredWidth, preferredHeight;
    };
    // Sizes are divided by the factor: at 2, 60 becomes 30 and 120 becomes 60, while at 0.25 the
    // same sizes grow to 240 and 480. The last row has no canvas and keeps the authored numbers.
    for (const Row& row : {Row{"HalfForTwo", 2.0f, 30.0f, 60.0f, 15.0f}, Row{"QuarterScaleFactor", 0.25f, 240.0f, 480.0f, 120.0f},
                           Row{"NoCanvasLeavesThem", 0.0f, 60.0f, 120.0f, 30.0f}}) {
        SCOPED_TRACE(row.name);
        const Ref<PixelLayoutElement> element = Element<PixelLayoutElement>(row.scaleFactor);
        EXPECT_FLOAT_EQ(element->minWidth(), row.minWidth);
        EXPECT_FLOAT_EQ(element->preferredWidth(), row.preferredWidth);
        EXPECT_FLOAT_EQ(element->preferredHeight(), row.preferredHeight);
        EXPECT_EQ(element->minHeight(), -1.0f) << "no opinion stays no opinion";
        EXPECT_EQ(element->flexibleWidth(), 2.0f);
    }
}

TEST_F(DeviceUnitLayoutElementTest, PointSizesFollowTheScreenDpi) {
    struct Row {
        const char* name;
        float dpi, scaleFactor, preferredWidth;
    };
    // The point scale is the screen's dpi over 160, so 480 gives 3 and 120 becomes 360, which a
    // canvas factor of 2 then halves to 180. A dpi of 0.5 would shrink 120 to 0.375 if it were
    // used, so it counts as no dpi.
    for (const Row& row : {Row{"ThreeTimesAt480", 480.0f, 1.0f, 360.0f}, Row{"AndThePixelConversion", 480.0f, 2.0f, 180.0f},
                           Row{"OneAt160", 160.0f, 1.0f, 120.0f}, Row{"NoDpiCountsAsOne", 0.0f, 1.0f, 120.0f},
                           Row{"DpiBelowOneCountsAsOne", 0.5f, 1.0f, 120.0f}}) {
        SCOPED_TRACE(row.name);
        Engine::Screen::SetDpi(row.dpi);
        const Ref<IPhoneXNotchLayoutElement> element = Element<IPhoneXNotchLayoutElement>(row.scaleFactor);
        // The point dpi is 160 in every row whatever the screen reports, so it does not come from
        // the screen's own dpi.
        EXPECT_EQ(element->devicePointDpi, 160.0f) << "taken on enable";
        EXPECT_FLOAT_EQ(element->preferredWidth(), row.preferredWidth);
        EXPECT_EQ(element->minHeight(), -1.0f);
    }
    const Ref<PointLayoutElement> notEnabled = Element<PointLayoutElement>(1.0f);
    // Cleared after creation, because enabling the element fills it in. Dividing 480 by this 0
    // would give infinity, so PointScale has to fall back to 1.
    notEnabled->devicePointDpi = 0.0f;
    Engine::Screen::SetDpi(480.0f);
    EXPECT_EQ(notEnabled->PointScale(), 1.0f) << "without a point dpi the sizes are taken as pixels";
}

} // namespace
