/*
 * Turns folders of tab-separated sheets into the text of JSON tables, without writing any file
 * itself. BuildTables walks the folders and hands each to BuildTableText, which reads the
 * languages first and then the sheets, all through ReadRows. One set of keys is passed through all
 * sheets of a table, so a key is unique across the table and not just within its sheet. Errors
 * leave through Fail as exceptions, so a table is either complete or not returned. Folders and
 * sheets are sorted and the JSON keeps insertion order, which makes the same input give the same
 * text.
 */
#include "tools/localisation/LocalisationSheets.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

namespace Tools::LocalisationSheets {

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

const std::string kLanguagesFile = "Languages.tsv";

/// A sheet as rows of cells, the header first, with each row's line number.
struct Rows {
    std::vector<std::vector<std::string>> cells;
    // Runs parallel to cells. The numbers count skipped lines too, so with one comment line above
    // the header, lines[0] is 2.
    std::vector<int> lines;
};

[[noreturn]] void Fail(const fs::path& file, int line, const std::string& message) {
    throw SheetError(file.generic_string() + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message);
}

std::string Unescape(const std::string& cell, const fs::path& file, int line) {
    std::string text;
    for (std::size_t at = 0; at < cell.size(); ++at) {
        if (cell[at] != '\\') {
            text += cell[at];
            continue;
        }
        // Steps onto the character after the backslash; the loop's own increment then moves past
        // it, so an escaped backslash is not read as the start of another escape.
        if (++at == cell.size()) Fail(file, line, "a cell ends with a lone backslash");
        switch (cell[at]) {
        case 't': text += '\t'; break;
        case 'n': text += '\n'; break;
        case '\\': text += '\\'; break;
        default: Fail(file, line, std::string("unknown escape \\") + cell[at] + " (\\t, \\n and \\\\ are known)");
        }
    }
    return text;
}

Rows ReadRows(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail(file, 0, "the file cannot be read");
    Rows rows;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The file is opened in binary mode, so the carriage return of a CRLF line end is still
        // there and would otherwise stick to the last cell.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        std::vector<std::string> cells;
        std::size_t start = 0;
        // Splits at real tabs before unescaping, so an escaped tab stays inside its cell. Two tabs
        // make three cells, and a tab at the end of the line makes an empty last cell.
        while (true) {
            const std::size_t tab = line.find('\t', start);
            cells.push_back(Unescape(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start), file, number));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        // Holding rows to the header's width is what lets the callers index a row by the header's
        // columns without further checks.
        if (!rows.cells.empty() && cells.size() != rows.cells.front().size())
            Fail(file, number, "the row has " + std::to_string(cells.size()) + " cells, the header " +
                                   std::to_string(rows.cells.front().size()));
        rows.cells.push_back(std::move(cells));
        rows.lines.push_back(number);
    }
    if (rows.cells.empty()) Fail(file, 0, "the file has no header row");
    return rows;
}

Json LanguageNodes(const fs::path& file) {
    const Rows rows = ReadRows(file);
    if (rows.cells.front() != std::vector<std::string>{"Code", "Name", "Currency Symbols"})
        Fail(file, rows.lines.front(), "the header must be Code, Name, Currency Symbols");
    Json nodes = Json::array();
    for (std::size_t row = 1; row < rows.cells.size(); ++row) {
        const std::vector<std::string>& cells = rows.cells[row];
        if (cells[0].empty()) Fail(file, rows.lines[row], "the language has no code");
        nodes.push_back({{"class", "Kestrune.LocalisationDataStorageLanguage"},
                         {"fields", {{"code", cells[0]}, {"languageName", cells[1]}, {"currencySymbols", cells[2]}}}});
    }
    return nodes;
}

