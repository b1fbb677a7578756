#pragma once

#include "engine/UiFixture.h"
#include "config/lumora/TableManager.h"
#include "engine/resources/Resources.h"
#include "config/LiveState.h"
#include "framework/app/pages/UIManager.h"
#include "framework/app/record/RecordQueries.h"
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
        // The shop's queries read the record, as once the record manager has loaded it.
        static const Corvane::RecordQueries queries;
        Cfg::LiveState::SetRecord(&queries);
    }
    ~ShippedPages() override
    {
        Cfg::LiveState::SetRecord(nullptr);
        Corvane::UIManager::Services() = Corvane::PageServices{};
    }
    void Run(double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i)
            Frame(1.0 / 60.0);
    }
    static bool Shown(const Engine::Handle<Engine::UI::Button>& button) { return button->Owner().ActiveInHierarchy(); }
};

