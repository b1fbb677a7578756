#pragma once

#include <string>
#include <typeinfo>

namespace Corvane
{

std::string DemangledName(const char* mangledName);

// A class's own name without its namespaces ("TimeManager" for Corvane::TimeManager): the name
// of the object a singleton is created on, which the platform side addresses messages to.
std::string ClassNameOf(const std::type_info& type);

template <typename T>
std::string ClassNameOf()
{
    return ClassNameOf(typeid(T));
}

} // namespace Corvane
