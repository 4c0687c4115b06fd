#pragma once
// A behaviour base that carries serialisation markers: field attributes asking for object-template
// references to be skipped or stored as null when the object is serialised, and the interface of
// objects that decide whether they allow such references. Nothing reads them at run time.

#include "engine/lang/Attribute.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"

namespace Kestrune::EngineWrapper {

/// Base of behaviours with serialisation markers (see the top of this header).
class ExtendedSerialisationBehaviour : public EngineBehaviour {
    ENGINE_COMPONENT(ExtendedSerialisationBehaviour, EngineBehaviour)

public:
    /// Base of the serialisation markers.
    class ExtendedAttribute : public Engine::Attribute {
        ENGINE_REFLECTED(ExtendedAttribute, Engine::Attribute)
    };

    /// Field marker: object-template references are skipped when the object is serialised.
    class IgnoreArchetypeSerialisationAttribute : public ExtendedAttribute {
        ENGINE_REFLECTED(IgnoreArchetypeSerialisationAttribute, ExtendedAttribute)
    };

    /// Field marker: object-template references are stored as null when the object is serialised.
    class NullArchetypeSerialisationAttribute : public ExtendedAttribute {
        ENGINE_REFLECTED(NullArchetypeSerialisationAttribute, ExtendedAttribute)
    };

    /// An object that decides whether object-template references are kept when it is serialised.
    class ISerialisationControl {
    public:
        virtual ~ISerialisationControl() = default;
        /// Whether references to object templates are allowed.
        virtual bool AllowArchetypeReferences() const = 0;
    };
};

} // namespace Kestrune::EngineWrapper
