#pragma once

namespace velvira_test {

// While on, memory given back to operator delete is held back for a long while before it is really
// freed, the way a sanitizer's quarantine holds it: a new object never lands where one was just freed.
// Off, every block is freed at once and the allocator's own reuse applies.
void setQuarantine(bool on);

} // namespace velvira_test
