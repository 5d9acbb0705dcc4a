#pragma once

#include <initializer_list>
#include <string>

// Tools are told apart by parts of their node names ("blush_box7", "_eye_box3").
namespace NameMatch {

inline bool contains(const std::string& name, const char* part) {
    return name.find(part) != std::string::npos;
}

inline bool containsAny(const std::string& name, std::initializer_list<const char*> parts) {
    for (const char* part : parts)
        if (contains(name, part))
            return true;
    return false;
}

} // namespace NameMatch
