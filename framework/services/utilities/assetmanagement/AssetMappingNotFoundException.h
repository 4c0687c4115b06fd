#pragma once

#include "engine/lang/Exception.h"

namespace Kestrune::Utilities::AssetManagement {

/// A query that leads to no entry.
class AssetMappingNotFoundException : public Engine::Exception {
public:
    using Engine::Exception::Exception;
    const char* KindName() const noexcept override { return "AssetMappingNotFoundException"; }
};

} // namespace Kestrune::Utilities::AssetManagement
