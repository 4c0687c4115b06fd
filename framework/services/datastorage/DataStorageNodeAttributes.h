#pragma once
// The attributes with which node classes and their fields describe where their values come from in
// the authoring-side spreadsheet importer. They belong to DataStorageNode (their registered names
// are "Kestrune.DataStorageNode+<Name>"); nothing reads them at run time. Every field is set by the
// constructor and never changes.

#include <string>

#include "engine/lang/Attribute.h"

namespace Kestrune::DataStorageNodeAttributes {

/// Base of the attributes that name a sheet or a column as a node's source.
class SourceAttribute : public Engine::Attribute {
    ENGINE_REFLECTED(SourceAttribute, Engine::Attribute)
};

/// The sheet a node class is read from.
class SheetAttribute : public SourceAttribute {
    ENGINE_REFLECTED(SheetAttribute, SourceAttribute)

public:
    /// A source sheet by name.
    explicit SheetAttribute(std::string sheetName);

    /// The sheet's name.
    const std::string Name;

private:
    static void Reflect(Engine::TypeBuilder<SheetAttribute>& builder);
};

/// The sheet named after the application's bundle identifier.
class ApplicationSheetAttribute : public SheetAttribute {
    ENGINE_REFLECTED(ApplicationSheetAttribute, SheetAttribute)

public:
    /// Reads the bundle identifier now.
    ApplicationSheetAttribute();
};

/// A sheet whose rows are selected by a condition and grouped in the order of a query.
class SheetConditionAttribute : public SheetAttribute {
    ENGINE_REFLECTED(SheetConditionAttribute, SheetAttribute)

public:
    /// A source sheet, its row condition and its group order query.
    SheetConditionAttribute(std::string sheetName, std::string selectCondition, std::string groupOrderQuery);

    /// The condition a row must meet.
    const std::string Condition;
    /// The query that orders the groups.
    const std::string Query;

private:
    static void Reflect(Engine::TypeBuilder<SheetConditionAttribute>& builder);
};

/// A sheet whose rows are grouped by the values of a column (and a secondary one).
class SheetGroupAttribute : public SheetAttribute {
    ENGINE_REFLECTED(SheetGroupAttribute, SheetAttribute)

public:
    /// A source sheet and its group columns.
    SheetGroupAttribute(std::string sheetName, std::string groupColumnName, std::string secondaryColumnName);

    /// The column that groups the rows.
    const std::string Column;
    /// The column that groups within a group.
    const std::string SecondaryColumn;

private:
    static void Reflect(Engine::TypeBuilder<SheetGroupAttribute>& builder);
};

/// The column a field is read from.
class ColumnAttribute : public SourceAttribute {
    ENGINE_REFLECTED(ColumnAttribute, SourceAttribute)

public:
    /// A source column; `unique` when no two rows may hold the same value.
    explicit ColumnAttribute(std::string columnId, bool unique = false);

    /// The column's id.
    const std::string Column;
    /// Whether the column's values are unique.
    const bool Unique;

private:
    static void Reflect(Engine::TypeBuilder<ColumnAttribute>& builder);
};

/// A range of columns, one element per column; an empty end runs to the last column.
class ColumnRangeAttribute : public SourceAttribute {
    ENGINE_REFLECTED(ColumnRangeAttribute, SourceAttribute)

public:
    /// The first and the last column of the range.
    explicit ColumnRangeAttribute(std::string startColumnId, std::string endColumnId = {});

    /// The first column's id.
    const std::string StartColumn;
    /// The last column's id; empty for the last column of the sheet.
    const std::string EndColumn;

private:
    static void Reflect(Engine::TypeBuilder<ColumnRangeAttribute>& builder);
};

/// Within a column range: the field takes the column's name.
class ColumnNameAttribute : public SourceAttribute {
    ENGINE_REFLECTED(ColumnNameAttribute, SourceAttribute)
};

/// Within a column range: the field takes the cell's value.
class ColumnValueAttribute : public SourceAttribute {
    ENGINE_REFLECTED(ColumnValueAttribute, SourceAttribute)
};

/// A column of another sheet, from the rows that meet a condition.
class SelectColumnAttribute : public SourceAttribute {
    ENGINE_REFLECTED(SelectColumnAttribute, SourceAttribute)

public:
    /// The other sheet, its column and the row condition.
    SelectColumnAttribute(std::string sheetName, std::string columnId, std::string selectCondition);

    /// The other sheet's name.
    const std::string Sheet;
    /// The column's id.
    const std::string Column;
    /// The condition a row must meet.
    const std::string Condition;

private:
    static void Reflect(Engine::TypeBuilder<SelectColumnAttribute>& builder);
};

/// The values of a query over a column of a sheet.
class QueryAttribute : public SourceAttribute {
    ENGINE_REFLECTED(QueryAttribute, SourceAttribute)

public:
    /// The sheet, its column and the row condition.
    QueryAttribute(std::string sheetName, std::string columnId, std::string selectCondition);

    /// The sheet's name.
    const std::string Sheet;
    /// The column's id.
    const std::string Column;
    /// The condition a row must meet.
    const std::string Condition;

private:
    static void Reflect(Engine::TypeBuilder<QueryAttribute>& builder);
};

/// A parameter in a field's text that the importer replaces.
class SubstituteAttribute : public Engine::Attribute {
    ENGINE_REFLECTED(SubstituteAttribute, Engine::Attribute)

public:
    /// What the parameter is replaced with.
    enum class ReplaceType {
        ApplicationIdentifier = 0,
    };

    /// A parameter and what replaces it.
    SubstituteAttribute(std::string parameter, ReplaceType type);

    /// The parameter's text.
    const std::string Parameter;
    /// What replaces it.
    const ReplaceType Type;

private:
    static void Reflect(Engine::TypeBuilder<SubstituteAttribute>& builder);
};

/// A text put before every value of a field.
class PrefixAttribute : public Engine::Attribute {
    ENGINE_REFLECTED(PrefixAttribute, Engine::Attribute)

public:
    /// The prefix.
    explicit PrefixAttribute(std::string valuePrefix);

    /// The prefix.
    const std::string Prefix;

private:
    static void Reflect(Engine::TypeBuilder<PrefixAttribute>& builder);
};

/// The value a field takes from an empty cell.
class EmptyDefaultAttribute : public Engine::Attribute {
    ENGINE_REFLECTED(EmptyDefaultAttribute, Engine::Attribute)

public:
    /// The value for an empty cell.
    explicit EmptyDefaultAttribute(std::string defaultValue);

    /// The value for an empty cell.
    const std::string Default;

private:
    static void Reflect(Engine::TypeBuilder<EmptyDefaultAttribute>& builder);
};

/// A column the sheet need not have.
class OptionalColumnAttribute : public Engine::Attribute {
    ENGINE_REFLECTED(OptionalColumnAttribute, Engine::Attribute)
};

/// A field whose values keep their letter case.
class PreserveCaseAttribute : public Engine::Attribute {
    ENGINE_REFLECTED(PreserveCaseAttribute, Engine::Attribute)
};

/// A node class of which a storage holds one node.
class SingleElementAttribute : public Engine::Attribute {
    ENGINE_REFLECTED(SingleElementAttribute, Engine::Attribute)
};

} // namespace Kestrune::DataStorageNodeAttributes
