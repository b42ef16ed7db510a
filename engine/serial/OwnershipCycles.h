#pragma once
// Saved graphs hold their records by shared pointer, and some records refer
// to each other (a family member's land lists the member back). Such a cycle
// would keep its records alive after the last outside holder let the graph
// go. The root record's destructor cuts the cycles with these walks, which
// follow the field tables and so reach every record a new field or a new
// record type adds, without a list kept by hand.
#include <memory>
#include <vector>

#include "engine/serial/ClassMap.h"

namespace eng {

// Every described object that `root` (an object of class `cls`) reaches
// through the members that own objects (shared pointers, and the lists,
// arrays and dictionaries that hold them), each once, in depth-first order;
// the root itself is not listed.
std::vector<std::shared_ptr<void>> OwnedObjects(const ClassInfo& cls, const void* root);

// Walks the same graph depth first and resets every member that refers back
// to an object on the path from the root (the whole member: a pointer, or the
// list or dictionary that holds the back reference). What is left holds no
// cycle, so the graph is freed with its root. Returns the members reset.
// Objects of a class that can reach no class closing a cycle (found once per
// root class from the field tables) cannot lie on one and are not walked.
int CutOwnershipCycles(const ClassInfo& cls, void* root);

}  // namespace eng
