#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <functional>
#include <glm/glm.hpp>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine
{

using Json = nlohmann::ordered_json;

// What a field setter needs while a template is instanced: the root of the tree being built (for
// references by path) and a place for the error text.
struct FieldContext
{
    SceneObject* root = nullptr;
    std::string error;
    bool Fail(std::string text)
    {
        error = std::move(text);
        return false;
    }
};

// One named field of a registered component or struct: sets the member of `target` from a JSON
// value, or answers false with ctx.error set.
struct FieldInfo
{
    std::string name;
    std::function<bool(void* target, const Json& value, FieldContext& ctx)> set;
};

class FieldList
{
public:
    const FieldInfo* Find(std::string_view name) const;
    const std::vector<FieldInfo>& All() const { return fields_; }
    void Add(FieldInfo field);

private:
    std::vector<FieldInfo> fields_;
};

// Reads a JSON value into a field. Supported: bool, integers, floats, enums (as integers),
// std::string, glm vectors ([x, y, z] or {"x":..}), std::vector of any supported type, nested
// structs registered with ComponentRegistry::RegisterStruct (a JSON object), and references to
// objects of the same template ({"ref": "Body/Door"}; "" or "." is the template's root) as
// Handle<SceneObject>, SceneObject*, Handle<C> or C* for a component type C on that object.
template <typename T, typename = void>
struct FieldReader; // defined below; the primary template reads registered nested structs

// ---- component types

class ComponentType
{
public:
    const std::string& Name() const { return name_; }
    std::type_index Type() const { return type_; }
    std::unique_ptr<Component> Create() const { return create_(); }
    const FieldList& Fields() const { return fields_; }
    // An operation callable by name (delayed calls); nullptr when none is registered.
    const std::function<void(Component&)>* FindOperation(std::string_view name) const;
    // A stable small number for an operation name of this type; 0 when unknown.
    std::uint32_t OperationKey(std::string_view name) const;

private:
    friend class ComponentRegistry;
    template <typename T> friend class ComponentTypeBuilder;

    ComponentType(std::string name, std::type_index type) : name_(std::move(name)), type_(type) {}

    std::string name_;
    std::type_index type_;
    std::function<std::unique_ptr<Component>()> create_;
    FieldList fields_;
    std::vector<std::pair<std::string, std::function<void(Component&)>>> operations_;
};

template <typename T> class ComponentTypeBuilder
{
public:
    explicit ComponentTypeBuilder(ComponentType* type) : type_(type) {}

    template <typename Owner, typename F> ComponentTypeBuilder& Field(std::string name, F Owner::*member)
    {
        static_assert(std::is_base_of_v<Owner, T>);
        type_->fields_.Add({std::move(name), [member](void* target, const Json& value, FieldContext& ctx)
                            { return FieldReader<F>::Read(value, static_cast<T*>(target)->*member, ctx); }});
        return *this;
    }
    // A field with a setter of its own: bool(T&, const Json&, FieldContext&).
    template <typename Setter> ComponentTypeBuilder& FieldSetter(std::string name, Setter setter)
    {
        type_->fields_.Add({std::move(name), [setter](void* target, const Json& value, FieldContext& ctx)
                            { return setter(*static_cast<T*>(target), value, ctx); }});
        return *this;
    }
    template <typename Owner> ComponentTypeBuilder& Operation(std::string name, void (Owner::*method)())
    {
        static_assert(std::is_base_of_v<Owner, T>);
        if (type_->FindOperation(name) != nullptr) return *this;
        type_->operations_.emplace_back(std::move(name),
                                        [method](Component& c) { (static_cast<T&>(c).*method)(); });
        return *this;
    }

private:
    ComponentType* type_;
};

class StructTypeBuilder
{
public:
    explicit StructTypeBuilder(FieldList* fields) : fields_(fields) {}

    template <typename S, typename F> StructTypeBuilder& Field(std::string name, F S::*member)
    {
        fields_->Add({std::move(name), [member](void* target, const Json& value, FieldContext& ctx)
                      { return FieldReader<F>::Read(value, static_cast<S*>(target)->*member, ctx); }});
        return *this;
    }

private:
    FieldList* fields_;
};

// The process-wide registry of component types that templates can attach. Register at start-up
// from plain code (each layer's registration function), not from static initialisers: the
// linker drops unreferenced objects of a static library.
class ComponentRegistry
{
public:
    // Registering the same type again under the same name answers the existing entry (fields and
    // operations already there are kept, new ones added); a name already used by another type is
    // an error (logged, and the builder then writes into a detached entry).
    template <typename T> static ComponentTypeBuilder<T> Register(std::string name)
    {
        static_assert(std::is_base_of_v<Component, T>);
        static_assert(std::is_default_constructible_v<T>, "templates create components without arguments");
        ComponentType* type =
            Add(std::move(name), typeid(T), [] { return std::unique_ptr<Component>(new T()); });
        return ComponentTypeBuilder<T>(type);
    }
    template <typename S> static StructTypeBuilder RegisterStruct()
    {
        return StructTypeBuilder(StructFields(typeid(S), true));
    }

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(std::type_index type);
    // nullptr when the struct type was never registered.
    static FieldList* StructFields(std::type_index type, bool create = false);

    // Forgets every registration (tests).
    static void Clear();

private:
    static ComponentType* Add(std::string name, std::type_index type,
                              std::function<std::unique_ptr<Component>()> create);
};

// ---- readers

namespace Detail
{
std::string JsonKind(const Json& value);
SceneObject* ResolveReference(const Json& value, FieldContext& ctx);
} // namespace Detail

template <> struct FieldReader<bool>
{
    static bool Read(const Json& v, bool& out, FieldContext& ctx)
    {
        if (!v.is_boolean()) return ctx.Fail("expected true or false, found " + Detail::JsonKind(v));
        out = v.get<bool>();
        return true;
    }
};

template <typename T>
struct FieldReader<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>>
{
    static bool Read(const Json& v, T& out, FieldContext& ctx)
    {
        if (v.is_number_integer())
        {
            if (v.is_number_unsigned())
            {
                auto u = v.get<std::uint64_t>();
                if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                    return ctx.Fail(fmt::format("{} is out of range", u));
                out = static_cast<T>(u);
                return true;
            }
            auto i = v.get<std::int64_t>();
            if ((std::is_unsigned_v<T> && i < 0) ||
                (!std::is_unsigned_v<T> && (i < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                                            i > static_cast<std::int64_t>(std::numeric_limits<T>::max()))))
                return ctx.Fail(fmt::format("{} is out of range", i));
            out = static_cast<T>(i);
            return true;
        }
        if (v.is_number_float())
        {
            double d = v.get<double>();
            std::int64_t i = 0;
            if (!std::isfinite(d) || std::trunc(d) != d || d < -9.2e18 || d > 9.2e18)
                return ctx.Fail(fmt::format("expected a whole number, found {}", d));
            i = static_cast<std::int64_t>(d);
            return Read(Json(i), out, ctx);
        }
        return ctx.Fail("expected a whole number, found " + Detail::JsonKind(v));
    }
};

template <typename T> struct FieldReader<T, std::enable_if_t<std::is_floating_point_v<T>>>
{
    static bool Read(const Json& v, T& out, FieldContext& ctx)
    {
        if (!v.is_number()) return ctx.Fail("expected a number, found " + Detail::JsonKind(v));
        out = v.get<T>();
        return true;
    }
};

template <typename T> struct FieldReader<T, std::enable_if_t<std::is_enum_v<T>>>
{
    static bool Read(const Json& v, T& out, FieldContext& ctx)
    {
        std::underlying_type_t<T> raw{};
        if (!FieldReader<std::underlying_type_t<T>>::Read(v, raw, ctx)) return false;
        out = static_cast<T>(raw);
        return true;
    }
};

template <> struct FieldReader<std::string>
{
    static bool Read(const Json& v, std::string& out, FieldContext& ctx)
    {
        if (!v.is_string()) return ctx.Fail("expected a text, found " + Detail::JsonKind(v));
        out = v.get<std::string>();
        return true;
    }
};

template <glm::length_t N, typename T, glm::qualifier Q> struct FieldReader<glm::vec<N, T, Q>>
{
    static bool Read(const Json& v, glm::vec<N, T, Q>& out, FieldContext& ctx)
    {
        static constexpr const char* names[] = {"x", "y", "z", "w"};
        glm::vec<N, T, Q> result{};
        for (glm::length_t i = 0; i < N; ++i)
        {
            const Json* element = nullptr;
            if (v.is_array() && v.size() == static_cast<std::size_t>(N))
                element = &v[static_cast<std::size_t>(i)];
            else if (v.is_object() && v.contains(names[i]))
                element = &v[names[i]];
            else
                return ctx.Fail(
                    fmt::format("expected a vector of {} numbers, found {}", N, Detail::JsonKind(v)));
            if (!FieldReader<T>::Read(*element, result[i], ctx)) return false;
        }
        out = result;
        return true;
    }
};

template <typename T> struct FieldReader<std::vector<T>>
{
    static bool Read(const Json& v, std::vector<T>& out, FieldContext& ctx)
    {
        if (!v.is_array()) return ctx.Fail("expected a list, found " + Detail::JsonKind(v));
        std::vector<T> result(v.size());
        for (std::size_t i = 0; i < v.size(); ++i)
            if (!FieldReader<T>::Read(v[i], result[i], ctx))
                return ctx.Fail(fmt::format("item {}: {}", i, ctx.error));
        out = std::move(result);
        return true;
    }
};

template <typename T> struct FieldReader<Handle<T>>
{
    static bool Read(const Json& v, Handle<T>& out, FieldContext& ctx)
    {
        T* target = nullptr;
        if (!FieldReader<T*>::Read(v, target, ctx)) return false;
        out = Handle<T>(target);
        return true;
    }
};

template <typename T> struct FieldReader<T*, std::enable_if_t<std::is_base_of_v<Object, T>>>
{
    static bool Read(const Json& v, T*& out, FieldContext& ctx)
    {
        if (v.is_null())
        {
            out = nullptr;
            return true;
        }
        SceneObject* object = Detail::ResolveReference(v, ctx);
        if (object == nullptr) return false;
        if constexpr (std::is_same_v<T, SceneObject>)
            out = object;
        else
        {
            out = object->GetComponent<T>();
            if (out == nullptr)
                return ctx.Fail(
                    fmt::format("object '{}' has no component of the referenced kind", object->Name()));
        }
        return true;
    }
};

// Nested structs: any class type not handled above, registered with RegisterStruct.
template <typename T, typename> struct FieldReader
{
    static_assert(std::is_class_v<T>, "this kind of field cannot be read from a template");
    static bool Read(const Json& v, T& out, FieldContext& ctx)
    {
        FieldList* fields = ComponentRegistry::StructFields(typeid(T));
        if (fields == nullptr) return ctx.Fail("this field's kind of struct is not registered");
        if (!v.is_object()) return ctx.Fail("expected an object, found " + Detail::JsonKind(v));
        for (auto it = v.begin(); it != v.end(); ++it)
        {
            const FieldInfo* field = fields->Find(it.key());
            if (field == nullptr) return ctx.Fail(fmt::format("unknown field '{}'", it.key()));
            if (!field->set(&out, it.value(), ctx))
                return ctx.Fail(fmt::format("{}: {}", it.key(), ctx.error));
        }
        return true;
    }
};

} // namespace Engine
