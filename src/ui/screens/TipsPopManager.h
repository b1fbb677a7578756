#pragma once

#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Animator.h"
#include "framework/core/Singleton.h"

namespace Lumora
{

enum class TipsPopType
{
    Text = 0,
    Icon = 1,
};

struct TipsPopInfo
{
    TipsPopType tipsPopType = TipsPopType::Text;
    std::string textStr;
    std::string sprite;
};

// The toast queue: texts, or icons with a text, shown one after another on real time over the
// other pages. Toasts are pooled objects of one template that hide themselves when done.
class TipsPopManager : public Corvane::Singleton<TipsPopManager>
{
public:
    static constexpr const char* ItemTemplate = "Templates/UI/TipsPop";

    std::string itemPrefab = ItemTemplate;
    Engine::Handle<Engine::SceneObject> content; // none: the root canvas
    std::vector<TipsPopInfo> tipsPopInfos;
    float timer = 0.0f;

    // Builds the toast pool.
    void Init();
    static void PopText(const std::string& text);
    static void PopIconText(const std::string& sprite, const std::string& text);
    // The toast of one reward of a gift pack (a GiftPackRewardType and its amount, or the
    // assistant's id); kinds without a toast queue nothing.
    static void PopReward(int giftPackRewardType, int value);
    // The toasts of every reward of the gift pack sold as the product.
    static void PopRewards(const std::string& iapId);

    // Gap before the next toast when n entries are still queued.
    static float GapSeconds(std::size_t queued);
    std::size_t LiveToastCount() const;

protected:
    void OnFrame() override;

private:
    void ShowFirst();
    Engine::SceneObject* TakeToast();
    std::vector<Engine::Handle<Engine::SceneObject>> pool_;
};

} // namespace Lumora

namespace Lumora
{

// Sits on a toast's animation state: the toast hides (back to the pool) when the state ends.
class TipsPopHide : public Engine::UI::AnimatorStateBehaviour
{
public:
    void OnStateExit(Engine::UI::Animator& animator, const Engine::UI::AnimatorStateInfo& info) override
    {
        animator.Owner().SetActive(false);
    }
};

} // namespace Lumora
