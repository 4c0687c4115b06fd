#pragma once
// Base of attribute classes. Attributes are instances of registered classes attached to types and
// members, so "carries X or a subclass of X" is an is-a test on their records.

#include "engine/lang/Reflected.h"

namespace Engine {

/// Base of every attribute (C# System.Attribute).
class Attribute : public Reflected {
    ENGINE_REFLECTED(Attribute, Reflected)

public:
    /// Whether subclasses of a class that carries this attribute carry it too (C# AttributeUsage.Inherited).
    virtual bool Inherited() const { return true; }
    /// Whether one element may carry several instances of this attribute (C# AttributeUsage.AllowMultiple).
    virtual bool AllowMultiple() const { return false; }
};

} // namespace Engine
