#pragma once
// Where the data files written for the tests live, whichever folder ctest runs in.

#include <cstdlib>
#include <filesystem>

namespace TestSupport {

/// The folder of the test data: $AIRPORT_SOURCE_DIR/tests/data, else the one beside this header.
inline std::filesystem::path TestData() {
    if (const char* source = std::getenv("AIRPORT_SOURCE_DIR")) return std::filesystem::path(source) / "tests" / "data";
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "data";
}

} // namespace TestSupport
