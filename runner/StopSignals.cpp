/*
 * Turns SIGINT and SIGTERM into a remembered number that the frame loop polls.
 */
#include "StopSignals.h"

#include <csignal>
#include <initializer_list>

namespace {

// The handler does nothing but set this, in a type that a signal handler may write.
volatile std::sig_atomic_t caught = 0;

void noteSignal(int signal) {
    caught = signal;
}

} // namespace

void catchStopSignals() {
    struct sigaction action = {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM})
        sigaction(signal, &action, nullptr);
}

int stopSignal() {
    return caught;
}
