#pragma once

#include <string>
#include <utility>

#include "engine/lang/Exception.h"

namespace Kestrune::Io {

/// The file-not-found failure of the attribute and copy wrappers: the platform's exception with the
/// name of the file it was about.
class FileNotFoundException : public Engine::FileNotFoundException {
public:
    /// Takes the platform exception's message; `fileName` is the path text the call was given.
    FileNotFoundException(const Engine::FileNotFoundException& exception, std::string fileName)
        : Engine::FileNotFoundException(exception.Message()), fileName_(std::move(fileName)) {}

    /// The path text of the missing file.
    const std::string& FileName() const noexcept { return fileName_; }

private:
    std::string fileName_;
};

} // namespace Kestrune::Io
