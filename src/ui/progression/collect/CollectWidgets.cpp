/*
 * Gets list rows by template path, with a callback that builds a row from the template when the
 * list calls for one.
 */
#include "ui/progression/collect/CollectWidgets.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"

namespace Lumora
{

Engine::UI::RecyclingCellView* RowFromTemplate(Engine::UI::RecyclingListView& list, const std::string& rowTemplate)
{
    return list.GetCellView(rowTemplate, [&rowTemplate](Engine::SceneObject& content) {
        const Engine::Template* row = Engine::Resources::LoadTemplate(rowTemplate);
        Engine::SceneObject* made = row != nullptr ? row->CreateInstance(&content) : nullptr;
        // The cast gives both returns of the lambda the same type, which its deduced return type
        // needs.
        if (made == nullptr)
            return static_cast<Engine::UI::RecyclingCellView*>(nullptr);
        made->SetActive(true);
        auto* view = made->GetComponent<Engine::UI::RecyclingCellView>();
        // The identifier is the same path the list was asked for, so rows of different templates
        // stay apart when they are reused.
        if (view == nullptr)
            Engine::Log::Error("collection page: the row template '{}' has no row view", rowTemplate);
        else
            view->cellIdentifier = rowTemplate;
        return view;
    });
}

} // namespace Lumora
