#pragma once

namespace velvira_test {

// Opens one off-screen SDL view, which keeps every library it loaded (the GL driver among them) in memory
// for the rest of the process, so that the leak checker can still name the driver's own allocations at
// exit. Once per process.
void keepGraphicsDriversLoaded();

} // namespace velvira_test
