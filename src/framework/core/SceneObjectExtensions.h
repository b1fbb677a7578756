#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/render/Bounds.h"
#include "engine/scene/SceneObject.h"

namespace Corvane
{

// Component searches over object trees and get-or-add.
class SceneObjectExtensions
{
public:
    // The components of type T on the object and its descendants, descendants of a child before
    // the child and the top object last; inactive objects and disabled components included.
    template <typename T>
    static std::vector<T*> GetComponentsInChildrenRecursive(const Engine::SceneObject* top)
    {
        std::vector<T*> found;
        if (top != nullptr)
            SearchForComponent_Helper<T>(top, found);
        return found;
    }

    template <typename T>
    static void SearchForComponent_Helper(const Engine::SceneObject* object, std::vector<T*>& list)
    {
        for (const Engine::SceneObject* child : object->Children())
            if (child->IsAlive())
                SearchForComponent_Helper<T>(child, list);
        if (T* component = object->GetComponent<T>())
            list.push_back(component);
    }

    // The world box of an object and everything drawn beneath it; it always holds the object's own
    // position, also when nothing beneath it is drawn.
    static Engine::Bounds GetBoundsRecursive(const Engine::SceneObject* go);

    template <typename T>
    static T* GetOrAddComponent(Engine::SceneObject* object)
    {
        if (T* component = object->GetComponent<T>())
            return component;
        return object->AddComponent<T>();
    }
};

// "#RRGGBB" of a colour, each channel clamped to 0..1 and cut to a whole 0..255; alpha left out.
class ColorExtensions
{
public:
    static std::string ToHex(const glm::vec4& color);
};

} // namespace Corvane
