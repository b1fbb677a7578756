/*
 * Keeps one process-wide table of component types and nested struct field lists, and answers
 * lookups by name or by C++ type. Registration goes through Add or StructFields, which hand back
 * raw pointers into the table that the builders then fill with fields and operations; a field is
 * later found by its JSON key and its setter run. The Detail helpers serve those setters, wording
 * errors and turning a reference into an object. Nothing here takes a lock, so registering and
 * looking up must not overlap across threads.
 */
#include "engine/resources/ComponentRegistry.h"

#include "engine/core/Log.h"

#include <map>
#include <unordered_map>

namespace Engine
{
namespace
{
struct Registry
{
    // std::map keeps entries in place, so pointers handed out stay valid.
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName;
    // Borrows the entries owned by byName; a type registered under two names is found here as the
    // later one.
    std::unordered_map<std::type_index, ComponentType*> byType;
    std::unordered_map<std::type_index, std::unique_ptr<FieldList>> structs;
    // Entries for rejected names, owned here so their builders have somewhere to write; neither
    // Find reaches them.
    std::vector<std::unique_ptr<ComponentType>> detached;
};

Registry& State()
{
    static Registry registry;
    return registry;
}
} // namespace

const FieldInfo* FieldList::Find(std::string_view name) const
{
    for (const FieldInfo& field : fields_)
        if (field.name == name) return &field;
    return nullptr;
}

void FieldList::Add(FieldInfo field)
{
    // The first field of a name wins, so running a registration function twice changes nothing.
    if (Find(field.name) != nullptr) return;
    fields_.push_back(std::move(field));
}

const std::function<void(Component&)>* ComponentType::FindOperation(std::string_view name) const
{
    for (const auto& [opName, call] : operations_)
        if (opName == name) return &call;
    return nullptr;
}

std::uint32_t ComponentType::OperationKey(std::string_view name) const
{
    // The key is the position plus one, leaving 0 for unknown: the third operation gets 3.
    // Operations are only appended, so a key holds until Clear, but it depends on the order of
    // registration.
    for (std::size_t i = 0; i < operations_.size(); ++i)
        if (operations_[i].first == name) return static_cast<std::uint32_t>(i + 1);
    return 0;
}

ComponentType* ComponentRegistry::Add(std::string name, std::type_index type,
                                      std::function<std::unique_ptr<Component>()> create)
{
    Registry& registry = State();
    if (auto it = registry.byName.find(name); it != registry.byName.end())
    {
        if (it->second->type_ == type)
            return it->second.get(); // fields and operations already there are not added twice
        Log::Error("Component registry: '{}' already names another component type", name);
        registry.detached.push_back(std::unique_ptr<ComponentType>(new ComponentType(name, type)));
        return registry.detached.back().get();
    }
    auto entry = std::unique_ptr<ComponentType>(new ComponentType(name, type));
    entry->create_ = std::move(create);
    ComponentType* raw = entry.get();
    registry.byName.emplace(std::move(name), std::move(entry));
    registry.byType[type] = raw;
    return raw;
}

const ComponentType* ComponentRegistry::Find(std::string_view name)
{
    Registry& registry = State();
    auto it = registry.byName.find(name);
    return it != registry.byName.end() ? it->second.get() : nullptr;
}

const ComponentType* ComponentRegistry::Find(std::type_index type)
{
    Registry& registry = State();
    auto it = registry.byType.find(type);
    return it != registry.byType.end() ? it->second : nullptr;
}

FieldList* ComponentRegistry::StructFields(std::type_index type, bool create)
{
    Registry& registry = State();
    auto it = registry.structs.find(type);
    if (it != registry.structs.end()) return it->second.get();
    if (!create) return nullptr;
    // The list lives behind its own pointer, so a builder's FieldList* survives a rehash of the
    // map.
    return registry.structs.emplace(type, std::make_unique<FieldList>()).first->second.get();
}

void ComponentRegistry::Clear()
{
    // Frees every entry, so pointers from Find and builders made earlier must not be used
    // afterwards.
    Registry& registry = State();
    registry.byName.clear();
    registry.byType.clear();
    registry.structs.clear();
    registry.detached.clear();
}

namespace Detail
{
std::string JsonKind(const Json& value)
{
    switch (value.type())
    {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return value.get<bool>() ? "true" : "false";
    case Json::value_t::string:
        return "text \"" + value.get<std::string>() + "\"";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return "number " + value.dump();
    case Json::value_t::array:
        return "a list";
    case Json::value_t::object:
        return "an object";
    default:
        return "a value of another kind";
    }
}

// A null result means ctx.error has been set, which lets the pointer reader simply return false.
SceneObject* ResolveReference(const Json& value, FieldContext& ctx)
{
    // The contains test must come before the lookup of "ref": on a const value that lookup
    // requires the key to exist.
    if (!value.is_object() || !value.contains("ref") || !value["ref"].is_string())
    {
        ctx.Fail("expected a reference {\"ref\": \"path\"}, found " + JsonKind(value));
        return nullptr;
    }
    const std::string path = value["ref"].get<std::string>();
    if (ctx.root == nullptr)
    {
        ctx.Fail("references can only be resolved while a template is instanced");
        return nullptr;
    }
    if (path.empty() || path == ".") return ctx.root;
    SceneObject* target = ctx.root->FindChild(path);
    if (target == nullptr) ctx.Fail(fmt::format("no object at '{}' in the template", path));
    return target;
}
} // namespace Detail

} // namespace Engine
