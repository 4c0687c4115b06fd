/*
 * Answers reflection queries about types: finding members and methods, testing assignability,
 * collecting attributes, translating enum names and creating instances. Member, method and
 * attribute searches begin at the type itself and follow base_ upward, so nearer declarations come
 * first. IsAssignableFrom is the central test: IsInstance builds on it, the Fits checks build on
 * IsInstance, and attribute matching calls it directly. Types are compared by address, so one type
 * must be represented by a single Type object. The raw pointers handed out refer to entries held
 * by the types and must not outlive them.
 */
#include "engine/lang/Type.h"

#include <algorithm>

#include "engine/lang/Attribute.h"
#include "engine/lang/Registry.h"

namespace Engine {

// ---- Member ----

Visibility Member::GetVisibility() const {
    // A field keeps its visibility in the getter slot. A property takes that of its most
    // accessible accessor, so a public getter with a private setter counts as public. Using
    // std::min relies on more accessible values of Visibility being declared with smaller numbers.
    if (kind_ == MemberKind::Field) return getterVisibility_;
    Visibility best = Visibility::Private;
    if (getter_) best = std::min(best, getterVisibility_);
    if (setter_) best = std::min(best, setterVisibility_);
    return best;
}

bool Member::HasAttribute(const Type& attributeType) const { return GetAttribute(attributeType) != nullptr; }

std::shared_ptr<const Attribute> Member::GetAttribute(const Type& attributeType) const {
    // Returns the first match in stored order, and an attribute of a derived type matches as well.
    // Only this member's own list is searched, not that of a member it may override.
    for (const auto& attribute : attributes_)
        if (attributeType.IsAssignableFrom(attribute->GetType())) return attribute;
    return nullptr;
}

Value Member::Get(const void* instance) const {
    if (!getter_) throw InvalidOperationException("The member " + name_ + " of " + declaringType_->FullName() + " cannot be read.");
    return getter_(instance);
}

void Member::Set(void* instance, const Value& value) const {
    if (!setter_) throw InvalidOperationException("The member " + name_ + " of " + declaringType_->FullName() + " cannot be written.");
    setter_(instance, value);
}

// ---- Constructor ----

bool Constructor::Fits(std::span<const Value> arguments) const {
    if (arguments.size() != parameterTypes_.size()) return false;
    // A parameter without a known type fits nothing. No conversion is attempted, and a null
    // argument fits when IsInstance accepts null for the parameter.
    for (std::size_t i = 0; i < arguments.size(); ++i)
        if (!parameterTypes_[i] || !parameterTypes_[i]->IsInstance(arguments[i])) return false;
    return true;
}

// Arguments go straight to the stored callable; Fits is the separate test of whether they match.
Value Constructor::Invoke(std::span<const Value> arguments) const { return invoke_(arguments); }

// ---- Method ----

bool Method::Fits(std::span<const Value> arguments) const {
    if (arguments.size() != parameterTypes_.size()) return false;
    for (std::size_t i = 0; i < arguments.size(); ++i)
        if (!parameterTypes_[i] || !parameterTypes_[i]->IsInstance(arguments[i])) return false;
    return true;
}

// ---- Type ----

std::vector<const Method*> Type::FindMethods(const std::string& name, BindingFlags flags) const {
    // Collects all overloads of the name, nearest class first. A base method stays in the list
    // even when a derived class declares the same signature, so callers may see both. The flags
    // must include Instance or Static and also Public or NonPublic, or nothing matches.
    std::vector<const Method*> result;
    for (const Type* t = this; t; t = t->base_) {
        const bool inherited = t != this;
        if (inherited && HasFlag(flags, BindingFlags::DeclaredOnly)) break;
        for (const auto& method : t->methods_) {
            if (method->name_ != name) continue;
            if (method->static_ ? !HasFlag(flags, BindingFlags::Static) : !HasFlag(flags, BindingFlags::Instance)) continue;
            if (method->IsPublic() ? !HasFlag(flags, BindingFlags::Public) : !HasFlag(flags, BindingFlags::NonPublic)) continue;
            if (inherited && method->visibility_ == Visibility::Private) continue;
            result.push_back(method.get());
        }
    }
    return result;
}

const Method* Type::FindMethod(const std::string& name, std::span<const Type* const> parameterTypes) const {
    for (const Type* t = this; t; t = t->base_) {
        for (const auto& method : t->methods_) {
            // The count must be compared before std::equal, which reads as many entries from the
            // second range as the first one has.
            if (method->static_ || method->name_ != name || method->parameterTypes_.size() != parameterTypes.size()) continue;
            // Parameter types must be identical, not merely assignable. Visibility is not
            // considered, so a private method of a base class can be returned.
            if (std::equal(parameterTypes.begin(), parameterTypes.end(), method->parameterTypes_.begin())) return method.get();
        }
    }
    return nullptr;
}

const Method* Type::FindMethod(const std::string& name, CallArgument argument, const Value& objectArgument) const {
    auto fits = [&](const Type* parameter) {
        if (parameter == nullptr) return false;
        switch (argument) {
        case CallArgument::None: return false;
        case CallArgument::Bool: return parameter->primitiveKind_ == Value::Kind::Boolean;
        case CallArgument::Int: return parameter->primitiveKind_ == Value::Kind::Int32;
        case CallArgument::Float: return parameter->primitiveKind_ == Value::Kind::Single;
        case CallArgument::String: return parameter->IsString();
        case CallArgument::Object:
            // An object argument is never matched to a string, value type or collection parameter,
            // even when the object is null.
            if (parameter->IsString() || parameter->IsValueType() || parameter->collection_ != CollectionKind::None) return false;
            // Null carries no type to compare, so it fits whichever reference parameter is left
            // after the exclusions above.
            return objectArgument.IsNull() || parameter->IsInstance(objectArgument);
        }
        return false;
    };
    // The first fit wins, by nearest class and then by stored order; overloads are not ranked. If
    // one overload takes a base class and a later one the derived class, a derived object selects
    // the earlier one.
    for (const Type* t = this; t; t = t->base_) {
        for (const auto& method : t->methods_) {
            if (method->static_ || method->name_ != name) continue;
            const auto& parameters = method->parameterTypes_;
            if (argument == CallArgument::None ? parameters.empty() : parameters.size() == 1 && fits(parameters[0])) return method.get();
        }
    }
    return nullptr;
}

bool Type::IsValueType() const {
    // String is stored as a primitive kind but behaves as a reference type, hence the exception.
    return kind_ == TypeKind::Struct || kind_ == TypeKind::Enum ||
           (kind_ == TypeKind::Primitive && primitiveKind_ != Value::Kind::String);
}

bool Type::IsObjectType() const { return base_ == nullptr && reflected_ && kind_ == TypeKind::Class && fullName_ == "System.Object"; }

std::vector<const Type*> Type::GetInterfaces() const {
    std::vector<const Type*> result;
    // Works as a queue: interfaces listed on the class and its bases come first, then the ones
    // those interfaces extend.
    std::vector<const Type*> pending;
    for (const Type* t = this; t; t = t->base_)
        for (const Type* i : t->interfaces_) pending.push_back(i);
    while (!pending.empty()) {
        const Type* next = pending.front();
        pending.erase(pending.begin());
        // Skipping a known interface removes duplicates and also avoids expanding it twice. If a
        // class lists IB and IA, and IB extends IA, the result is IB, IA with IA once.
        if (std::find(result.begin(), result.end(), next) != result.end()) continue;
        result.push_back(next);
        for (const Type* i : next->interfaces_) pending.push_back(i);
    }
    return result;
}

const Member* Type::FindMember(const std::string& name) const {
    // Matches by name alone, whatever the kind, visibility or static state, so it can find a
    // private base member that GetFields and GetProperties leave out.
    for (const Type* t = this; t; t = t->base_)
        for (const auto& member : t->members_)
            if (member->name_ == name) return member.get();
    return nullptr;
}

// Appends matches to out without clearing it, nearest class first. A base member with the same
// name as a derived one is not removed.
void Type::CollectMembers(MemberKind kind, BindingFlags flags, std::vector<const Member*>& out) const {
    const bool wantInstance = HasFlag(flags, BindingFlags::Instance);
    const bool wantStatic = HasFlag(flags, BindingFlags::Static);
    const bool wantPublic = HasFlag(flags, BindingFlags::Public);
    const bool wantNonPublic = HasFlag(flags, BindingFlags::NonPublic);
    for (const Type* t = this; t; t = t->base_) {
        const bool inherited = t != this;
        if (inherited && HasFlag(flags, BindingFlags::DeclaredOnly)) break;
        for (const auto& member : t->members_) {
            if (member->kind_ != kind) continue;
            if (member->static_ ? !wantStatic : !wantInstance) continue;
            const Visibility visibility = member->GetVisibility();
            const bool isPublic = visibility == Visibility::Public;
            if (isPublic ? !wantPublic : !wantNonPublic) continue;
            if (inherited) {
                // C# leaves out private members of base classes, and static members of bases unless flattened.
                if (visibility == Visibility::Private) continue;
                if (member->static_ && !HasFlag(flags, BindingFlags::FlattenHierarchy)) continue;
            }
            out.push_back(member.get());
        }
    }
}

std::vector<const Member*> Type::GetFields(BindingFlags flags) const {
    std::vector<const Member*> result;
    CollectMembers(MemberKind::Field, flags, result);
    return result;
}

std::vector<const Member*> Type::GetProperties(BindingFlags flags) const {
    std::vector<const Member*> result;
    CollectMembers(MemberKind::Property, flags, result);
    return result;
}

std::vector<std::shared_ptr<const Attribute>> Type::GetCustomAttributes(const Type& attributeType, bool inherit) const {
    std::vector<std::shared_ptr<const Attribute>> result;
    for (const Type* t = this; t; t = t->base_) {
        const bool inherited = t != this;
        for (const auto& attribute : t->attributes_) {
            // Attributes on the type itself are taken whether or not they are inheritable; this
            // filter matters only for bases.
            if (inherited && !attribute->Inherited()) continue;
            if (!attributeType.IsAssignableFrom(attribute->GetType())) continue;
            // A single-use attribute declared nearer hides the same attribute on a base class.
            if (inherited && !attribute->AllowMultiple() &&
                std::any_of(result.begin(), result.end(), [&](const auto& a) { return &a->GetType() == &attribute->GetType(); }))
                continue;
            result.push_back(attribute);
        }
        // Tested after the first pass, so the type's own attributes are gathered even without
        // inherit.
        if (!inherit) break;
    }
    return result;
}

bool Type::HasAttribute(const Type& attributeType, bool inherit) const {
    return !GetCustomAttributes(attributeType, inherit).empty();
}

bool Type::IsSubclassOf(const Type& other) const {
    // Starts at the base, so a type is not a subclass of itself.
    for (const Type* t = base_; t; t = t->base_)
        if (t == &other) return true;
    return false;
}

bool Type::IsAssignableFrom(const Type& other) const {
    if (&other == this) return true;
    // Comes before the other cases because an interface's base chain need not lead to
    // System.Object, yet its values are still assignable to it.
    if (IsObjectType()) return true;
    if (kind_ == TypeKind::Interface) {
        // This list leaves out the interface being asked about when other is that same interface;
        // the identity test at the top covers that case.
        auto interfaces = other.GetInterfaces();
        return std::find(interfaces.begin(), interfaces.end(), this) != interfaces.end();
    }
    return other.IsSubclassOf(*this);
}

bool Type::IsInstance(const Value& value) const {
    // A nullable accepts null even if it is described as a value type, so it needs its own
    // condition.
    if (value.IsNull()) return !IsValueType() || collection_ == CollectionKind::Nullable;
    // A non-null value is tested against the wrapped type: for a nullable Int32, an Int32 value
    // fits.
    if (collection_ == CollectionKind::Nullable) return element_ && element_->IsInstance(value);
    const Type* valueType = value.GetType();
    return valueType && IsAssignableFrom(*valueType);
}

const std::string* Type::EnumName(std::int64_t value) const {
    // When several names share a value, the first stored one is returned. Only exact values match:
    // with members 1 and 2, the value 3 gives null.
    for (const auto& [name, v] : enumMembers_)
        if (v == value) return &name;
    return nullptr;
}

std::optional<std::int64_t> Type::EnumValue(const std::string& name) const {
    for (const auto& [n, v] : enumMembers_)
        if (n == name) return v;
    return std::nullopt;
}

const Constructor* Type::DefaultConstructor(bool includeNonPublic) const {
    // Only this type's own constructors are searched, since constructors are not inherited.
    for (const auto& ctor : constructors_)
        if (ctor->parameterCppTypes_.empty() && (includeNonPublic || ctor->visibility_ == Visibility::Public)) return ctor.get();
    return nullptr;
}

// Combines the same three conditions that CreateInstance checks, so the two must be changed
// together.
bool Type::HasFactory() const { return !IsAbstract() && !genericDefinitionFlag_ && DefaultConstructor(true) != nullptr; }

Value Type::CreateInstance() const {
    if (genericDefinitionFlag_)
        throw InvalidOperationException("Cannot create an instance of " + fullName_ + " because Type.ContainsGenericParameters is true.");
    if (IsAbstract()) throw InvalidOperationException("Cannot create an instance of an abstract class: " + fullName_);
    // Non-public constructors are accepted too, so a private parameterless constructor is enough.
    const Constructor* ctor = DefaultConstructor(true);
    if (!ctor) throw MissingMemberException("No parameterless constructor defined for type '" + fullName_ + "'.");
    return ctor->Invoke({});
}

} // namespace Engine
