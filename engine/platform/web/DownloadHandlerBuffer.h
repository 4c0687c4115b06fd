#pragma once
// Keeps the body of a web request in memory (the request's size limit caps it).

#include <string>
#include <string_view>

#include "engine/platform/web/DownloadHandler.h"

namespace Engine {

/// The body in memory (see the top of this header).
class DownloadHandlerBuffer : public DownloadHandler {
public:
    DownloadHandlerBuffer() = default;

    /// The body's bytes as text; complete once the request is done.
    const std::string& text() const { return data_; }
    /// The body's bytes.
    std::string_view data() const { return data_; }

protected:
    bool OnReceive(std::string_view chunk, std::string& error) override;

private:
    std::string data_;
};

} // namespace Engine
