#include "ui/progression/collect/CollectWidgets.h"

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
        Engine::Log::Error("collection page: no row template '{}'", rowTemplate);
        return fallback;
    }
    Engine::SceneObject* probe = row->CreateInstance(&under);
    if (probe == nullptr)
        return fallback;
    probe->SetActive(false);
    const float height = Engine::UI::RectOf(*probe).sizeOffset.y;
    Engine::Destroy(probe);
    return height > 0.0f ? height : fallback;
}

Engine::UI::RecyclingCellView* RowFromTemplate(Engine::UI::RecyclingListView& list, const std::string& rowTemplate)
{
    return list.GetCellView(rowTemplate, [&rowTemplate](Engine::SceneObject& content) {
        const Engine::Template* row = Engine::Resources::LoadTemplate(rowTemplate);
        Engine::SceneObject* made = row != nullptr ? row->CreateInstance(&content) : nullptr;
        if (made == nullptr)
            return static_cast<Engine::UI::RecyclingCellView*>(nullptr);
        made->SetActive(true);
        auto* view = made->GetComponent<Engine::UI::RecyclingCellView>();
        if (view == nullptr)
            Engine::Log::Error("collection page: the row template '{}' has no row view", rowTemplate);
        else
            view->cellIdentifier = rowTemplate;
        return view;
    });
}

} // namespace Lumora
