#pragma once
// The plain type name of a component type (no namespace), as the single
// instance bases write it in their messages.
#include <string>
#include <typeinfo>

namespace singleton_detail {

// Demangled name of the type with its namespaces dropped.
std::string PlainTypeName(const std::type_info& type);

}  // namespace singleton_detail
