#pragma once

#include <string>
#include <vector>

namespace Engine
{

class SceneObject;

// A named set of root objects. The scene owns its objects: unloading it destroys them.
class Scene
{
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    const std::vector<SceneObject*>& Roots() const { return roots_; }
    std::size_t RootCount() const { return roots_.size(); }
    bool IsLoaded() const { return loaded_; }

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class TemplateInstancer;

    std::string name_;
    std::vector<SceneObject*> roots_;
    bool loaded_ = true;
};

} // namespace Engine
