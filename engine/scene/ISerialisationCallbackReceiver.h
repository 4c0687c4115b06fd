#pragma once
// The serialisation callbacks of the data files. A component, data object or class instance that
// implements this interface hears when its stored members have been read (after every member of it
// is filled, before any enable or creation step) and before they are written (when a live object is
// copied). An exception thrown by OnAfterDeserialise fails the load like a member that does not
// fit, with its message, naming the file and the class.

namespace Engine {

/// Callbacks around reading and writing stored members (see the top of this header).
class ISerialisationCallbackReceiver {
public:
    virtual ~ISerialisationCallbackReceiver() = default;
    /// The stored members are about to be written.
    virtual void OnBeforeSerialise() = 0;
    /// The stored members have been read.
    virtual void OnAfterDeserialise() = 0;
};

} // namespace Engine
