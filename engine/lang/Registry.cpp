/*
 * Builds and serves the table of run-time type records, found by C++ type or by full name.
 * Registration makes records that refer to other types by C++ type, name or callback; Seal then
 * settles the names, turns those references into pointers and reports the problems it collected in
 * one exception. After sealing, Publish leaves the main tables alone, so they are read without a
 * lock, and puts further records into separate tables guarded by lateMutex_. The free lookup
 * functions ask the current registry, which a Scope replaces for its lifetime.
 */
#include "engine/lang/Registry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace Engine {

namespace {
// One pointer for the whole process, not one per thread. Null makes Current() fall back to
// Global().
Registry* currentRegistry = nullptr;

// "Game.Outer+Inner[System.Int32]" gives the name "Inner" and the namespace "Game". A full name
// without a dot before its first '+' gets an empty namespace.
void SplitName(const std::string& fullName, std::string& name, std::string& nameSpace) {
    std::string_view plain = fullName;
    // Generic arguments do not take part in the simple name or the namespace.
    if (auto bracket = plain.find('['); bracket != std::string_view::npos) plain = plain.substr(0, bracket);
    auto lastSeparator = plain.find_last_of(".+");
    name = std::string(lastSeparator == std::string_view::npos ? plain : plain.substr(lastSeparator + 1));
    // The namespace ends before the outermost type's name: nested names are joined with '+'.
    std::string_view outer = plain.substr(0, plain.find('+'));
    auto lastDot = outer.find_last_of('.');
    nameSpace = lastDot == std::string_view::npos ? std::string() : std::string(outer.substr(0, lastDot));
}
/// The first component of a full name ("Kestrune" of "Kestrune.Execution.UpdateCollection").
std::string_view OutermostName(std::string_view fullName) { return fullName.substr(0, fullName.find_first_of(".+")); }
} // namespace

namespace {
// Falls back to the mangled text when demangling fails. The demangler allocates its result with
// malloc, so it is released with free, which also accepts the null of a failed call.
std::string Demangle(const char* mangled) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string result = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return result;
}
} // namespace

std::string CppTypeName(const std::type_info& type) { return Demangle(type.name()); }

const Type& TypeOf(std::type_index type) { return Registry::Current().Get(type); }
const Type* FindTypeOf(std::type_index type) { return Registry::Current().Find(type); }

Registry::Registry() {
    Type& object = NewType("System.Object", TypeKind::Class, typeid(Reflected));
    object.reflected_ = true;
    AddDefaultConstructor<Reflected>(object);
    objectType_ = &object;
    // An alias, not a second record: looking up Value yields the System.Object record, and order_
    // still holds it once.
    byCpp_[typeid(Value)] = &object;

    RegisterPrimitive<bool>("System.Boolean", Value::Kind::Boolean);
    RegisterPrimitive<std::int8_t>("System.SByte", Value::Kind::SByte);
    RegisterPrimitive<std::uint8_t>("System.Byte", Value::Kind::Byte);
    RegisterPrimitive<std::int16_t>("System.Int16", Value::Kind::Int16);
    RegisterPrimitive<std::uint16_t>("System.UInt16", Value::Kind::UInt16);
    RegisterPrimitive<std::int32_t>("System.Int32", Value::Kind::Int32);
    RegisterPrimitive<std::uint32_t>("System.UInt32", Value::Kind::UInt32);
    RegisterPrimitive<std::int64_t>("System.Int64", Value::Kind::Int64);
    RegisterPrimitive<std::uint64_t>("System.UInt64", Value::Kind::UInt64);
    RegisterPrimitive<float>("System.Single", Value::Kind::Single);
    RegisterPrimitive<double>("System.Double", Value::Kind::Double);
    RegisterPrimitive<std::string>("System.String", Value::Kind::String);
    // Where std::int64_t is `long`, `long long` is a distinct type of the same size and would not
    // be found without this alias. Where the two are one type, the line stores the same record
    // again.
    byCpp_[typeid(long long)] = byCpp_.at(typeid(std::int64_t));
    byCpp_[typeid(unsigned long long)] = byCpp_.at(typeid(std::uint64_t));

    GenericDefinition("System.Nullable`1", TypeKind::Struct);
    GenericDefinition("System.Collections.Generic.List`1");
    GenericDefinition("System.Collections.Generic.HashSet`1");
    GenericDefinition("System.Collections.Generic.Dictionary`2");

    Class<Attribute>(OwnName("System.Attribute")).Abstract();
    // Seal compares the class of every attribute it checks with this record.
    attributeType_ = byCpp_.at(typeid(Attribute));
}

