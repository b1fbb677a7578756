/*
 * Turns a JSON document into a checked tree of nodes, then builds live object trees from it.
 * ReadNode walks the template's own copy of the document once, resolving layers, component types
 * and fields, and keeps field values as pointers into that copy. Building takes two passes:
 * CreateTree makes the objects and components under a hold, then SetFields fills in the values,
 * matching nodes to objects by position. Finish must follow a successful Build to lift the hold
 * and let the tree wake. A failure while reading or setting is logged once and passed up as false
 * or nullptr.
 */
#include "engine/resources/Template.h"

#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/TemplateInstancer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Engine
{
namespace
{
bool IsOneOf(std::string_view key, std::initializer_list<std::string_view> keys)
{
    for (std::string_view each : keys)
        if (key == each) return true;
    return false;
}

// "Data/Bus" gives "Bus"; a path without a slash is returned whole.
std::string DefaultName(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

std::unique_ptr<Template> Template::FromJson(std::string path, const nlohmann::ordered_json& document)
{
    std::unique_ptr<Template> result(new Template());
    result->path_ = std::move(path);
    // The copy must be in place before ReadNode runs, because component specs keep pointers to
    // values inside it. Changing document_ afterwards could leave them dangling.
    result->document_ = document;
    // Only the root takes a default name from the path. It is set before reading, so that the
    // object paths in error lines start with it.
    if (result->document_.is_object() && !result->document_.contains("name"))
        result->root_.name = DefaultName(result->path_);
    if (!ReadNode(result->document_, "", result->root_, result->path_)) return nullptr;
    return result;
}

bool Template::ReadNode(const nlohmann::ordered_json& json, const std::string& parentPath, Node& node,
                        const std::string& templatePath)
{
    auto fail = [&](const std::string& objectPath, const std::string& problem)
    {
        Log::Error("Template '{}': object '{}': {}", templatePath, objectPath, problem);
        return false;
    };
    // The object's own name is not read yet, so the first checks report a provisional path: a
    // child of "Bus" appears as "Bus/?".
    const std::string where =
        parentPath.empty() ? (node.name.empty() ? "(root)" : node.name) : parentPath + "/?";
    if (!json.is_object()) return fail(where, "expected an object, found " + Detail::JsonKind(json));
    if (json.contains("name"))
    {
        if (!json["name"].is_string()) return fail(where, "\"name\" must be a text");
        node.name = json["name"].get<std::string>();
    }
    node.objectPath = parentPath.empty() ? node.name : parentPath + "/" + node.name;
    const std::string& at = node.objectPath;

    // A misspelt member such as "childs" fails the whole template instead of being silently
    // ignored.
    for (auto it = json.begin(); it != json.end(); ++it)
        if (!IsOneOf(it.key(), {"name", "layer", "active", "transform", "components", "children"}))
            return fail(at, "unknown member '" + it.key() + "'");

    if (json.contains("layer"))
    {
        const auto& layer = json["layer"];
        // Stays empty for an unknown name, for 32 or -1, and for a value such as true, so the
        // single check below rejects them.
        std::optional<int> index;
        if (layer.is_string())
            index = Layers::NameToLayer(layer.get<std::string>());
        else if (layer.is_number_integer() && layer.get<int>() >= 0 && layer.get<int>() < Layers::Count)
            index = layer.get<int>();
        if (!index) return fail(at, "unknown layer " + Detail::JsonKind(layer));
        node.layer = *index;
    }
    if (json.contains("active"))
    {
        if (!json["active"].is_boolean()) return fail(at, "\"active\" must be true or false");
        node.active = json["active"].get<bool>();
    }
    if (json.contains("transform"))
    {
        const auto& transform = json["transform"];
        if (!transform.is_object()) return fail(at, "\"transform\" must be an object");
        FieldContext ctx;
        // node.local holds a quaternion, so the angles are read into a separate vector and
        // converted after the loop. A transform without "rotation" converts zero angles.
        glm::vec3 euler(0.0f);
        for (auto it = transform.begin(); it != transform.end(); ++it)
        {
            bool ok = true;
            if (it.key() == "position")
                ok = FieldReader<glm::vec3>::Read(it.value(), node.local.position, ctx);
            else if (it.key() == "rotation")
                ok = FieldReader<glm::vec3>::Read(it.value(), euler, ctx);
            else if (it.key() == "scale")
                ok = FieldReader<glm::vec3>::Read(it.value(), node.local.scale, ctx);
            else
                return fail(at, "unknown transform member '" + it.key() + "'");
            if (!ok) return fail(at, "transform " + it.key() + ": " + ctx.error);
        }
        node.local.rotation = Euler::ToQuat(euler);
    }
    if (json.contains("components"))
    {
        const auto& components = json["components"];
        if (!components.is_array()) return fail(at, "\"components\" must be a list");
        for (const auto& entry : components)
        {
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
                return fail(at, "each component needs a \"type\" text");
            const std::string typeName = entry["type"].get<std::string>();
            ComponentSpec spec;
            spec.type = ComponentRegistry::Find(typeName);
            if (spec.type == nullptr) return fail(at, "unknown component type '" + typeName + "'");
            for (auto it = entry.begin(); it != entry.end(); ++it)
            {
                // "type" was used above and "enabled" belongs to the component itself. Neither
                // reaches the field lookup, so a registered field with one of these names cannot
                // be set from a template.
                if (it.key() == "type") continue;
                if (it.key() == "enabled")
                {
                    if (!it.value().is_boolean())
                        return fail(at,
                                    "component type '" + typeName + "': \"enabled\" must be true or false");
                    spec.enabled = it.value().get<bool>();
                    continue;
                }
                const FieldInfo* field = spec.type->Fields().Find(it.key());
                if (field == nullptr)
                    return fail(at, "component type '" + typeName + "' has no field '" + it.key() + "'");
                // Only the field's name has been checked here. The value is kept by address, and
                // whether it fits is found out in SetFields.
                spec.fields.emplace_back(field, &it.value());
            }
            node.components.push_back(std::move(spec));
        }
    }
    if (json.contains("children"))
    {
        const auto& children = json["children"];
        if (!children.is_array()) return fail(at, "\"children\" must be a list");
        // Sized once before the recursion, so each node sits at its child's index in the document
        // and the references passed down stay valid.
        node.children.resize(children.size());
        for (std::size_t i = 0; i < children.size(); ++i)
            if (!ReadNode(children[i], at, node.children[i], templatePath)) return false;
    }
    return true;
}

SceneObject* Template::CreateInstance(SceneObject* parent) const
{
    // With a parent the new objects take the parent's scene, so the active scene is looked up only
    // for a root.
    Scene* scene = parent != nullptr ? nullptr : &SceneManager::ActiveScene();
    SceneObject* root = TemplateInstancer::Build(*this, parent, scene);
    if (root != nullptr) TemplateInstancer::Finish(root);
    return root;
}

// ---- instancing

SceneObject* TemplateInstancer::CreateTree(const Node& node, SceneObject* parent, Scene* scene)
{
    auto* object = new SceneObject(node.name, parent != nullptr ? parent->scene_ : scene);
    // The hold goes on before the object is linked and its components are attached, so that
    // nothing wakes while fields are still unset.
    object->building_ = true;
    object->layer_ = node.layer;
    object->activeSelf_ = node.active;
    object->local_ = node.local;
    if (parent != nullptr)
    {
        object->parent_ = parent;
        parent->children_.push_back(object);
    }
    else
        scene->roots_.push_back(object);
    // Components, and the children below, are added in document order, because SetFields pairs
    // them with the node's entries by index.
    for (const auto& spec : node.components)
    {
        std::unique_ptr<Component> component = spec.type->Create();
        component->enabled_ = spec.enabled.value_or(true);
        // Filling in the type here spares TypeName its registry search later.
        component->type_ = spec.type;
        component->typeLooked_ = true;
        object->Attach(std::move(component));
    }
    for (const Node& child : node.children)
        CreateTree(child, object, scene);
    return object;
}

// Runs once the whole tree exists, so a component on "Bus" can refer to "Body/Door" although that
// object comes later in the document. It stops at the first value that does not fit; Build then
// discards the tree.
bool TemplateInstancer::SetFields(const Node& node, SceneObject& object, SceneObject& root,
                                  const std::string& path)
{
    for (std::size_t i = 0; i < node.components.size(); ++i)
    {
        const auto& spec = node.components[i];
        Component* component = object.components_[i].get();
        for (const auto& [field, value] : spec.fields)
        {
            FieldContext ctx;
            // The same instance root is handed down at every depth, whichever object owns the
            // component.
            ctx.root = &root;
            if (!field->set(component, *value, ctx))
            {
                Log::Error("Template '{}': object '{}': component type '{}': field '{}': {}", path,
                           node.objectPath, spec.type->Name(), field->name, ctx.error);
                return false;
            }
        }
    }
    for (std::size_t i = 0; i < node.children.size(); ++i)
        if (!SetFields(node.children[i], *object.children_[i], root, path)) return false;
    return true;
}

void TemplateInstancer::Release(SceneObject& object)
{
    object.building_ = false;
    for (SceneObject* child : object.children_)
        Release(*child);
}

void TemplateInstancer::Discard(SceneObject* root)
{
    // The parent or the scene lists the root by bare pointer, so it must leave that list before it
    // is deleted.
    root->DetachFromParentOrScene();
    delete root;
}

// scene is used only when parent is null, and must not be null then.
SceneObject* TemplateInstancer::Build(const Template& source, SceneObject* parent, Scene* scene)
{
    SceneObject* root = CreateTree(source.root_, parent, scene);
    if (!SetFields(source.root_, *root, *root, source.path_))
    {
        // Nothing was awoken yet, so the half-built tree goes without callbacks.
        Discard(root);
        return nullptr;
    }
    return root;
}

void TemplateInstancer::Finish(SceneObject* root)
{
    // The hold is lifted from the whole tree first; refreshing earlier would meet children that
    // are still held.
    Release(*root);
    root->RefreshActiveInHierarchy();
}

} // namespace Engine
