#include "engine/core/Log.h"

int main(int argc, char** argv)
{
    Engine::Log::Info("Lumora starting");
    return 0;
}
