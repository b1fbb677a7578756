#pragma once

#include "engine/resources/Template.h"

#include <string>

namespace Engine
{

class Scene;
class SceneObject;

// Instancing in two stages, so that a scene can build all of its roots before any of them wakes
// (an OnCreate that looks for another object of the scene then finds it).
class TemplateInstancer
{
public:
    // Builds the tree under parent, or as a root of scene, with every field set and the whole
    // tree held inactive. nullptr, with one error line and nothing left behind, when a value does
    // not fit its field or a reference finds no target.
    static SceneObject* Build(const Template& source, SceneObject* parent, Scene* scene);
    // Releases the hold: the tree wakes and enables as its active flags say.
    static void Finish(SceneObject* root);

private:
    using Node = Template::Node;
    static SceneObject* CreateTree(const Node& node, SceneObject* parent, Scene* scene);
    static bool SetFields(const Node& node, SceneObject& object, SceneObject& root, const std::string& path);
    static void Release(SceneObject& object);
    static void Discard(SceneObject* root);
};

} // namespace Engine
