// The world's labels on screen: the shipped game starts in a window, grows its cinema with the
// season running and one construction under way, and once a queue bar, an interaction bar, the
// construction's countdown, an emoji, a cash pop and a star show at the same time the picture is
// written. At least sixty frames later, once the entrance's animated sign shows another frame of
// its cycle (a frame rate can make sixty frames one whole cycle), a second picture is taken and the
// sign's place on it must have changed.
//
// Run under SDL's offscreen video driver; exits 0 when every kind showed.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "../app/GrownCinema.h"
#include "WindowedCheck.h"

#include "engine/render/CameraComponent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "world/camera/CameraController.h"
#include "world/flipbook/FlipBook.h"
#include "world/flipbook/FlipBookManager.h"
#include "world/labels/BuildingCountDownItem.h"
#include "world/labels/CheckoutCashItem.h"
#include "world/labels/CountDownBars.h"
#include "world/labels/EmojiItems.h"
#include "world/labels/StarItem.h"
#include "world/labels/WorldUI.h"

namespace
{

using Engine::Image;

constexpr std::int64_t FramesBetweenShots = 60;
// A sign that keeps its frame this long after the first picture does not animate.
constexpr std::int64_t SignGiveUpFrames = 600;
// The share of the sign's pixels that must change between the two pictures.
constexpr double SignChangeShare = 0.05;

const Engine::SceneObject* EntranceSign()
{
    const Lumora::FlipBookManager* books = Lumora::FlipBookManager::Existing();
    return books != nullptr ? books->Owner().FindChild("EntranceSign") : nullptr;
}

// The frame the entrance sign shows, or -1 without the sign.
int SignFrame()
{
    const Lumora::FlipBookManager* books = Lumora::FlipBookManager::Existing();
    const Engine::SceneObject* sign = EntranceSign();
    const auto* book = sign != nullptr ? sign->GetComponent<Lumora::FlipBook>() : nullptr;
    if (book == nullptr)
        return -1;
    const auto found = books->flipBookInfos.find(book->flipBookIndex);
    return found != books->flipBookInfos.end() ? found->second.curIndex : -1;
}

// The entrance sign's place on the picture; empty when the sign is missing.
PixelRect SignRect(int width, int height)
{
    const Engine::CameraComponent* camera = Engine::CameraComponent::Main();
    const Engine::SceneObject* sign = EntranceSign();
    const auto* quad = sign != nullptr && camera != nullptr ? sign->GetComponent<Engine::MeshRenderer>() : nullptr;
    if (quad == nullptr || !quad->mesh)
        return {};
    return ScreenRectOf(quad->WorldBounds(), camera->View(), width, height);
}

template <typename Label>
std::size_t Shown()
{
    std::vector<Label*> shown;
    if (Lumora::WorldUI* labels = Lumora::WorldUI::Existing())
        labels->Owner().GetComponentsInChildren<Label>(shown, false);
    return shown.size();
}

// What is still missing on screen, or nothing.
std::string MissingLabels()
{
    std::string missing;
    auto need = [&](std::size_t count, const char* kind) {
        if (count == 0)
            missing += std::string(missing.empty() ? "" : ", ") + kind;
    };
    need(Shown<Lumora::QueueCountDownItem>(), "a queue bar");
    need(Shown<Lumora::InteractionCountDownItem>(), "an interaction bar");
    need(Shown<Lumora::BuildingCountDownItem>(), "a countdown");
    need(Shown<Lumora::EmojiItem>() + Shown<Lumora::EmojiScreeningRoomItem>(), "an emoji");
    need(Shown<Lumora::CheckoutCashItem>(), "a cash pop");
    need(Shown<Lumora::StarItem>(), "a star");
    return missing;
}

class LabelsShotPresenter final : public WindowedCheckPresenter
{
private:
    const char* WaitingFor() const override { return waitingFor.c_str(); }

    void Step(std::int64_t frame) override
    {
        if (!grown)
        {
            waitingFor = "the game scene";
            // Past the first frames, so the start-up pages have opened.
            if (frame < 60 || Lumora::DistrictsManager::Existing() == nullptr)
                return;
            if (GrowAllButOneUnderConstruction() == nullptr)
                return Finish(1, "no construction could be started");
            // The hall and the entrance with its sign, near enough to read the labels.
            if (Lumora::CameraController* camera = Lumora::CameraController::Instance())
                camera->DirectSet({0.0f, 0.0f, 8.0f}, 22.0f);
            grown = true;
            return;
        }
        if (firstShotFrame < 0)
        {
            waitingFor = MissingLabels();
            if (!waitingFor.empty())
                return;
            renderer->ReadPixels(first);
            Save(first, "world-labels.png");
            firstShotFrame = frame;
            firstSignFrame = SignFrame();
            if (firstSignFrame < 0)
                return Finish(1, "the entrance has no animated sign");
            waitingFor = "the entrance sign's next frame";
            return;
        }
        if (frame - firstShotFrame < FramesBetweenShots)
            return;
        if (SignFrame() == firstSignFrame)
        {
            if (frame - firstShotFrame > SignGiveUpFrames)
                return Finish(1, "the entrance sign keeps its frame");
            return;
        }
        Image second;
        renderer->ReadPixels(second);
        Save(second, "world-labels-later.png");
        const PixelRect sign = SignRect(second.width, second.height);
        if (sign.Empty())
            return Finish(1, "the entrance sign is not on the picture");
        const double changed = ChangedShare(first, second, sign);
        std::printf("the entrance sign: %.0f%% of its pixels changed in %lld frames\n", changed * 100.0,
                    static_cast<long long>(frame - firstShotFrame));
        if (changed < SignChangeShare)
            return Finish(1, "the entrance sign moved to another frame but its picture stayed the same");
        Finish(0, nullptr);
    }

    bool grown = false;
    std::int64_t firstShotFrame = -1;
    int firstSignFrame = -1;
    Image first;
    std::string waitingFor = "the game scene";
};

} // namespace

// lumora_world_labels_shots OUT_FOLDER: plays a fresh record and leaves the picture there.
int main(int argc, char** argv)
{
    return RunWindowedCheck("lumora_world_labels_shots", argc, argv,
                            [] { return std::make_unique<LabelsShotPresenter>(); });
}
