#pragma once

#include "engine/lang/Attribute.h"

namespace Kestrune {

/// Marks the spreadsheet id (Gid false) or the master sheet's gid (Gid true) of a spreadsheet
/// record, so the inspector can show it as a link; nothing reads it at run time.
class GoogleSheetsUrlAttribute : public Engine::Attribute {
    ENGINE_REFLECTED(GoogleSheetsUrlAttribute, Engine::Attribute)

public:
    /// `gid`: the field holds a sheet's gid rather than the spreadsheet's id.
    explicit GoogleSheetsUrlAttribute(bool gid) : Gid(gid) {}

    /// Whether the field holds a sheet's gid.
    const bool Gid;

private:
    static void Reflect(Engine::TypeBuilder<GoogleSheetsUrlAttribute>& builder);
};

} // namespace Kestrune
