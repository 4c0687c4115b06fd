#pragma once

#include <string>

#include "engine/lang/Registry.h"
#include "engine/lang/Value.h"
#include "framework/core/json/JsonTypeHandling.h"

namespace Kestrune {

namespace Detail {
/// The typed result of a read that swallows its failures: the default of TObject for null or for a
/// value of another type.
template <typename TObject>
TObject UnboxJsonValue(const Engine::Value& value) {
    if constexpr (std::is_same_v<TObject, Engine::Value>) {
        return value;
    } else {
        if (value.IsNull() || !value.template Is<TObject>()) return TObject{};
        return value.template As<TObject>();
    }
}
} // namespace Detail

/// The JSON helper as an object, for code that wants it injected.
class IJsonHelperObject {
public:
    virtual ~IJsonHelperObject() = default;

    /// The JSON text of the object.
    virtual std::string SerialiseObject(const Engine::Value& jsonObject, bool includePrivateVariables = false,
                                        JsonTypeHandling typeHandling = JsonTypeHandling::Auto, bool indented = false) = 0;
    /// The value read as `objectType`; a failure is logged and gives null.
    virtual Engine::Value DeserialiseObject(const std::string& json, const Engine::Type& objectType,
                                            bool includePrivateVariables = false,
                                            JsonTypeHandling typeHandling = JsonTypeHandling::Auto) = 0;

    /// The value read as TObject; a failure is logged and gives TObject's default.
    template <typename TObject>
    TObject DeserialiseObject(const std::string& json, bool includePrivateVariables = false,
                              JsonTypeHandling typeHandling = JsonTypeHandling::Auto) {
        const Engine::Type& objectType = Engine::Registry::Current().Ensure<TObject>();
        return Detail::UnboxJsonValue<TObject>(DeserialiseObject(json, objectType, includePrivateVariables, typeHandling));
    }
};

} // namespace Kestrune
