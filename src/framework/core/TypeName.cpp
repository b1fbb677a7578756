/*
 * Turns type names into readable ones with the Itanium C++ ABI demangler; ClassNameOf then cuts
 * the namespaces off what DemangledName returns.
 */
#include "framework/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Corvane
{

std::string DemangledName(const char* mangledName)
{
    int status = 0;
    // __cxa_demangle allocates the text with malloc, hence free as the deleter. On failure the
    // mangled name is returned unchanged.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangledName, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangledName);
}

std::string ClassNameOf(const std::type_info& type)
{
    std::string name = DemangledName(type.name());
    // Template arguments may hold "::" themselves; cut only the namespaces before the class.
    std::size_t end = name.find('<');
    // Searching backwards from '<' makes "Corvane::Box<Corvane::Item>" into "Box<Corvane::Item>";
    // from the end it would leave "Item>".
    std::size_t cut = name.rfind("::", end == std::string::npos ? std::string::npos : end);
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

} // namespace Corvane
