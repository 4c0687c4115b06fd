#pragma once
// A place a scroll selector can scroll to: an id, a position in the content's space and whether it
// can be reached now.

#include <string>

#include "engine/math/Vector2.h"

namespace Kestrune::Ui {

/// A scroll target.
class IUiLocator {
public:
    virtual ~IUiLocator() = default;
    virtual std::string Id() const = 0;
    virtual Engine::Vector2 Position() const = 0;
    virtual bool Active() const = 0;
};

} // namespace Kestrune::Ui