Registry::~Registry() {
    // A registry destroyed while it is current must not stay reachable through Current().
    if (currentRegistry == this) currentRegistry = nullptr;
}

Registry& Registry::Global() {
    static Registry global;
    return global;
}

Registry& Registry::Current() { return currentRegistry ? *currentRegistry : Global(); }

// Each scope restores the pointer it found, so nested scopes have to end in the reverse order of
// their creation.
Registry::Scope::Scope(Registry& registry) : previous_(currentRegistry) { currentRegistry = &registry; }
Registry::Scope::~Scope() { currentRegistry = previous_; }

void Registry::CheckNotSealed() const {
    if (sealed_) throw InvalidOperationException("The type registry is sealed; register types before Seal().");
}

// Fills in a record without entering it in any table. Publish does that, so a caller can complete
// the record first, for example with its generic definition and arguments.
std::unique_ptr<Type> Registry::MakeType(std::string fullName, TypeKind kind, std::type_index cppType) {
    auto type = std::unique_ptr<Type>(new Type());
    type->fullName_ = std::move(fullName);
    SplitName(type->fullName_, type->name_, type->namespace_);
    type->kind_ = kind;
    type->cppType_ = cppType;
    return type;
}

// With a Derived origin, the name arrives in its C++ form and is converted here; with the other
// origins it is used as given. The origin is kept on the record because SettleNames treats each
// one differently.
Type& Registry::NewType(Naming naming, TypeKind kind, std::type_index cppType) {
    std::string fullName = std::move(naming.fullName);
    if (naming.origin == Type::NameOrigin::Derived) {
        std::string derived = DeriveName(fullName);
        if (derived.empty())
            throw InvalidOperationException("The C++ type " + fullName +
                                            " gives no registered name (a template instantiation, or a class in an unnamed "
                                            "namespace or a function); register it under a typed name.");
        fullName = std::move(derived);
    }
    Type& type = NewType(std::move(fullName), kind, cppType);
    type.nameOrigin_ = naming.origin;
    return type;
}

// Turns "Game::Outer::Inner" into "Game.Outer+Inner" when Game::Outer is registered, otherwise
// into "Game.Outer.Inner". The answer thus depends on what has been registered so far, and
// SettleNames asks again once registration is over. An empty result means that the C++ name has no
// plain dotted form.
std::string Registry::DeriveName(const std::string& cppName) const {
    if (cppName.empty() || cppName.find_first_of("<>()[]`, *&") != std::string::npos) return {};
    std::string name;
    std::size_t start = 0;
    while (true) {
        const std::size_t separator = cppName.find("::", start);
        const std::size_t end = separator == std::string::npos ? cppName.size() : separator;
        if (end == start) return {};
        // A class nested in a registered class follows it with '+', as C# writes nested types.
        if (start > 0) name += cppNames_.contains(cppName.substr(0, start - 2)) ? '+' : '.';
        name.append(cppName, start, end - start);
        if (separator == std::string::npos) return name;
        start = separator + 2;
    }
}

// Runs at the start of Seal, when the owners of nested classes are known. Derived names are
// corrected in place, while names given by hand are only checked and never changed.
void Registry::SettleNames(std::vector<std::string>& problems) {
    for (const auto& typePtr : types_) {
        Type& type = *typePtr;
        // Generic definitions have void as their C++ type and collection records have structural
        // names, so neither can be compared with a name derived from C++.
        if (type.cppType_ == std::type_index(typeid(void)) || type.collection_ != CollectionKind::None) continue;
        const std::string cppName = Demangle(type.cppType_.name());
        const std::string derived = DeriveName(cppName);
        switch (type.nameOrigin_) {
        case Type::NameOrigin::Derived:
            // byName_ is keyed by the full name, so its entry has to move with the name. The old
            // entry is erased only if it points to this record, as another one may hold that name.
            if (derived != type.fullName_) {
                // The owner of a nested class may have been registered after it.
                if (auto it = byName_.find(type.fullName_); it != byName_.end() && it->second == &type) byName_.erase(it);
                type.fullName_ = derived;
                SplitName(type.fullName_, type.name_, type.namespace_);
                byName_.try_emplace(type.fullName_, &type);
            }
            break;
        case Type::NameOrigin::Own:
            if (derived == type.fullName_)
                problems.push_back(type.fullName_ + ": OwnName repeats the name derived from " + cppName +
                                   "; register it without a name");
            break;
        // For Game::Units::Tank, the typed name "Other.Tank" passes because its outermost part
        // differs, but "Game.Tank" is reported as a likely slip. Types without a derivable name,
        // such as template instantiations, pass as well.
        case Type::NameOrigin::Typed:
            if (derived == type.fullName_)
                problems.push_back(type.fullName_ + ": the typed name repeats the name derived from " + cppName +
                                   "; register it without a name");
            else if (!derived.empty() && OutermostName(derived) == OutermostName(type.fullName_))
                problems.push_back(type.fullName_ + ": the typed name differs from " + derived + ", the name derived from " +
                                   cppName + "; register it without a name, or with OwnName where the difference is deliberate");
            break;
        }
    }
}

