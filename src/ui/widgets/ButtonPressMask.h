#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"

namespace Talwen::UI
{

// Shows a mask child while the button's animator is in its "Pressed" state. The mask is the
// child named maskName, else an instance of maskPrefab; it copies the button's own sprite.
class ButtonPressMask : public Engine::Component
{
public:
    static constexpr const char* Pressed = "Pressed";

    std::string maskPrefab; // template path
    Engine::Handle<Engine::SceneObject> mask;
    Engine::Handle<Engine::UI::Image> maskImage;
    Engine::Handle<Engine::UI::Animator> anim;
    std::string maskName = "animPressMask";

protected:
    void OnCreate() override;
    void OnFrame() override;
};

} // namespace Talwen::UI
