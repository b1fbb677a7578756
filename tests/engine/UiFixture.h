/*
 * Gives UI tests a fresh canvas, boxes to place on it and a way to advance time. UISystem and
 * EventSystem keep static state, so both are reset before and after each test. Screen coordinates
 * start at the bottom left, with y pointing up.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UISystem.h"

// A headless runtime with one root canvas over a 720 x 1280 screen and fixed-advance text.
class UiFixture : public ::testing::Test
{
protected:
    UiFixture()
    {
        Engine::UI::UISystem::Reset();
        Engine::UI::EventSystem::Reset();
        // Set after the reset, so that text widths do not depend on an installed font.
        Engine::UI::UISystem::SetFontMetrics(std::make_shared<Engine::UI::FixedAdvanceFontMetrics>());
        root = Engine::SceneObject::Create("Canvas");
        root->AddComponent<Engine::UI::UiRect>();
        rootCanvas = root->AddComponent<Engine::UI::Canvas>();
        root->AddComponent<Engine::UI::CanvasScaler>();
    }
    // This body runs before the runtime member is destroyed, so the UI state is cleared while the
    // runtime still exists.
    ~UiFixture() override
    {
        Engine::UI::EventSystem::Reset();
        Engine::UI::UISystem::Reset();
    }

    // A child with a rectangle of the given size centred at (x, y) from the parent's centre.
    Engine::SceneObject* Box(const char* name, Engine::SceneObject* parent, glm::vec2 size, glm::vec2 at = {0, 0})
    {
        auto* object = Engine::SceneObject::Create(name, parent);
        auto& rect = Engine::UI::RectOf(*object);
        rect.sizeOffset = size;
        rect.anchorOffset = at;
        return object;
    }
    Engine::SceneObject* ImageBox(const char* name, Engine::SceneObject* parent, glm::vec2 size, glm::vec2 at = {0, 0})
    {
        auto* object = Box(name, parent, size, at);
        object->AddComponent<Engine::UI::Image>();
        return object;
    }
    void Frame(double seconds = 1.0 / 60.0) { runtime.Loop().RunFrame(seconds); }
    static glm::vec2 Centre() { return {360, 640}; }

    // Members are built before the constructor body, so the runtime is up when the root is created
    // there.
    Engine::Runtime runtime;
    Engine::SceneObject* root = nullptr;
    Engine::UI::Canvas* rootCanvas = nullptr;
};
