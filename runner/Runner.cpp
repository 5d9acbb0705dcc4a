/*
 * Carries a run from command line to exit status. velviraMain parses the options, opens the log,
 * calls runVelvira and prints what its result holds. runVelvira checks the assets and the script
 * before it builds the session and launches the game, then plays the script, the monkey and, in a
 * window, interactive frames through one FrameDriver. Each failure is noted in the RunResult
 * rather than printed at once. The order of the locals matters, because they are destroyed in
 * reverse and several hold pointers to earlier ones.
 */
#include "Runner.h"

#include "ConsoleLog.h"
#include "DesktopHost.h"
#include "EventRecord.h"
#include "FrameDriver.h"
#include "GameInput.h"
#include "HostOverlay.h"
#include "Monkey.h"
#include "RunSession.h"
#include "SceneDump.h"
#include "SessionScript.h"
#include "StopSignals.h"
#include "WindowFrames.h"
#include "app/HostCallbacks.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/PrintableText.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/platform/GLView.h"
#include "engine/sdl/SdlWindowed.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives no script when the file cannot be read or parsed; the status and message are then already
// in `result`, so the caller can return it as it stands.
std::optional<Script> loadScript(const std::string& file, RunResult& result) {
    Script script;
    if (!readScriptFile(file, script, result.error)) {
        result.exitStatus = kExitBadScript;
        return std::nullopt;
    }
    return script;
}

std::uint32_t chooseSeed(const RunnerOptions& options) {
    if (options.seed)
        return *options.seed;
    // The cast keeps the low 32 bits of the clock's count, which is the range --seed accepts, so
    // the printed number can be given back unchanged.
    auto seed = static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::fprintf(stderr, "velvira: seed %u (give --seed %u to play this run again)\n", seed, seed);
    return seed;
}

bool writeExitDump(const std::string& path, EventRecord& record, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // A failed open leaves the stream in a failed state and the output does nothing, so the one
    // test below covers that case too. The events are taken from the record even then.
    out << jsonText(dumpScene(record), 2) << '\n';
    if (!out)
        error = "cannot write the dump \"" + printableText(path) + "\"";
    return static_cast<bool>(out);
}

// Replaces whatever status and error the run had so far. SIGINT is signal 2, so it gives 128 + 2 =
// 130.
void noteStopSignal(RunResult& result) {
    if (int signal = stopSignal()) {
        result.exitStatus = kExitSignalBase + signal;
        result.error = std::string("stopped by ") + (signal == SIGINT ? "SIGINT" : "SIGTERM");
    }
}

// The high-water mark of the process's memory, in MiB (0 where the system does not say).
long peakMemoryMiB() {
    std::ifstream status("/proc/self/status");
    // The line gives kibibytes after the six characters of "VmHWM:"; atol skips the blanks and
    // stops at the unit, so 204800 kB becomes 200.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6) / 1024;
    return 0;
}

void reportMonkey(const RunnerOptions& options, const RunResult& result) {
    std::string rooms;
    for (int room : result.monkeyRooms)
        rooms.append(" ").append(std::to_string(room)); // `" " + std::to_string` trips GCC 12's -Wrestrict
    std::fprintf(stderr, "velvira: monkey played %ld events; rooms reached:%s; peak memory %ld MiB\n",
                 options.monkeyEvents, rooms.empty() ? " none" : rooms.c_str(), peakMemoryMiB());
}

} // namespace

