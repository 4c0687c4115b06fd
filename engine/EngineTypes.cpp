#include "engine/EngineTypes.h"

#include "engine/lang/Registry.h"
#include "engine/math/Bounds.h"
#include "engine/math/Colour.h"
#include "engine/math/Colour32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/object/ObjectTypes.h"
#include "engine/platform/SystemInfo.h"
#include "engine/resources/ResourceRequest.h"
#include "engine/resources/TextAsset.h"
#include "engine/resources/bundles/BundleTypes.h"
#include "engine/scene/SceneObjectTemplate.h"

namespace Engine {

namespace {

void RegisterMathTypes(Registry& registry) {
    {
        auto b = registry.Struct<Vector2>("Engine.Vector2");
        b.Field("x", &Vector2::x);
        b.Field("y", &Vector2::y);
    }
    {
        auto b = registry.Struct<Vector3>("Engine.Vector3");
        b.Field("x", &Vector3::x);
        b.Field("y", &Vector3::y);
        b.Field("z", &Vector3::z);
    }
    {
        auto b = registry.Struct<Vector4>("Engine.Vector4");
        b.Field("x", &Vector4::x);
        b.Field("y", &Vector4::y);
        b.Field("z", &Vector4::z);
        b.Field("w", &Vector4::w);
    }
    {
        auto b = registry.Struct<Quaternion>("Engine.Quaternion");
        b.Field("x", &Quaternion::x);
        b.Field("y", &Quaternion::y);
        b.Field("z", &Quaternion::z);
        b.Field("w", &Quaternion::w);
    }
    {
        auto b = registry.Struct<Colour>("Engine.Colour");
        b.Field("r", &Colour::r);
        b.Field("g", &Colour::g);
        b.Field("b", &Colour::b);
        b.Field("a", &Colour::a);
    }
    {
        auto b = registry.Struct<Colour32>("Engine.Colour32");
        b.Field("r", &Colour32::r);
        b.Field("g", &Colour32::g);
        b.Field("b", &Colour32::b);
        b.Field("a", &Colour32::a);
    }
    {
        auto b = registry.Struct<Rect>("Engine.Rect");
        b.Property("x", &Rect::x, &Rect::SetX).Stored();
        b.Property("y", &Rect::y, &Rect::SetY).Stored();
        b.Property("width", &Rect::width, &Rect::SetWidth).Stored();
        b.Property("height", &Rect::height, &Rect::SetHeight).Stored();
    }
    {
        auto b = registry.Struct<Bounds>("Engine.Bounds");
        b.Property("center", &Bounds::center, &Bounds::SetCenter).Stored();
        b.Property("extents", &Bounds::extents, &Bounds::SetExtents).Stored();
    }
}

void RegisterAssetTypes(Registry& registry) {
    registry.Class<SceneObjectTemplate>("Engine.SceneObjectTemplate");
    registry.Class<TextAsset>("Engine.TextAsset").Property("text", &TextAsset::text);
    registry.Class<ResourceRequest>("Engine.ResourceRequest").Property("asset", &ResourceRequest::asset);
}

void RegisterDeviceTypes(Registry& registry) {
    registry.Enum<BatteryStatus>("Engine.BatteryStatus", {{"Unknown", BatteryStatus::Unknown},
                                                          {"Charging", BatteryStatus::Charging},
                                                          {"Discharging", BatteryStatus::Discharging},
                                                          {"NotCharging", BatteryStatus::NotCharging},
                                                          {"Full", BatteryStatus::Full}});
}

} // namespace

void RegisterEngineTypes(Registry& registry) {
    RegisterMathTypes(registry);
    RegisterObjectTypes(registry);
    RegisterAssetTypes(registry);
    RegisterBundleTypes(registry);
    RegisterDeviceTypes(registry);
}

} // namespace Engine
