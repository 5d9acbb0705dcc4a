// This test program's operator new and delete: plain malloc and free, with a quarantine that can be
// switched on.
#include "allocation/QuarantineAllocator.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kHeldBlocks = 1 << 16;
std::array<void*, kHeldBlocks> held{};
std::size_t nextHeld = 0;
bool quarantining = false;
// The engine frees on its picture writer's thread too.
std::atomic_flag heldLock = ATOMIC_FLAG_INIT;

struct HeldLock {
    HeldLock() {
        while (heldLock.test_and_set(std::memory_order_acquire)) {
        }
    }
    ~HeldLock() { heldLock.clear(std::memory_order_release); }
};

void freeHeld() {
    for (void*& block : held) {
        std::free(block);
        block = nullptr;
    }
    nextHeld = 0;
}

} // namespace

namespace velvira_test {

void setQuarantine(bool on) {
    HeldLock lock;
    if (!on)
        freeHeld();
    quarantining = on;
}

} // namespace velvira_test

void* operator new(std::size_t size) {
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    if (!block)
        return;
    HeldLock lock;
    if (!quarantining) {
        std::free(block);
        return;
    }
    std::free(held[nextHeld]); // the oldest held block
    held[nextHeld] = block;
    nextHeld = (nextHeld + 1) % kHeldBlocks;
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}
