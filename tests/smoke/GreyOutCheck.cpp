// The grey-out switch of an image on screen: over the shipped game, two images of one strong red
// are drawn side by side, the right one greyed out. The left must read red and the right a grey of
// the red's brightness.
//
// Run under SDL's offscreen video driver; exits 0 when the greyed image is drawn grey.

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "WindowedCheck.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace
{

using Engine::Image;

constexpr int ReadyFrame = 60; // past the start-up pages' opening
constexpr int Tolerance = 12;  // of 255, per channel

struct Pixel
{
    int r, g, b;
};

Pixel At(const Image& image, int x, int y)
{
    const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
    return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2]};
}

class GreyOutCheckPresenter final : public WindowedCheckPresenter
{
private:
    const char* WaitingFor() const override { return "the two images on screen"; }

    void Step(std::int64_t frame) override
    {
        if (frame < ReadyFrame)
            return;
        if (frame == ReadyFrame)
        {
            Place();
            return;
        }
        Image picture;
        renderer->ReadPixels(picture);
        Save(picture, "grey-out.png");
        // The images are centred at a quarter and three quarters of the width, mid-height.
        const Pixel plain = At(picture, picture.width / 4, picture.height / 2);
        const Pixel grey = At(picture, picture.width * 3 / 4, picture.height / 2);
        std::printf("plain (%d, %d, %d), greyed (%d, %d, %d)\n", plain.r, plain.g, plain.b, grey.r, grey.g, grey.b);
        if (plain.r < 200 || plain.g > 60 || plain.b > 60)
            return Finish(1, "the plain image is not drawn in its red");
        const int brightness = 76; // 0.299 of full red
        if (std::abs(grey.r - grey.g) > Tolerance || std::abs(grey.g - grey.b) > Tolerance ||
            std::abs(grey.g - brightness) > 2 * Tolerance)
            return Finish(1, "the greyed image is not drawn grey");
        Finish(0, nullptr);
    }

    static void Place()
    {
        Engine::SceneObject* root = Engine::SceneObject::Create("GreyOutCheck");
        Engine::UI::UiRect& area = Engine::UI::RectOf(*root);
        area.anchorMin = {0.0f, 0.0f};
        area.anchorMax = {1.0f, 1.0f};
        area.sizeOffset = {0.0f, 0.0f};
        auto* canvas = root->AddComponent<Engine::UI::Canvas>();
        canvas->sortingOrder = 30000;
        root->AddComponent<Engine::UI::CanvasScaler>();
        for (const bool greyed : {false, true})
        {
            Engine::SceneObject* box = Engine::SceneObject::Create(greyed ? "Greyed" : "Plain", root);
            Engine::UI::UiRect& rect = Engine::UI::RectOf(*box);
            rect.anchorMin = rect.anchorMax = {greyed ? 0.75f : 0.25f, 0.5f};
            rect.sizeOffset = {200.0f, 200.0f};
            auto* image = box->AddComponent<Engine::UI::Image>();
            image->color = Engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
            image->greyOut = greyed;
        }
    }
};

} // namespace

// lumora_grey_out_check OUT_FOLDER: plays a fresh record and leaves its picture in OUT_FOLDER.
int main(int argc, char** argv)
{
    return RunWindowedCheck("lumora_grey_out_check", argc, argv,
                            [] { return std::make_unique<GreyOutCheckPresenter>(); });
}
