#include "engine/lang/Registry.h"
#include "framework/core/CoreTypeLists.h"
#include "framework/core/async/IError.h"
#include "framework/core/error/ExceptionError.h"
#include "framework/core/error/LogError.h"

namespace Kestrune {

void RegisterErrorTypes(Engine::Registry& registry) {
    registry.Interface<IError>();
    registry.Class<Error::ExceptionError>();
    registry.Class<Error::LogError>();
}

} // namespace Kestrune
