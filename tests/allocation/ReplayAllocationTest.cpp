// The same script and seed give the same dumps, byte for byte, whether the allocator hands freed
// memory straight back or holds it back as a sanitizer's quarantine does.
#include "allocation/QuarantineAllocator.h"
#include "support/ScriptRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files the script's `dump` lines name, in order.
std::vector<std::string> dumpNames(const std::string& script) {
    std::vector<std::string> names;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("dump ", 0) == 0)
            names.push_back(line.substr(5));
    return names;
}

// The dumps' bytes, with the run's own folder (it names the photos) written as "RUN".
std::vector<std::string> playDemo(bool quarantine) {
    const std::string script = readFile(VELVIRA_ASSET_SOURCE_DIR "/demo.script");
    velvira_test::setQuarantine(quarantine);
    velvira_test::ScriptRun run = velvira_test::runScript(script);
    velvira_test::setQuarantine(false);
    EXPECT_EQ(run.exitStatus, 0) << run.error;
    std::vector<std::string> dumps;
    const std::string folder = run.folder->path().string();
    for (const std::string& name : dumpNames(script)) {
        std::string bytes = readFile(run.file(name));
        for (std::size_t at = bytes.find(folder); at != std::string::npos; at = bytes.find(folder, at))
            bytes.replace(at, folder.size(), "RUN");
        dumps.push_back(std::move(bytes));
    }
    return dumps;
}

TEST(ReplayAllocation, TheDemoGivesTheSameDumpsWithAndWithoutAQuarantine) {
    std::vector<std::string> reusing = playDemo(false);
    std::vector<std::string> quarantined = playDemo(true);
    ASSERT_FALSE(reusing.empty());
    ASSERT_EQ(reusing.size(), quarantined.size());
    for (std::size_t i = 0; i < reusing.size(); ++i)
        EXPECT_TRUE(reusing[i] == quarantined[i]) << "dump " << i << " differs";
}

} // namespace
