#pragma once

#include <string_view>

#include "host/Heap.h"

// What a program can do with a plug-in's classes, in Host::current(). Classes and members are found
// by name in the registered records, and one that is not there is a std::logic_error. A host
// exception that the plug-in raises is thrown as a HostException when its call has returned.
namespace standin {

// New ClassName
Reference construct(std::string_view className);

// ClassName.method, and ClassName.method(argument)
Reference callShared(std::string_view className, std::string_view method);
Reference callShared(std::string_view className, std::string_view method,
                     const Reference& argument);

// instance.method
Reference callMethod(const Reference& instance, std::string_view method);

// instance.property
Reference getProperty(const Reference& instance, std::string_view property);

// For the host itself: runs the "Constructor" method, and leaves what it raises pending.
void runConstructorMethod(const Reference& instance);

}  // namespace standin
