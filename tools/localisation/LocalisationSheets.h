#pragma once
// The localisation tables' source sheets and the JSON tables made from them.
//
// assets/localisation/<table>/ holds one table, written to <resources>/<table>.json as a
// Kestrune.LocalisationDataStorageAsset. Its files, each tab-separated UTF-8 text with a header row:
//   Languages.tsv        the table's languages, columns "Code", "Name", "Currency Symbols"
//                        (LocalisationDataStorageLanguage nodes, in row order; optional)
//   <Class>.tsv          one sheet: the file name is the full class name of its nodes
//                        ("Template.LocalisationIdle.tsv"); the first column "Key" is the key exactly
//                        as code asks for it, every other column a language text as the tables take it
//                        ("en-GB,en-US", "fr", "fr-CA"); an empty cell gives no text in that language
// Sheets follow the languages in file-name order. In a cell, "\t", "\n" and "\\" stand for a tab, a
// line break and a backslash. Blank lines and lines starting with "#" are skipped. A row with another
// number of cells than its header, an empty key, a key given twice in one table, a repeated language
// column or a file of another kind is an error naming the file and line.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tools::LocalisationSheets {

/// An error of the sheets, naming the file and line.
class SheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One table made from its folder.
struct Table {
    /// The folder of sheets.
    std::filesystem::path source;
    /// Where the JSON goes: <resources>/<folder name>.json.
    std::filesystem::path output;
    /// The JSON text, as written.
    std::string text;
};

/// Every table under `sheetsRoot` (one per folder, in name order), aimed at `resourcesRoot`.
/// SheetError for sheets that do not fit.
std::vector<Table> BuildTables(const std::filesystem::path& sheetsRoot, const std::filesystem::path& resourcesRoot);
/// The JSON text of the table in one folder. SheetError for sheets that do not fit.
std::string BuildTableText(const std::filesystem::path& tableFolder);

} // namespace Tools::LocalisationSheets
