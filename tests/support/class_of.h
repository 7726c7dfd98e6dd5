// The dynamic class of an object, read through a reference: typeid applied
// straight to `*handle` or to a call's result would evaluate that call inside
// typeid, which compilers warn of.
#pragma once

#include <typeinfo>

template <typename T>
const std::type_info& classOf(const T& object) {
    return typeid(object);
}
