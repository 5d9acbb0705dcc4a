/*
 * Keeps one program-wide host pointer, not owned here, and answers with a do-nothing host while it
 * is null.
 */
#include "toolkit/RoomHost.h"

namespace {

RoomHost*& installed() {
    static RoomHost* host = nullptr;
    return host;
}

} // namespace

RoomHost& RoomHost::get() {
    static RoomHost none;
    RoomHost* host = installed();
    return host ? *host : none;
}

void RoomHost::install(RoomHost* host) {
    installed() = host;
}
