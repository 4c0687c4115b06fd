/*
 * Builds the configuration's debug text by handing the whole object to the shared type helper.
 */
#include "framework/services/application/ApplicationConfiguration.h"

#include "framework/core/reflection/TypeHelper.h"

namespace Kestrune::Helper {

std::string ApplicationConfiguration::ToString() const { return TypeHelper::GetDebugString(*this); }

} // namespace Kestrune::Helper