// Throws once the registry is sealed. Later records have to go through MakeType and Publish
// instead.
Type& Registry::NewType(std::string fullName, TypeKind kind, std::type_index cppType) {
    if (sealed_ && !sealing_) CheckNotSealed();
    return Publish(MakeType(std::move(fullName), kind, cppType));
}

// Takes ownership and returns the record that now stands for the C++ type. Callers must go on with
// the returned one: before sealing a duplicate C++ type throws, but afterwards the record
// published first wins and the new one is discarded.
Type& Registry::Publish(std::unique_ptr<Type> type) {
    const std::type_index cppType = type->cppType_;
    if (!sealed_ || sealing_) {
        // Generic definitions all share typeid(void), so they are exempt from the duplicate check
        // and are not entered by C++ type.
        if (cppType != std::type_index(typeid(void)) && byCpp_.contains(cppType))
            throw InvalidOperationException("The type " + Demangle(cppType.name()) + " is registered twice: " + type->fullName_);
        type->index_ = order_.size();
        Type* record = type.get();
        types_.push_back(std::move(type));
        order_.push_back(record);
        if (cppType != std::type_index(typeid(void))) {
            byCpp_[cppType] = record;
            cppNames_.insert(Demangle(cppType.name()));
        }
        // The first record with a name keeps it. Collection records may share one, and for other
        // types Seal reports the clash.
        byName_.try_emplace(record->fullName_, record);
        return *record;
    }

    // A late structural record: resolve here what Seal() resolves for the others. Its element and
    // argument records were ensured before it was made, so these lookups find them.
    if (!type->genericDefinitionName_.empty()) {
        type->genericDefinition_ = FindByName(type->genericDefinitionName_);
        for (const auto& ensure : type->ensureGenericArguments_) type->genericArguments_.push_back(ensure(*this));
        if (type->kind_ == TypeKind::Class) type->base_ = objectType_;
    }
    // Locked only now because the lookups above may lock the same mutex, which one thread must not
    // lock twice. Another thread may have published this type in the meantime, so the table is
    // checked again under the lock.
    const std::unique_lock lock(lateMutex_);
    if (auto it = lateByCpp_.find(cppType); it != lateByCpp_.end()) return *it->second;
    // Late indices continue after the main ones: with 40 main and 2 late records, the next gets
    // 42.
    type->index_ = order_.size() + lateTypes_.size();
    Type* record = type.get();
    lateTypes_.push_back(std::move(type));
    lateByCpp_[cppType] = record;
    if (!byName_.contains(record->fullName_)) lateByName_.try_emplace(record->fullName_, record);
    return *record;
}

// The record can be found by name only. A base given by name is resolved in Seal; without one, a
// class derives from System.Object and a struct has no base.
Type& Registry::GenericDefinition(std::string fullName, TypeKind kind, GenericDefinitionOptions options) {
    Type& type = NewType(std::move(fullName), kind, typeid(void));
    type.genericDefinitionFlag_ = true;
    type.abstract_ = options.isAbstract;
    if (!options.baseFullName.empty()) type.baseName_ = std::move(options.baseFullName);
    else if (kind == TypeKind::Class) type.baseCpp_ = std::type_index(typeid(Reflected));
    return type;
}

