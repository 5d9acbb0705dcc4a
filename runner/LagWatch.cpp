/*
 * Gathers late frames into spells: frame() opens or extends one, and close(), reached from frame()
 * or end(), turns it into a report or drops it when too little was lost.
 */
#include "LagWatch.h"

std::optional<std::string> LagWatch::frame(std::uint64_t number, std::uint64_t behind) {
    if (behind > 0) {
        if (!_inSpell) {
            _inSpell = true;
            _first = number;
            _lost = 0;
        }
        _last = number;
        _lost += behind;
        return std::nullopt;
    }
    // With the last late frame at 100, frame 159 still belongs to the spell and frame 160 ends it.
    if (!_inSpell || number - _last < kQuietFrames)
        return std::nullopt;
    return close("");
}

std::optional<std::string> LagWatch::end() {
    if (!_inSpell)
        return std::nullopt;
    return close(", still lagging when the run ended");
}

std::optional<std::string> LagWatch::close(const char* ending) {
    _inSpell = false;
    if (_lost < kReportedLoss)
        return std::nullopt;
    return "the window fell " + std::to_string(_lost) + " frames behind real time over frames " +
           std::to_string(_first) + " to " + std::to_string(_last) + " (" +
           std::to_string(_last - _first + 1) + " frames, from " + std::to_string(_first / 60) +
           " s into the run" + ending + "); the game went on one whole frame at a time";
}