RunResult runVelvira(const RunnerOptions& commandLine) {
    RunResult result;
    std::error_code ec;
    // The error_code overloads report a missing path as false instead of throwing, so it ends in
    // the message below.
    const bool assetArchive = fs::is_regular_file(commandLine.assets, ec);
    if (!assetArchive && !fs::is_directory(commandLine.assets, ec)) {
        result.exitStatus = kExitUsage;
        result.error = "no asset folder or archive \"" + printableText(commandLine.assets) + "\"";
        return result;
    }
    std::optional<Script> script;
    // The assignment inside the condition runs only when a script was named; an empty optional
    // means loadScript has filled in `result`.
    if (!commandLine.script.empty() && !(script = loadScript(commandLine.script, result)))
        return result;
    // The script's head is merged before the seed is chosen and the session is built, since both
    // read the merged options.
    const RunnerOptions options = script ? withScriptHead(commandLine, script->head) : commandLine;

    const std::uint32_t seed = chooseSeed(options);
    // Seeding comes before launchGame, so random draws made while the game starts follow the seed
    // as well.
    Random::seed(seed);
    if (!assetArchive) {
        FileUtils::getInstance().setAssetRoot(options.assets);
    } else if (std::string error; !FileUtils::getInstance().setAssetArchive(options.assets, "", error)) {
        result.exitStatus = kExitUsage;
        result.error = printableText(error);
        return result;
    }
    // Declared before the overlay, the input and the frame drivers, so it is destroyed after them
    // and the backends outlast their users.
    RunSession session(options);
    if (!session.record().isWriting()) {
        result.exitStatus = kExitFailure;
        result.error = "cannot write the record \"" + options.record + "\"";
        return result;
    }
    launchGame();
    // Headless, time advances only as the script says and pictures are drawn only when it takes one.
    if (options.headless)
        Director::getInstance().setDrawsEveryFrame(false);
    GLView* view = Director::getInstance().getOpenGLView();
    if (!view) {
        result.exitStatus = kExitFailure;
        result.error = options.headless ? "cannot make an off-screen surface" : "cannot open a window";
        return result;
    }
    // A view that is not an SDL window, such as the off-screen one, leaves `window` null.
    auto* windowed = dynamic_cast<SdlWindowed*>(view);
    SDL_Window* window = windowed ? windowed->getWindow() : nullptr;
    std::optional<HostOverlay> overlay;
    if (!options.headless) {
        overlay.emplace(window, view->getFrameSize().width, view->getFrameSize().height, VELVIRA_HOST_FONT);
        session.host().setDialogs(&*overlay);
    }
    const int rewardCount = rewardCountOf(options);
    if (rewardCount > 0)
        HostCallbacks::rewardCacheDone(true, rewardCount);

    GameInput input;
    std::optional<SessionScript> sessionScript;
    if (!options.saveSession.empty()) {
        // The head stores the seed really used and the view's frame size, so a seed taken from the
        // clock is replayable too.
        sessionScript.emplace(options.saveSession,
                              SessionHead{seed, static_cast<int>(view->getFrameSize().width),
                                          static_cast<int>(view->getFrameSize().height), rewardCount});
        if (!sessionScript->isWriting()) {
            result.exitStatus = kExitFailure;
            result.error = "cannot write the session script \"" + printableText(options.saveSession) + "\"";
            return result;
        }
        input.setSessionScript(&*sessionScript);
    }
    HeadlessFrames headlessFrames(input);
    std::optional<WindowFrames> windowFrames;
    if (!options.headless) {
        session.host().makeCallbacks(rewardCount);
        windowFrames.emplace(view->getFrameSize(), window, session.host(), input, options.beforeWindowFrame);
        windowFrames->setOverlay(&*overlay);
    }
    // From here the script and the monkey run the same way in both modes; the headless driver is
    // built in either case but used only without a window.
    FrameDriver& frames = windowFrames ? static_cast<FrameDriver&>(*windowFrames) : headlessFrames;

    ScriptPlayer player(frames, input, session.record(), options.outputDir);
    // With no script the outcome counts as Done, so the run goes straight on to the monkey or the
    // interactive window.
    ScriptPlayer::Outcome outcome = script ? player.play(*script) : ScriptPlayer::Outcome::Done;
    if (outcome == ScriptPlayer::Outcome::BadLine) {
        result.exitStatus = kExitBadScript;
        result.error = player.error();
    } else if (outcome == ScriptPlayer::Outcome::Done) {
        MonkeyPlayer monkey(frames, input, seed);
        // With no events asked for, play is not called and the run goes on. A false from play
        // skips the interactive part.
        const bool going = options.monkeyEvents == 0 || monkey.play(options.monkeyEvents);
        result.monkeyRooms = monkey.roomsReached();
        if (going && windowFrames)
            windowFrames->runInteractive();
    }
    if (windowFrames)
        windowFrames->endRun();
    noteStopSignal(result);
    // The overlay and the session script are destroyed before the host and the input that point to
    // them, so both pointers are cleared first.
    session.host().setDialogs(nullptr);
    input.setSessionScript(nullptr);
    std::string dumpError;
    // The dump is written even after a failed run, but its own error is reported only when nothing
    // went wrong earlier.
    if (!options.dumpAtExit.empty() && !writeExitDump(options.dumpAtExit, session.record(), dumpError) &&
        result.exitStatus == kExitOk) {
        result.exitStatus = kExitFailure;
        result.error = dumpError;
    }
    result.dumps = player.dumps();
    return result;
}

int velviraMain(const std::vector<std::string>& arguments) {
    catchStopSignals();
    ParsedOptions parsed = parseOptions(arguments);
    // An error is tested before --help, so a command line with both prints the error and exits
    // with the usage status.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "velvira: %s\n%s", parsed.error.c_str(), usageText().c_str());
        return kExitUsage;
    }
    if (parsed.help) {
        std::fputs(usageText().c_str(), stdout);
        return kExitOk;
    }
    ConsoleLog log(parsed.options.logFile, parsed.options.verbose);
    if (!log.isWriting()) {
        std::fprintf(stderr, "velvira: cannot write the log \"%s\"\n",
                     printableText(parsed.options.logFile).c_str());
        return kExitFailure;
    }
    RunResult result = runVelvira(parsed.options);
    if (parsed.options.monkeyEvents > 0)
        reportMonkey(parsed.options, result);
    if (!result.error.empty())
        std::fprintf(stderr, "velvira: %s\n", result.error.c_str());
    // runVelvira can give this status too, for example for a missing asset folder, so the usage
    // text follows its message here.
    if (result.exitStatus == kExitUsage)
        std::fputs(usageText().c_str(), stderr);
    return result.exitStatus;
}
