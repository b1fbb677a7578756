#include "engine/app/LargeHeapPages.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#if defined(__linux__) && defined(__GLIBC__)
#include <unistd.h>
#endif

namespace Engine
{

#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)

namespace
{

constexpr const char* Tunables = "GLIBC_TUNABLES";
constexpr const char* HeapPages = "glibc.malloc.hugetlb";

// "always [madvise] never": the kernel hands out large pages where the heap asks for them.
bool KernelOffersLargePages()
{
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    return std::getline(setting, modes) && modes.find("[never]") == std::string::npos;
}

} // namespace

void RunWithLargeHeapPages(char** argv)
{
    const char* current = std::getenv(Tunables);
    if (argv == nullptr || argv[0] == nullptr || (current != nullptr && std::strstr(current, HeapPages) != nullptr)
        || !KernelOffersLargePages())
        return;
    std::string tunables = current != nullptr && *current != '\0' ? std::string(current) + ":" : std::string();
    tunables += HeapPages;
    tunables += "=1";
    if (setenv(Tunables, tunables.c_str(), 1) != 0)
        return;
    execv("/proc/self/exe", argv);
    // Still here: the new start failed, and this one goes on with the pages it has.
}

#else

// The sanitizers' allocators and other C libraries take no such setting.
void RunWithLargeHeapPages(char** /*argv*/) {}

#endif

} // namespace Engine