// Adds this sheet's keys to the caller's set, so a key already used by an earlier sheet fails here
// as well.
Json SheetNodes(const fs::path& file, const std::string& className, std::set<std::string>& keys) {
    const Rows rows = ReadRows(file);
    const std::vector<std::string>& header = rows.cells.front();
    if (header.front() != "Key") Fail(file, rows.lines.front(), "the first column must be Key");
    std::set<std::string> languages;
    for (std::size_t column = 1; column < header.size(); ++column)
        if (header[column].empty() || !languages.insert(header[column]).second)
            Fail(file, rows.lines.front(), "the language column '" + header[column] + "' is empty or repeated");
    Json nodes = Json::array();
    for (std::size_t row = 1; row < rows.cells.size(); ++row) {
        const std::vector<std::string>& cells = rows.cells[row];
        if (cells[0].empty()) Fail(file, rows.lines[row], "the row has no key");
        if (!keys.insert(cells[0]).second) Fail(file, rows.lines[row], "the key '" + cells[0] + "' is already in the table");
        // A row whose texts are all empty still makes a node, with an empty list.
        Json translations = Json::array();
        for (std::size_t column = 1; column < cells.size(); ++column)
            if (!cells[column].empty()) translations.push_back({{"language", header[column]}, {"translation", cells[column]}});
        nodes.push_back({{"class", className}, {"fields", {{"key", cells[0]}, {"localisationList", std::move(translations)}}}});
    }
    return nodes;
}

/// The short name of a class ("Template.LocalisationIdle" -> "LocalisationIdle").
std::string ShortName(const std::string& className) {
    const std::size_t dot = className.rfind('.');
    return dot == std::string::npos ? className : className.substr(dot + 1);
}

} // namespace

std::string BuildTableText(const fs::path& tableFolder) {
    std::vector<fs::path> sheets;
    bool hasLanguages = false;
    // The order of a directory iteration is unspecified, so the sheets are collected first and
    // sorted below. A subfolder fails the extension and file check like any stray file.
    for (const fs::directory_entry& entry : fs::directory_iterator(tableFolder)) {
        const fs::path name = entry.path().filename();
        if (!entry.is_regular_file() || name.extension() != ".tsv") Fail(entry.path(), 0, "only .tsv sheets belong in a table folder");
        if (name == kLanguagesFile) hasLanguages = true;
        else sheets.push_back(entry.path());
    }
    std::sort(sheets.begin(), sheets.end());

    Json entries = Json::array();
    // A languages sheet with just its header still gives an entry with an empty list, whereas an
    // ordinary sheet without rows is dropped below.
    if (hasLanguages) entries.push_back({{"key", "LocalisationDataStorageLanguage"}, {"value", LanguageNodes(tableFolder / kLanguagesFile)}});
    std::set<std::string> keys;
    for (const fs::path& sheet : sheets) {
        const std::string className = sheet.stem().string();
        if (className.find('.') == std::string::npos) Fail(sheet, 0, "a sheet is named by the full class name of its nodes");
        Json nodes = SheetNodes(sheet, className, keys);
        if (!nodes.empty()) entries.push_back({{"key", ShortName(className)}, {"value", std::move(nodes)}});
    }
    // The JSON library reads a braced list of pairs that start with a string as an object, so the
    // doubled braces around a single pair are needed to get an object and not an array.
    const Json table = {{"class", "Kestrune.LocalisationDataStorageAsset"}, {"fields", {{"mapEntryList", std::move(entries)}}}};
    // Indents by one space and leaves non-ASCII text unescaped. Text that is not valid UTF-8 makes
    // dump throw the library's own exception, not a SheetError. The program compares this text
    // with the file on disk byte for byte, so a change of format makes all tables differ.
    return table.dump(1, ' ', false) + "\n";
}

std::vector<Table> BuildTables(const fs::path& sheetsRoot, const fs::path& resourcesRoot) {
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(sheetsRoot))
        if (entry.is_directory()) folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    std::vector<Table> tables;
    // An error in one folder ends the whole call, so the program, which writes after this returns,
    // then writes no table at all.
    for (const fs::path& folder : folders)
        tables.push_back({folder, resourcesRoot / (folder.filename().string() + ".json"), BuildTableText(folder)});
    return tables;
}

} // namespace Tools::LocalisationSheets
