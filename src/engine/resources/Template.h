#pragma once

#include "engine/scene/Transform.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class ComponentType;
class SceneObject;
struct FieldInfo;

// An object tree described by a JSON document:
//   {
//     "name": "Bus", "layer": "Default", "active": true,
//     "transform": {"position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
//     "components": [ {"type": "VehicleController", "enabled": true, "speed": 3.5,
//                      "door": {"ref": "Body/Door"}} ],
//     "children": [ { "name": "Body", ... } ]
//   }
// Every member is optional except "type" in a component; "rotation" is local Euler degrees.
// A component's other members are its registered fields. Types, fields and layers are checked
// when the template is read; values when it is instanced.
class Template
{
public:
    // A template from a document; nullptr (and one error line naming the template, the object
    // and what is wrong) when the document does not fit the registry.
    static std::unique_ptr<Template> FromJson(std::string path, const nlohmann::ordered_json& document);

    const std::string& Path() const { return path_; }
    const std::string& RootName() const { return root_.name; }

    // Builds the tree under parent (or as a root of the active scene), sets every field, then
    // wakes and enables the whole tree. nullptr, with an error line and nothing left behind,
    // when a value does not fit its field or a reference finds no target.
    SceneObject* CreateInstance(SceneObject* parent = nullptr) const;

private:
    friend class TemplateInstancer;

    struct ComponentSpec
    {
        const ComponentType* type = nullptr;
        std::optional<bool> enabled;
        std::vector<std::pair<const FieldInfo*, const nlohmann::ordered_json*>> fields;
    };
    struct Node
    {
        std::string name;
        std::string objectPath; // for error texts: "Bus/Body"
        int layer = 0;
        bool active = true;
        Transform local;
        std::vector<ComponentSpec> components;
        std::vector<Node> children;
    };

    Template() = default;
    static bool ReadNode(const nlohmann::ordered_json& json, const std::string& parentPath, Node& node,
                         const std::string& templatePath);

    std::string path_;
    nlohmann::ordered_json document_;
    Node root_;
};

} // namespace Engine
