// The world's labels on screen: the shipped game starts in a window, grows its cinema with the
// season running and one construction under way, and once a queue bar, an interaction bar, the
// construction's countdown, an emoji, a cash pop and a star show at the same time the picture is
// written.
//
// Run under SDL's offscreen video driver; exits 0 when every kind showed.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "../app/GrownCinema.h"
#include "WindowedCheck.h"

#include "engine/scene/SceneObject.h"
#include "world/camera/CameraController.h"
#include "world/labels/BuildingCountDownItem.h"
#include "world/labels/CheckoutCashItem.h"
#include "world/labels/CountDownBars.h"
#include "world/labels/EmojiItems.h"
#include "world/labels/StarItem.h"
#include "world/labels/WorldUI.h"

namespace
{

using Engine::Image;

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
        waitingFor = MissingLabels();
        if (!waitingFor.empty())
            return;
        Image picture;
        renderer->ReadPixels(picture);
        Save(picture, "world-labels.png");
        Finish(0, nullptr);
    }

    bool grown = false;
    std::string waitingFor = "the game scene";
};

} // namespace

// lumora_world_labels_shots OUT_FOLDER: plays a fresh record and leaves the picture there.
int main(int argc, char** argv)
{
    return RunWindowedCheck("lumora_world_labels_shots", argc, argv,
                            [] { return std::make_unique<LabelsShotPresenter>(); });
}
