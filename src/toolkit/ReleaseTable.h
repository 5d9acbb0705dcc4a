#pragma once

#include "toolkit/ToolTable.h"

#include <string>
#include <vector>

// What a tool does when the finger is lifted, decided by its node name as the pick-up tables decide:
// the first row naming the tool decides, and a row that acts only on a tap does nothing after a drag.
namespace ReleaseTable {

// `Release` is the room's own: what its actions need, with the tool's `name` and whether the release
// was a tap (`tapped`).
template <typename Release> struct Row {
    ToolTable::Tests names;
    // Names the room's own look-up recognises, besides `names`; null: none.
    bool (*recognises)(const std::string& name) = nullptr;
    bool onlyOnTap = false;
    void (*act)(Release& release) = nullptr;
};

template <typename Release> void run(const std::vector<Row<Release>>& rows, Release& release) {
    for (const Row<Release>& row : rows) {
        if (!ToolTable::any(row.names, release.name) && !(row.recognises && row.recognises(release.name)))
            continue;
        if (release.tapped || !row.onlyOnTap)
            row.act(release);
        return;
    }
}

} // namespace ReleaseTable
