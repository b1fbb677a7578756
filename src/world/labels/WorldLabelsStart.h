#pragma once

namespace Lumora
{

// The game start's own step for the world labels ("WorldUI.Init", after the movies): until the
// start sequence asks the labels' seam itself, start-up installs this step beside the seam.
void InstallWorldLabelsStart();
// The step itself: the scene's labels start (their posters are drawn).
void InitWorldLabels();

} // namespace Lumora
