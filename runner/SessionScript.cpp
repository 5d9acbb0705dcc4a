/*
 * Writes a session as script lines at explicit file offsets. Inputs, notes and the head go through
 * writeLine(), which finishes a line for good, while frameStepped() keeps rewriting one wait line
 * just past `_committedEnd`. Without an open file every call does nothing.
 */
#include "SessionScript.h"

#include "NumberText.h"

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

using namespace engine;

namespace {

const char* touchCommand(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began:
        return "down";
    case TouchPhase::Moved:
        return "move";
    case TouchPhase::Ended:
        return "up";
    case TouchPhase::Cancelled:
        return "cancel";
    }
    return "cancel";
}

} // namespace

SessionScript::SessionScript(const std::string& file, const SessionHead& head) : _file(file) {
    _fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // Lines are placed by offset, so a pipe or terminal that cannot seek is refused here.
    if (_fd >= 0 && ::lseek(_fd, 0, SEEK_CUR) < 0) {
        ::close(_fd);
        _fd = -1;
    }
    if (_fd < 0)
        return;
    writeLine("# A play session, saved as it was played. Replay it: velvira --headless --script FILE");
    writeLine("seed " + std::to_string(head.seed));
    writeLine("window " + std::to_string(head.width) + "x" + std::to_string(head.height));
    writeLine("reward-count " + std::to_string(head.rewardCount));
}

SessionScript::~SessionScript() {
    if (_fd >= 0)
        ::close(_fd);
}

void SessionScript::touched(TouchPhase phase, const Vec2& world) {
    writeLine(std::string(touchCommand(phase)) + " " + shortestText(world.x) + " " + shortestText(world.y));
}

void SessionScript::backKey(bool pressed) {
    writeLine(pressed ? "key back down" : "key back up");
}

void SessionScript::hostReward(bool cached, int count) {
    writeLine("host reward " + std::string(cached ? "1 " : "0 ") + std::to_string(count));
}

void SessionScript::hostBanner() {
    writeLine("host banner");
}

// Leaves `_committedEnd` where it is, so the next frame writes over the same line: "wait 9 frames"
// takes 14 bytes with its line break, "wait 10 frames" 15.
void SessionScript::frameStepped() {
    if (_fd < 0)
        return;
    ++_framesWaiting;
    std::string line = "wait " + std::to_string(_framesWaiting) + " frames\n";
    writeAt(_committedEnd, line); // the count only grows: the longer line covers the shorter one
    _waitLineLength = line.size();
}

void SessionScript::note(const std::string& text) {
    writeLine("# " + text);
}

void SessionScript::writeLine(const std::string& line) {
    if (_fd < 0)
        return;
    // Keeps the wait line by moving past it: with the end at 100 and a wait line of 14 bytes, the
    // new line starts at 114. When no frame has passed the length is 0, and two inputs of one
    // frame stand directly under each other.
    _committedEnd += static_cast<long long>(_waitLineLength);
    _framesWaiting = 0;
    _waitLineLength = 0;
    writeAt(_committedEnd, line + "\n");
    _committedEnd += static_cast<long long>(line.size() + 1);
}

// Loops because pwrite may take only part of the text. A failure is reported once per session,
// though later lines are still tried.
void SessionScript::writeAt(long long offset, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::pwrite(_fd, text.data() + done, text.size() - done, static_cast<off_t>(offset + done));
        if (n <= 0) {
            if (!_failed)
                std::fprintf(stderr, "velvira: cannot write the session script \"%s\"\n", _file.c_str());
            _failed = true;
            return;
        }
        done += static_cast<std::size_t>(n);
    }
}
