/*
 * Turns the authored constant into display text, asking the platform for the name or version on
 * each call.
 */
#include "ui/data/UiDataStorageNodeConstantStringValue.h"

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "engine/lang/TypeOf.h"
#include "engine/platform/AndroidBridge.h"
#include "framework/services/application/ApplicationInfo.h"

namespace Kestrune::Ui {

std::string UiDataStorageNodeConstantStringValue::AssignedText() {
    switch (value) {
    case ConstantValue::ApplicationName:
        return Engine::AndroidBridge::ApplicationProductName();
    case ConstantValue::Version:
        // The suffix is appended directly; no separator is added here.
        return Engine::AndroidBridge::ApplicationVersion() + Kestrune::ApplicationInfo::BuildNumberSuffix();
    }
    // Reached by values outside the two cases. One without an enumerator name is shown as its
    // number: 7 gives "7 is not yet supported".
    const auto number = static_cast<std::int64_t>(value);
    const std::string* name = Engine::TypeOf<ConstantValue>().EnumName(number);
    throw Engine::NotImplementedException((name != nullptr ? *name : Engine::Text::ToString(number)) + " is not yet supported");
}

} // namespace Kestrune::Ui
