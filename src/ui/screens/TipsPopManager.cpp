#include "ui/screens/TipsPopManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/schedule/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/pages/UIManager.h"

namespace Lumora
{

float TipsPopManager::GapSeconds(std::size_t queued)
{
    float n = static_cast<float>(queued);
    return (std::min(n, 10.0f) * 0.1f + 0.5f) / std::max(n, 1.0f);
}

void TipsPopManager::Init()
{
    if (pool_.empty())
        if (Engine::SceneObject* first = TakeToast())
            first->SetActive(false);
}

void TipsPopManager::PopText(const std::string& text)
{
    if (auto* manager = Instance())
        manager->tipsPopInfos.push_back({TipsPopType::Text, text, ""});
}

void TipsPopManager::PopIconText(const std::string& sprite, const std::string& text)
{
    if (auto* manager = Instance())
        manager->tipsPopInfos.push_back({TipsPopType::Icon, text, sprite});
}

std::size_t TipsPopManager::LiveToastCount() const
{
    return static_cast<std::size_t>(std::count_if(pool_.begin(), pool_.end(), [](const auto& h) {
        return h.Get() != nullptr && h->ActiveSelf();
    }));
}

Engine::SceneObject* TipsPopManager::TakeToast()
{
    std::erase_if(pool_, [](const auto& h) { return h.IsGone(); });
    for (const auto& handle : pool_)
        if (!handle->ActiveSelf())
        {
            handle->SetActive(true);
            return handle.Get();
        }
    Engine::SceneObject* parent = content.Get();
    if (parent == nullptr && Corvane::UIManager::RootCanvas() != nullptr)
        parent = &Corvane::UIManager::RootCanvas()->Owner();
    const Engine::Template* toastTemplate = Engine::Resources::LoadTemplate(itemPrefab);
    if (parent == nullptr || toastTemplate == nullptr)
    {
        Engine::Log::Error("TipsPopManager: no toast template '{}' or no place for it", itemPrefab);
        return nullptr;
    }
    Engine::SceneObject* toast = toastTemplate->CreateInstance(parent);
    if (toast != nullptr)
        pool_.emplace_back(toast);
    return toast;
}

void TipsPopManager::ShowFirst()
{
    TipsPopInfo info = tipsPopInfos.front();
    tipsPopInfos.erase(tipsPopInfos.begin());
    Engine::SceneObject* toast = TakeToast();
    if (toast == nullptr)
        return;
    toast->SetAsLastSibling();
    bool isIcon = info.tipsPopType == TipsPopType::Icon;
    Engine::SceneObject* textPane = toast->FindChild("pane_text");
    Engine::SceneObject* iconPane = toast->FindChild("pane_icon");
    if (textPane != nullptr)
        textPane->SetActive(!isIcon);
    if (iconPane != nullptr)
        iconPane->SetActive(isIcon);
    if (Engine::SceneObject* pane = isIcon ? iconPane : textPane)
    {
        if (Engine::SceneObject* label = pane->FindChild("text"))
            if (auto* text = label->GetComponent<Engine::UI::Text>())
                text->SetText(info.textStr);
        if (Engine::SceneObject* iconObject = isIcon ? pane->FindChild("icon") : nullptr)
            if (auto* image = iconObject->GetComponent<Engine::UI::Image>())
                image->SetSprite(info.sprite);
    }
    if (auto* animator = toast->GetComponent<Engine::UI::Animator>())
        animator->Play(isIcon ? "tipsPopIcon" : "tipsPop", 0.0f);
}

void TipsPopManager::OnFrame()
{
    if (tipsPopInfos.empty())
        return;
    timer -= Engine::Time::UnscaledDeltaTime();
    if (timer > 0.0f)
        return;
    ShowFirst();
    timer = GapSeconds(tipsPopInfos.size());
}

} // namespace Lumora
