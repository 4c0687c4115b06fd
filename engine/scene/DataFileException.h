#pragma once
// The failure of a data file that does not fit (unknown class or member, wrong type, dangling
// reference, text that does not parse). The message names the file and, where there is one, the
// member: "assets/scenes/level.scene.json: Game.Door.speed: expected a number".

#include <string>

#include "engine/lang/Exception.h"

namespace Engine {

/// A data file (scene, object template, data asset) that cannot be read.
class DataFileException : public Exception {
public:
    /// `where` is the member path inside the file ("Game.Door.speed", "objects[2].parent"); may be empty.
    DataFileException(std::string file, std::string where, std::string reason)
        : Exception(Compose(file, where, reason)), file_(std::move(file)), where_(std::move(where)), reason_(std::move(reason)) {}
    const char* KindName() const noexcept override { return "DataFileException"; }

    /// The file as the message names it ("assets/scenes/level.scene.json").
    const std::string& File() const noexcept { return file_; }
    /// The member path inside the file, or empty.
    const std::string& Where() const noexcept { return where_; }
    /// What is wrong, without file and member.
    const std::string& Reason() const noexcept { return reason_; }

private:
    static std::string Compose(const std::string& file, const std::string& where, const std::string& reason) {
        return file + ": " + (where.empty() ? std::string() : where + ": ") + reason;
    }

    std::string file_;
    std::string where_;
    std::string reason_;
};

} // namespace Engine
