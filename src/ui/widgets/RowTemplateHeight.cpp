/*
 * Reads a row's height off a throwaway instance of its template, with a fallback for each failure.
 */
#include "ui/widgets/RowTemplateHeight.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace Lumora
{

float RowTemplateHeight(const std::string& rowTemplate, Engine::SceneObject& under, float fallback)
{
    const Engine::Template* row = Engine::Resources::LoadTemplate(rowTemplate);
    if (row == nullptr)
    {
        Engine::Log::Error("{}: no row template '{}'", under.Name(), rowTemplate);
        return fallback;
    }
    Engine::SceneObject* probe = row->CreateInstance(&under);
    if (probe == nullptr)
        return fallback;
    // Switched off right after creation, as it exists only to be measured.
    probe->SetActive(false);
    const float height = Engine::UI::RectOf(*probe).sizeOffset.y;
    // The height is already copied, so the probe can go.
    Engine::Destroy(probe);
    return height > 0.0f ? height : fallback;
}

} // namespace Lumora
