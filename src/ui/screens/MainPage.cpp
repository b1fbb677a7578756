#include "ui/screens/MainPage.h"

#include "engine/core/Log.h"

namespace Lumora
{

void MainPage::OnCreate()
{
    popBarToken_ = Corvane::Messenger::AddListener<int>("OnPopBar", [this](int hour) { OnPopBar(hour); });
}

void MainPage::OnPopBar(int) { ++popBarCount; }

void MainPage::OnExCustomer() { Engine::Log::Info("MainPage OnExCustomer"); }

} // namespace Lumora
