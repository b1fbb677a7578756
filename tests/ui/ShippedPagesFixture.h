#pragma once

#include "engine/UiFixture.h"
#include "config/lumora/TableManager.h"
#include "engine/resources/Resources.h"
#include "framework/app/pages/UIManager.h"
#include "ui/UiPages.h"

// The game's own page templates and tables from the shipped data folder.
class ShippedPages : public UiFixture
{
protected:
    ShippedPages()
    {
        Lumora::RegisterUiPages();
        Engine::Resources::SetRoot(Engine::Resources::ResolveRoot({}));
        Cfg::Lumora::TableManager::Init();
        Lumora::LoadUiAtlases();
        root->AddComponent<Corvane::UIManager>()->Init();
    }
    ~ShippedPages() override { Corvane::UIManager::Services() = Corvane::PageServices{}; }
    void Run(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i)
            Frame(1.0 / 60.0);
    }
    static bool Shown(const Engine::Handle<Engine::UI::Button>& button) { return button->Owner().ActiveInHierarchy(); }
};

