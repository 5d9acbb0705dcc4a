#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace assetgen {

constexpr int kExitOk = 0;
constexpr int kExitBadManifest = 1;
constexpr int kExitUsage = 2;

// The generator's command line (without the program name):
//   --out DIR [--font FILE] [--manifests FILE...] [--copy FILE...]
// Reports what it made on `out` and any problem on `err`; returns the exit status.
int runGenerator(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace assetgen
