#pragma once

/// A manager that may claim touch input for itself (the UI manager does while it blocks input or
/// has the pointer over its UI). The touch manager asks every acquired implementer before it asks
/// the current UI event system.
class IInputHandlerManager {
public:
    virtual ~IInputHandlerManager() = default;

    /// Whether the manager handles the default pointer.
    virtual bool IsHandlingInput() = 0;
    /// Whether the manager handles the pointer with that id (a touch's finger id).
    virtual bool IsHandlingInput(int pointerId) = 0;
};