// Before sealing there are no late records, so a miss in the main table is final and needs no
// lock. The pointer outlives the lock because each record is owned separately and does not move
// when the tables grow.
const Type* Registry::Find(std::type_index type) const {
    if (auto it = byCpp_.find(type); it != byCpp_.end()) return it->second;
    if (!sealed_) return nullptr;
    const std::shared_lock lock(lateMutex_);
    auto late = lateByCpp_.find(type);
    return late == lateByCpp_.end() ? nullptr : late->second;
}

const Type& Registry::Get(std::type_index type) const {
    if (const Type* found = Find(type)) return *found;
    throw KeyNotFoundException("The type " + Demangle(type.name()) + " is not registered.");
}

const Type* Registry::FindByName(std::string_view fullName) const {
    const std::string key(fullName);
    if (auto it = byName_.find(key); it != byName_.end()) return it->second;
    if (!sealed_) return nullptr;
    const std::shared_lock lock(lateMutex_);
    auto late = lateByName_.find(key);
    return late == lateByName_.end() ? nullptr : late->second;
}

// Problems are gathered rather than thrown one by one, so a single failed call lists them
// together. The registry counts as sealed only if there are none.
void Registry::Seal() {
    CheckNotSealed();
    sealing_ = true;
    std::vector<std::string> problems;
    SettleNames(problems);
    // Turns a failed lookup into a problem that names the member or method concerned. The null
    // returned keeps the place of the failed entry, so the rest of a parameter list is still
    // resolved in its proper position.
    auto resolve = [&](const std::function<const Type*(Registry&)>& ensure, const std::string& what) -> const Type* {
        try {
            return ensure(*this);
        } catch (const Exception& e) {
            problems.push_back(what + ": " + e.Message());
            return nullptr;
        }
    };

    // Ensuring member types can add collection records, which are resolved in later rounds.
    for (std::size_t i = 0; i < types_.size(); ++i) {
        // The loop goes by index because Publish may append to types_ and reallocate it, which
        // would invalidate iterators. This reference stays valid, as the record itself does not
        // move.
        Type& type = *types_[i];
        // System.Object is left out since it is the root and has no base.
        if (type.baseCpp_ && type.base_ == nullptr && &type != objectType_) {
            if (const Type* base = Find(*type.baseCpp_)) type.base_ = base;
            else problems.push_back(type.fullName_ + ": base class " + Demangle(type.baseCpp_->name()) + " is not registered");
        } else if (!type.baseName_.empty() && type.base_ == nullptr) {
            const Type* base = FindByName(type.baseName_);
            if (!base) problems.push_back(type.fullName_ + ": base class " + type.baseName_ + " is not registered");
            else if (base->kind_ != TypeKind::Class) problems.push_back(type.fullName_ + ": " + type.baseName_ + " is not a class");
            else type.base_ = base;
        }
        for (const auto& cpp : type.interfaceCpp_) {
            const Type* found = Find(cpp);
            if (!found) problems.push_back(type.fullName_ + ": interface " + Demangle(cpp.name()) + " is not registered");
            else if (!found->IsInterface()) problems.push_back(type.fullName_ + ": " + found->fullName_ + " is not an interface");
            else type.interfaces_.push_back(found);
        }
        for (auto& member : type.members_) {
            member->memberType_ = resolve(member->ensureMemberType_, type.fullName_ + "." + member->name_);
        }
        for (auto& method : type.methods_) {
            method->parameterTypes_.clear();
            for (const auto& ensure : method->ensureParameterTypes_)
                method->parameterTypes_.push_back(resolve(ensure, type.fullName_ + "." + method->name_));
            // A method without a return callback keeps the return type it has.
            if (method->ensureReturnType_) method->returnType_ = resolve(method->ensureReturnType_, type.fullName_ + "." + method->name_);
        }
        for (auto& ctor : type.constructors_) {
            ctor->parameterTypes_.clear();
            for (const auto& ensure : ctor->ensureParameterTypes_)
                ctor->parameterTypes_.push_back(resolve(ensure, type.fullName_ + " constructor"));
        }
        if (!type.genericDefinitionName_.empty()) {
            type.genericDefinition_ = FindByName(type.genericDefinitionName_);
            if (!type.genericDefinition_ || !type.genericDefinition_->genericDefinitionFlag_)
                problems.push_back(type.fullName_ + ": generic definition " + type.genericDefinitionName_ + " is not registered");
            for (const auto& ensure : type.ensureGenericArguments_)
                type.genericArguments_.push_back(resolve(ensure, type.fullName_ + " generic argument"));
            // An instance of a class definition such as List`1 has no base of its own, so
            // System.Object becomes its base. Instances of Nullable`1 are passed over because that
            // definition is a struct.
            if (type.genericDefinition_ && type.genericDefinition_->IsClass() && type.IsClass() && type.base_ == nullptr &&
                !type.reflected_)
                type.base_ = objectType_;
        }
    }

    // byName_ cannot reveal duplicates, as it silently keeps the first record of a name, so the
    // names are gathered afresh.
    std::unordered_map<std::string, const Type*> names;
    for (const auto& typePtr : types_) {
        const Type& type = *typePtr;
        // Collection records are structural: several C++ containers may share one C# name.
        if (type.collection_ == CollectionKind::None) {
            auto [it, inserted] = names.try_emplace(type.fullName_, &type);
            if (!inserted) problems.push_back("the full name " + type.fullName_ + " is registered twice");
        }
        if (type.IsAbstract() && !type.constructors_.empty() && type.kind_ != TypeKind::Primitive)
            problems.push_back(type.fullName_ + ": an abstract type has no factory");
        if (type.genericDefinitionFlag_ && !type.constructors_.empty())
            problems.push_back(type.fullName_ + ": a generic definition has no factory");
        auto checkAttributes = [&](const std::vector<std::shared_ptr<const Attribute>>& attributes, const std::string& where) {
            std::vector<const Type*> seen;
            for (const auto& attribute : attributes) {
                if (!attribute) {
                    problems.push_back(where + ": null attribute");
                    continue;
                }
                const Type* attributeType = Find(typeid(*attribute));
                if (!attributeType) {
                    problems.push_back(where + ": attribute " + CppTypeName(typeid(*attribute)) + " is not registered");
                    continue;
                }
                // Equality is tested separately so that a plain Attribute is accepted too.
                if (!attributeType->IsSubclassOf(*attributeType_) && attributeType != attributeType_) {
                    problems.push_back(where + ": " + attributeType->fullName_ + " is not an attribute class");
                    continue;
                }
                // Only the exact class counts as a repeat: an attribute and another of a class
                // derived from it may stand side by side.
                if (!attribute->AllowMultiple() && std::find(seen.begin(), seen.end(), attributeType) != seen.end())
                    problems.push_back(where + ": attribute " + attributeType->fullName_ + " is carried twice");
                seen.push_back(attributeType);
            }
        };
        checkAttributes(type.attributes_, type.fullName_);
        for (const auto& member : type.members_) checkAttributes(member->attributes_, type.fullName_ + "." + member->name_);
    }
    // Cleared before the throw below, so a failed attempt does not leave the flag set.
    sealing_ = false;
    if (!problems.empty()) {
        std::string message = "The type registry cannot be sealed: ";
        for (std::size_t i = 0; i < problems.size(); ++i) message += (i ? "; " : "") + problems[i];
        throw InvalidOperationException(message);
    }
    // From here on, Publish fills the late tables, and Find and FindByName consult them after the
    // main ones.
    sealed_ = true;
}

