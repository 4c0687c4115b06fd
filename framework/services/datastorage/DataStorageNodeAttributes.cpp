/*
 * Defines the attributes that describe where a node's values come from: sheets, columns,
 * conditions, substitutions and defaults. Constructors keep their arguments as given, without
 * parsing names, conditions or queries. The Reflect methods register the constructor signatures
 * and expose the fields as read-only, so the type registry can describe an attribute and its
 * values. The application, condition and group variants build on SheetAttribute and pass the sheet
 * name up to it.
 */
#include "framework/services/datastorage/DataStorageNodeAttributes.h"

#include <utility>

#include "engine/lang/Registry.h"
#include "framework/services/application/ApplicationHelper.h"

namespace Kestrune::DataStorageNodeAttributes {

// Taken by value and moved, so a temporary string reaches the field without a copy; the other
// string parameters here work the same way.
SheetAttribute::SheetAttribute(std::string sheetName) : Name(std::move(sheetName)) {}

void SheetAttribute::Reflect(Engine::TypeBuilder<SheetAttribute>& builder) {
    // These types must match the C++ constructor in number and order, so change the two together.
    builder.Constructor<std::string>();
    builder.Field("Name", &SheetAttribute::Name).ReadOnly();
}

// The bundle identifier is read when the attribute is constructed and becomes its sheet name.
ApplicationSheetAttribute::ApplicationSheetAttribute() : SheetAttribute(ApplicationHelper::BundleIdentifier()) {}

// All three parameters are strings, so swapping the condition and the query at a call site would
// still compile.
SheetConditionAttribute::SheetConditionAttribute(std::string sheetName, std::string selectCondition, std::string groupOrderQuery)
    : SheetAttribute(std::move(sheetName)), Condition(std::move(selectCondition)), Query(std::move(groupOrderQuery)) {}

// Registers just the fields this class adds; Name is registered by SheetAttribute.
void SheetConditionAttribute::Reflect(Engine::TypeBuilder<SheetConditionAttribute>& builder) {
    builder.Constructor<std::string, std::string, std::string>();
    builder.Field("Condition", &SheetConditionAttribute::Condition).ReadOnly();
    builder.Field("Query", &SheetConditionAttribute::Query).ReadOnly();
}

SheetGroupAttribute::SheetGroupAttribute(std::string sheetName, std::string groupColumnName, std::string secondaryColumnName)
    : SheetAttribute(std::move(sheetName)), Column(std::move(groupColumnName)), SecondaryColumn(std::move(secondaryColumnName)) {}

void SheetGroupAttribute::Reflect(Engine::TypeBuilder<SheetGroupAttribute>& builder) {
    // The same three-string shape as SheetConditionAttribute, but the last two are the grouping
    // column and the secondary column, told apart by position alone.
    builder.Constructor<std::string, std::string, std::string>();
    builder.Field("Column", &SheetGroupAttribute::Column).ReadOnly();
    builder.Field("SecondaryColumn", &SheetGroupAttribute::SecondaryColumn).ReadOnly();
}

// For example, "Id" with true gives Column "Id" and Unique true; the flag is recorded here, and no
// values are compared.
ColumnAttribute::ColumnAttribute(std::string columnId, bool unique) : Column(std::move(columnId)), Unique(unique) {}

void ColumnAttribute::Reflect(Engine::TypeBuilder<ColumnAttribute>& builder) {
    builder.Constructor<std::string, bool>();
    builder.Field("Column", &ColumnAttribute::Column).ReadOnly();
    builder.Field("Unique", &ColumnAttribute::Unique).ReadOnly();
}

// Both ends are kept as separate strings in the order given; the columns between them are not
// worked out here.
ColumnRangeAttribute::ColumnRangeAttribute(std::string startColumnId, std::string endColumnId)
    : StartColumn(std::move(startColumnId)), EndColumn(std::move(endColumnId)) {}

void ColumnRangeAttribute::Reflect(Engine::TypeBuilder<ColumnRangeAttribute>& builder) {
    builder.Constructor<std::string, std::string>();
    builder.Field("StartColumn", &ColumnRangeAttribute::StartColumn).ReadOnly();
    builder.Field("EndColumn", &ColumnRangeAttribute::EndColumn).ReadOnly();
}

// Sheet is a field of this class itself, unlike the sheet variants above, which hand their sheet
// name to SheetAttribute as Name.
SelectColumnAttribute::SelectColumnAttribute(std::string sheetName, std::string columnId, std::string selectCondition)
    : Sheet(std::move(sheetName)), Column(std::move(columnId)), Condition(std::move(selectCondition)) {}

void SelectColumnAttribute::Reflect(Engine::TypeBuilder<SelectColumnAttribute>& builder) {
    builder.Constructor<std::string, std::string, std::string>();
    builder.Field("Sheet", &SelectColumnAttribute::Sheet).ReadOnly();
    builder.Field("Column", &SelectColumnAttribute::Column).ReadOnly();
    builder.Field("Condition", &SelectColumnAttribute::Condition).ReadOnly();
}

// Carries the same three strings as SelectColumnAttribute, so only the attribute's class tells a
// reader which of the two was meant.
QueryAttribute::QueryAttribute(std::string sheetName, std::string columnId, std::string selectCondition)
    : Sheet(std::move(sheetName)), Column(std::move(columnId)), Condition(std::move(selectCondition)) {}

void QueryAttribute::Reflect(Engine::TypeBuilder<QueryAttribute>& builder) {
    builder.Constructor<std::string, std::string, std::string>();
    builder.Field("Sheet", &QueryAttribute::Sheet).ReadOnly();
    builder.Field("Column", &QueryAttribute::Column).ReadOnly();
    builder.Field("Condition", &QueryAttribute::Condition).ReadOnly();
}

// The replacement type is stored beside its parameter and not acted on here.
SubstituteAttribute::SubstituteAttribute(std::string parameter, ReplaceType type) : Parameter(std::move(parameter)), Type(type) {}

void SubstituteAttribute::Reflect(Engine::TypeBuilder<SubstituteAttribute>& builder) {
    builder.Constructor<std::string, ReplaceType>();
    builder.Field("Parameter", &SubstituteAttribute::Parameter).ReadOnly();
    builder.Field("Type", &SubstituteAttribute::Type).ReadOnly();
}

PrefixAttribute::PrefixAttribute(std::string valuePrefix) : Prefix(std::move(valuePrefix)) {}

void PrefixAttribute::Reflect(Engine::TypeBuilder<PrefixAttribute>& builder) {
    builder.Constructor<std::string>();
    builder.Field("Prefix", &PrefixAttribute::Prefix).ReadOnly();
}

// The default is held as text, with no conversion here to the type of the member it annotates.
EmptyDefaultAttribute::EmptyDefaultAttribute(std::string defaultValue) : Default(std::move(defaultValue)) {}

void EmptyDefaultAttribute::Reflect(Engine::TypeBuilder<EmptyDefaultAttribute>& builder) {
    builder.Constructor<std::string>();
    builder.Field("Default", &EmptyDefaultAttribute::Default).ReadOnly();
}

} // namespace Kestrune::DataStorageNodeAttributes
