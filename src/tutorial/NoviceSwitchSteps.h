#pragma once

#include <string>

#include "tutorial/NoviceStepBase.h"

namespace Lumora
{

// The steps that switch something of the game and finish at once: the game clock's pause and the
// entrances' arrivals, and the main page's four tutorial buttons.
class NoviceStepSetFlag : public NoviceStepBase
{
public:
    bool SetGameTime = false;
    bool GameTimePause = false;
    bool SetEntranceCanSpawn = false;
    bool EntranceCanSpawn = false;

    void Execute() override;
    void PostExecute() override;
};

class NoviceStepSetMainPageIcon : public NoviceStepBase
{
public:
    bool ShowMainMovieBtn = false;
    bool ShowMainScreeningRoomBtn = false;
    bool ShowMainTaskBtn = false;
    bool ShowMainShopBtn = false;

    void Execute() override;
    void PostExecute() override;
};

// Opens a page and finishes at once, with a voice and an attribution event.
class NoviceStepOpenPage : public NoviceStepBase
{
public:
    std::string page;
    // A page with tabs opens with its child pages, so its tabs are filled.
    bool hasChildPage = false;
    std::string voiceClip;
    std::string adjustEventId;

    void Execute() override;
    void PostExecute() override;
};

// Waits until a page is no longer open, then sends its attribution event.
class NoviceStepWaitPageClose : public NoviceStepBase
{
public:
    std::string page;
    std::string adjustEventId;

    void Execute() override;
    void PostExecute() override;

protected:
    void OnFrame() override;
};

} // namespace Lumora