// ---- MemberBuilder ----

MemberBuilder& MemberBuilder::SetVisibility(Visibility visibility) {
    // Both accessors change, so SetterVisibility has to be called after this method; an earlier
    // setting would be overwritten.
    member_->getterVisibility_ = visibility;
    member_->setterVisibility_ = visibility;
    // By default a field is stored only if it is public and not static. An explicit Stored() wins,
    // whichever of the two calls comes first.
    if (!storedExplicit_ && member_->IsField()) member_->stored_ = visibility == Visibility::Public && !member_->static_;
    return *this;
}

MemberBuilder& MemberBuilder::SetterVisibility(Visibility visibility) {
    member_->setterVisibility_ = visibility;
    return *this;
}

MemberBuilder& MemberBuilder::Stored(bool stored) {
    // Remembered so that a later SetVisibility does not work out the default again.
    storedExplicit_ = true;
    member_->stored_ = stored;
    return *this;
}

MemberBuilder& MemberBuilder::ReadOnly() {
    member_->readOnly_ = true;
    return *this;
}

MemberBuilder& MemberBuilder::With(std::shared_ptr<const Attribute> attribute) {
    // A null attribute is accepted here and reported by Seal.
    member_->attributes_.push_back(std::move(attribute));
    return *this;
}

} // namespace Engine
