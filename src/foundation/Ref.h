#pragma once
#include <memory>
#include <vector>

// Records are reference objects, shared between their holders as they are in a loaded graph;
// lists hold references for records and values for everything else.
template <class T>
using Ref = std::shared_ptr<T>;

template <class T>
using List = std::vector<T>;
