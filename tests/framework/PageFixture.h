/*
 * Gives page tests a page manager on the root canvas and a temporary folder of JSON templates. The
 * constructor registers the page types, points the resource root at the folder, writes the stock
 * templates and then starts the manager; tests add templates with Write and Page and move time on
 * with Run. The resource root and time scale are global, so the destructor resets them.
 */
#pragma once

#include <fstream>

#include "engine/TempDir.h"
#include "engine/UiFixture.h"
#include "engine/resources/Resources.h"
#include "engine/schedule/Time.h"
#include "framework/app/pages/PageComponents.h"
#include "framework/app/pages/UIManager.h"

// A page class that counts what the page base runs.
class PageUnderTest : public Corvane::UIBasePage
{
public:
    int opens = 0;
    int closes = 0;
    void OnOpen() override
    {
        // Counting comes on top of the page's behaviour: the base call must stay, as it does the
        // actual opening.
        ++opens;
        UIBasePage::OnOpen();
    }
    void OnClose() override
    {
        ++closes;
        UIBasePage::OnClose();
    }
};

// The root canvas carries the page manager; templates are written into a fresh data folder.
class PageFixture : public UiFixture
{
protected:
    PageFixture()
    {
        Corvane::RegisterPageComponents();
        Corvane::RegisterPage<PageUnderTest>("PageUnderTest");
        Engine::Resources::SetRoot(data.Path());
        // Pop-ups take their background from this template; tests read its Canvas for the sorting
        // order and its CanvasGroup for the fade.
        Write("UI/PopUpBg", R"({"name": "PopUpBg", "components": [
            {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeOffset": [0, 0]},
            {"type": "Canvas"}, {"type": "CanvasGroup"}, {"type": "Image", "color": "#000000"}]})");
        Write("Templates/UI/Plain", Page("Plain", false, ""));
        Write("Templates/UI/Pop", Page("Pop", true, ""));
        Write("Templates/UI/Pop2", Page("Pop2", true, ""));
        manager = root->AddComponent<Corvane::UIManager>();
        manager->Init();
    }
    ~PageFixture() override
    {
        // The folder member is destroyed after this body, so the root is moved off it first.
        Engine::Resources::SetRoot(Engine::Resources::ResolveRoot({}));
        Engine::Time::SetTimeScale(1.0f);
    }

    void Write(const std::string& path, const std::string& json)
    {
        auto file = data.Path() / (path + ".json");
        // Template paths contain folders, and opening the stream would not create them. Writing a
        // path again replaces the template.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }

    // A page template with the open and close triggers; children are inserted as given.
    static std::string Page(const std::string& name, bool popUp, const std::string& children,
                            const std::string& pageType = "PageUnderTest")
    {
        // The arguments are pasted in unescaped: children must be valid JSON, with commas between
        // several objects.
        return R"({"name": ")" + name + R"(", "active": false, "components": [
            {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeOffset": [0, 0]},
            {"type": "Canvas"}, {"type": "CanvasGroup"},
            {"type": "Animator", "defaultState": "Idle",
             "parameters": [{"name": "Open", "type": 0}, {"name": "Close", "type": 0}],
             "states": [{"name": "Idle"}, {"name": "Open"}, {"name": "Close"}],
             "transitions": [{"from": "*", "to": "Open", "conditions": [{"parameter": "Open"}]},
                             {"from": "*", "to": "Close", "conditions": [{"parameter": "Close"}]}]},
            {"type": ")" + pageType + R"(", "IsPopUp": )" + (popUp ? "true" : "false") + R"(}],
            "children": [)" + children + "]}";
    }

    // Frames of 1/60 s until `seconds` of real time have passed.
    void Run(double seconds)
    {
        // Adding 0.5 rounds to the nearest frame, where a product just under a whole number would
        // lose one: 0.45 s gives 27 frames and 0.1 s gives 6.
        int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i)
            Frame(1.0 / 60.0);
    }

    TempDir data;
    Corvane::UIManager* manager = nullptr;
};
