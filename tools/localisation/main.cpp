// localisation_tables <sheets folder> <resources folder> [--check]: writes the JSON localisation tables
// made from the tab-separated sheets (see LocalisationSheets.h), only those whose text changed. With
// --check it writes nothing and fails when a table on disk differs from what the sheets make.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "tools/localisation/LocalisationSheets.h"

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) : std::string();
}

} // namespace

int main(int argc, char** argv) {
    const bool check = argc == 4 && std::string(argv[3]) == "--check";
    if (argc != 3 && !check) {
        std::fprintf(stderr, "usage: localisation_tables <sheets folder> <resources folder> [--check]\n");
        return 2;
    }
    try {
        int stale = 0;
        for (const auto& table : Tools::LocalisationSheets::BuildTables(argv[1], argv[2])) {
            if (ReadAll(table.output) == table.text) continue;
            if (check) {
                std::fprintf(stderr, "localisation_tables: %s is not what %s makes\n", table.output.c_str(), table.source.c_str());
                ++stale;
                continue;
            }
            const std::filesystem::path temporary = table.output.string() + ".tmp";
            {
                std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
                out << table.text;
                if (!out.flush()) throw std::runtime_error("cannot write " + temporary.string());
            }
            std::filesystem::rename(temporary, table.output);
            std::printf("localisation_tables: wrote %s\n", table.output.c_str());
        }
        return stale == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "localisation_tables: %s\n", error.what());
        return 1;
    }
}
