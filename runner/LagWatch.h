#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Tells sustained lag of a window from the odd late frame. Frames that fall behind real time, with no
// more than a second of frames on time between them, make one spell; a spell that lost half a second or
// more in all is reported once it is over, with where it began and how long it lasted, and so is one still
// going when the run ends. A single late frame now and then (a busy desktop) is not.
class LagWatch {
  public:
    static constexpr std::uint64_t kQuietFrames = 60;  // on time this long ends a spell
    static constexpr std::uint64_t kReportedLoss = 30; // frames lost by a spell worth reporting

    // One frame, numbered from the start of the run, that fell `behind` whole frames behind real time
    // (0: on time). Gives the report of a spell that this frame ends.
    std::optional<std::string> frame(std::uint64_t number, std::uint64_t behind);
    // The run ends: the report of a spell still going, worth reporting as one that is over would be.
    std::optional<std::string> end();

  private:
    // The spell is over (or the run is): its report, if it lost enough.
    std::optional<std::string> close(const char* ending);

    bool _inSpell = false;
    std::uint64_t _first = 0; // the spell's first and last late frames
    std::uint64_t _last = 0;
    std::uint64_t _lost = 0;
};
