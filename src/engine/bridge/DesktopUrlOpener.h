#pragma once

#include <string>
#include <string_view>

namespace Engine
{

// Opens a web or mail address in the desktop's browser or mail program. The program is started
// directly with the address as its one argument, never through a shell, so no character of the
// address can change what runs.
class DesktopUrlOpener
{
public:
    explicit DesktopUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

    // False, with a log line, when the program cannot be started. The program's own exit is
    // collected in the background and never waited for.
    bool Open(std::string_view url) const;

private:
    std::string program_;
};

} // namespace Engine
