#pragma once

namespace Lumora
{

// What a page that covers the whole screen switches off behind it and on again when it goes.

// The status bar's four buttons, when the bar is open.
void ShowStatusBarButtons(bool shown);
// The cinema behind the pages; while a full-screen page stands the camera draws the UI alone.
void RenderWorld(bool world);

} // namespace Lumora
