/*
 * Turns messages and rewards into a queue of toasts and shows them one at a time. The static Pop
 * methods only append to tipsPopInfos; OnFrame later takes the front entry through ShowFirst,
 * which gets an object from TakeToast, fills one of its two panes and plays the matching
 * animation. Being active marks a pooled toast as in use, and TipsPopHide frees it by deactivating
 * it when its animation state ends.
 */
#include "ui/screens/TipsPopManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneManager.h"
#include "engine/schedule/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "config/assets/LocTerms.h"
#include "config/lumora/GameEnums.h"
#include "config/lumora/TableExtensions.h"
#include "config/lumora/TableManager.h"
#include "framework/app/pages/UIManager.h"
#include "simulation/DistrictsManager.h"

namespace Lumora
{

float TipsPopManager::GapSeconds(std::size_t queued)
{
    float n = static_cast<float>(queued);
    return (std::min(n, 10.0f) * 0.1f + 0.5f) / std::max(n, 1.0f);
}

// Makes one toast ahead of time and frees it at once, so the first message finds one ready. With a
// filled pool a further call does nothing.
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

void TipsPopManager::PopReward(int giftPackRewardType, int value)
{
    const std::string plus = "+" + std::to_string(value);
    switch (static_cast<GiftPackRewardType>(giftPackRewardType))
    {
    case GiftPackRewardType::Diamond: PopIconText("gemIcon1", plus); return;
    case GiftPackRewardType::Cash:
    {
        // Cash worth the minutes of the running cinema's profit; none before the districts start.
        const auto* districts = DistrictsManager::Existing();
        const std::int32_t cash = districts != nullptr && districts->IsInitted()
                                      ? districts->GetTotalProfitByRealTime(static_cast<float>(value))
                                      : 0;
        PopIconText("icon_money_70", "+" + std::to_string(cash));
        return;
    }
    case GiftPackRewardType::KeyNormal: PopIconText("key1", plus); return;
    case GiftPackRewardType::KeyRare: PopIconText("key2", plus); return;
    case GiftPackRewardType::KeySuperRare: PopIconText("key3", plus); return;
    // For this kind the value is an id that picks one of four texts, not an amount; any other id
    // queues nothing.
    case GiftPackRewardType::Assistant:
        switch (value)
        {
        case 1: PopText(LocTerms::Shop_Manager_Tips_Offline_1()); return;
        case 2: PopText(LocTerms::Shop_Manager_Tips_Offline_2()); return;
        case 3: PopText(LocTerms::Shop_Manager_Tips_Income_1()); return;
        case 4: PopText(LocTerms::Shop_Manager_Tips_Income_2()); return;
        default: return;
        }
    default: return;
    }
}

void TipsPopManager::PopRewards(const std::string& iapId)
{
    const auto* pack = Cfg::Lumora::TableExtensions::GetByIapId(Cfg::Lumora::TableManager::TbGiftPack(), iapId);
    if (pack == nullptr)
        return;
    // Both numbers are stored as floats and cut to whole ones, so a reward of (2, 5) queues kind 2
    // with value 5.
    for (const glm::vec2& reward : pack->Rewards)
        PopReward(static_cast<int>(reward.x), static_cast<int>(reward.y));
}

std::size_t TipsPopManager::LiveToastCount() const
{
    return static_cast<std::size_t>(std::count_if(pool_.begin(), pool_.end(), [](const auto& h) {
        return h.Get() != nullptr && h->ActiveSelf();
    }));
}

Engine::SceneObject* TipsPopManager::TakeToast()
{
    // Handles to destroyed toasts go first, because the loop below uses each handle without a null
    // test.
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
    // The entry is copied because erase destroys the front element. Removing it before a toast is
    // sought means that an entry which cannot be shown is dropped and does not block the queue.
    TipsPopInfo info = tipsPopInfos.front();
    tipsPopInfos.erase(tipsPopInfos.begin());
    Engine::SceneObject* toast = TakeToast();
    if (toast == nullptr)
        return;
    toast->SetAsLastSibling();
    bool isIcon = info.tipsPopType == TipsPopType::Icon;
    Engine::SceneObject* textPane = toast->FindChild("pane_text");
    Engine::SceneObject* iconPane = toast->FindChild("pane_icon");
    // A reused toast still has the panes of its last message, so both are set each time.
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
    // Time runs only while something is queued, so the rest of a gap is kept for the next message.
    // With the timer at its initial 0, the first message shows on the next frame.
    timer -= Engine::Time::UnscaledDeltaTime();
    if (timer > 0.0f)
        return;
    ShowFirst();
    timer = GapSeconds(tipsPopInfos.size());
}

} // namespace Lumora
