#pragma once

#include <string>

// Names of the makeup tools that the touch handling treats alike.
namespace MakeupTools {

// Boxes and bottles are tapped, never dragged; a tap makes their applicator hop.
bool isBoxOrBottle(const std::string& name);
// The comb and the two jewellery boxes open the side panel's lists.
bool isListOpener(const std::string& name);
// Tools that are neither tapped boxes nor list openers: they can be lifted (unless locked).
bool isLiftable(const std::string& name);
// Released tools whose shadow stays as it is.
bool keepsShadow(const std::string& name);
// The number closing a tool's name after `prefix`: one character when the name is one longer than the
// prefix, else the last two; 0 when they are not digits.
int numberOf(const std::string& name, const std::string& prefix);
// The integer written after the first `count` characters (digits up to the first non-digit; 0 if none).
int numberAfterFirst(const std::string& name, std::size_t count);

} // namespace MakeupTools
