/*
 * Fills the record that describes a decoration's frames, registers it with the manager on enable
 * and withdraws it by key on disable. Creation has to run first, because enabling relies on the
 * renderer and the record prepared there. The manager stores a copy, so later frame changes do not
 * show in this object's record.
 */
#include "world/flipbook/FlipBook.h"

#include "engine/scene/SceneObject.h"
#include "world/flipbook/FlipBookManager.h"

namespace Lumora
{

void FlipBook::OnCreate()
{
    meshRenderer = GetComponent<Engine::MeshRenderer>();
    if (meshRenderer != nullptr)
        meshRenderer->SetEnabled(false);
    flipBookInfo.startIndex = startIndex;
    flipBookInfo.frameCount = frameCount;
    flipBookInfo.meshFilter = meshRenderer;
}

void FlipBook::OnEnabled()
{
    if (meshRenderer == nullptr || !meshRenderer->mesh)
        return;
    FlipBookManager* manager = FlipBookManager::Instance();
    if (manager == nullptr)
        return;
    flipBookInfo.curIndex = flipBookInfo.startIndex;
    flipBookIndex = manager->Register(flipBookInfo);
}

void FlipBook::OnDisabled()
{
    // Still -1 when enabling gave up for want of a mesh or manager, so there is no key to
    // withdraw.
    if (flipBookIndex < 0)
        return;
    if (FlipBookManager* manager = FlipBookManager::Instance())
        manager->Unregister(flipBookIndex);
    flipBookIndex = -1;
}

} // namespace Lumora
