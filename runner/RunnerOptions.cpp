/*
 * Turns the command line into RunnerOptions and holds the limits, defaults and usage text that go
 * with it. parseOptions reads the arguments once from left to right, stops at the first problem
 * and returns its message in ParsedOptions; checks that depend on several options wait until the
 * loop has ended. The window checks are separate functions so that a script's head can be held to
 * the same rules as --window. Nothing here opens a file or tests that a path exists.
 */
#include "RunnerOptions.h"

#include "NumberText.h"

// Splits at the first 'x', and parseNumber must use up each half: "768x1024" gives 768 and 1024,
// while "10x20x30" fails because "20x30" is not a number. On failure `width` and `height` may
// already have been written, as with "800x0", so callers must not use them then.
bool parseWindowSize(const std::string& text, int& width, int& height) {
    std::size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    return parseNumber(text.substr(0, x), width) && parseNumber(text.substr(x + 1), height) && width > 0 &&
           height > 0;
}

std::string windowSizeProblem(int width, int height) {
    // Both limits are needed: 8192x8192 passes the test of the sides, but its 67108864 pixels are
    // twice the 33554432 allowed. The product is taken as long long, so it cannot overflow
    // whatever the sides are.
    const bool sidesFit = width >= kSmallestWindowSide && height >= kSmallestWindowSide &&
                          width <= kLargestWindowSide && height <= kLargestWindowSide;
    if (sidesFit && static_cast<long long>(width) * height <= kMostWindowPixels)
        return {};
    return "a window of " + std::to_string(width) + "x" + std::to_string(height) +
           " cannot be drawn: the game draws " + std::to_string(kSmallestWindowSide) + " to " +
           std::to_string(kLargestWindowSide) + " pixels a side and at most " +
           std::to_string(kMostWindowPixels) + " pixels (8192x4096)";
}

std::string defaultAssetFolder() {
    return VELVIRA_DEFAULT_ASSETS;
}

int rewardCountOf(const RunnerOptions& options) {
    // An explicit 0 is a set value and is kept; the default applies only when no count was given,
    // 0 headless and 3 in a window.
    return options.rewardCount.value_or(options.headless ? 0 : kWindowRewardVideos);
}

// The defaults and limits in this text are written out by hand, so a change to RunnerOptions or to
// the window constants has to be made here as well.
std::string usageText() {
    return "usage: velvira [options]\n"
           "  --assets DIR          asset folder, or a zip archive holding the pack at its top (default: "
           "the\n"
           "                        placeholder pack built with the project)\n"
           "  --window WxH          window size in pixels (default 768x1024; 16 to 8192 a side, at most\n"
           "                        8192x4096 pixels in all)\n"
           "  --headless            no window and no audio device; time advances only as the script says\n"
           "  --renderer gles|sdl   what draws: OpenGL ES 2 (default; headless through EGL without a "
           "display)\n"
           "                        or SDL's own renderer\n"
           "  --script FILE         play a script; in window mode the game goes on interactively afterwards\n"
           "  --seed N              seed of the shared random generator (default: from the clock)\n"
           "  --photo-dir DIR       where photos are written (default ./photos)\n"
           "  --reward-count N      report N cached reward videos at start-up (default: 3 in a window, "
           "where\n"
           "                        a short stand-in plays when the game shows one; 0, none, headless)\n"
           "  --output-dir DIR      the folder a script's dumps and screenshots are written in (default: "
           "the\n"
           "                        working folder); a script names files inside it only\n"
           "  --record FILE         write the whole event record as JSON lines (a dump holds only the "
           "events\n"
           "                        since the dump before)\n"
           "  --save-session FILE   write the session as a script while it is played (seed, window, reward\n"
           "                        count, every touch, back key and host call-back, the frames between);\n"
           "                        --headless --script FILE replays it exactly\n"
           "  --dump-at-exit FILE   write a scene dump (scene, state, events since the last dump) when the "
           "run\n"
           "                        ends\n"
           "  --monkey N            after the script, N events of random play seeded by --seed (see\n"
           "                        scripts/monkey.sh); with --save-session the play is replayable\n"
           "  --log FILE            write the game's debug log to FILE (the console shows only warnings,\n"
           "                        errors and the runner's own messages)\n"
           "  --verbose             show the game's debug log on the console as well\n"
           "  --help                show this text\n"
           "A headless run needs a script or the monkey.\n";
}

ParsedOptions parseOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    RunnerOptions& o = parsed.options;
    // Set before the loop, so a run without --assets uses the built pack and a given folder
    // overwrites it.
    o.assets = defaultAssetFolder();
    // Stores the message and returns a copy of everything parsed so far, so each check below can
    // leave the function in one statement.
    auto fail = [&](const std::string& message) {
        parsed.error = message;
        return parsed;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--help") {
            // Parsing goes on after --help, so a bad option later on the line is still reported.
            parsed.help = true;
            continue;
        }
        if (name == "--headless") {
            o.headless = true;
            continue;
        }
        if (name == "--verbose") {
            o.verbose = true;
            continue;
        }
        // Values are taken together with their option below, so an argument seen here without "--"
        // belongs to no option.
        if (name.rfind("--", 0) != 0)
            return fail("unexpected argument \"" + name + "\"");
        if (i + 1 >= arguments.size())
            return fail(name + " needs a value");
        // The next argument is the value whatever it looks like, and the increment keeps the loop
        // from reading it as an option.
        const std::string& value = arguments[++i];
        if (name == "--assets") {
            o.assets = value;
        } else if (name == "--window") {
            if (!parseWindowSize(value, o.width, o.height))
                return fail("--window wants WxH in pixels, for example 768x1024, not \"" + value + "\"");
            if (std::string problem = windowSizeProblem(o.width, o.height); !problem.empty())
                return fail("--window " + value + ": " + problem);
        } else if (name == "--renderer") {
            if (value == "gles")
                o.renderer = RendererChoice::Gles;
            else if (value == "sdl")
                o.renderer = RendererChoice::Sdl;
            else
                return fail("--renderer wants gles or sdl, not \"" + value + "\"");
        } else if (name == "--script") {
            o.script = value;
        } else if (name == "--seed") {
            std::uint32_t seed = 0;
            // The range comes from the type: parsing into 32 unsigned bits refuses "-1" and
            // 4294967296 without a test of its own. The local variable keeps the option unset
            // until the number is good.
            if (!parseNumber(value, seed))
                return fail("--seed wants a whole number from 0 to 4294967295, not \"" + value + "\"");
            o.seed = seed;
        } else if (name == "--photo-dir") {
            o.photoDir = value;
        } else if (name == "--reward-count") {
            int count = 0;
            // The type is signed, so "-1" parses as a number and is refused by the second test.
            if (!parseNumber(value, count) || count < 0)
                return fail("--reward-count wants a whole number of 0 or more, not \"" + value + "\"");
            o.rewardCount = count;
        } else if (name == "--output-dir") {
            o.outputDir = value;
        } else if (name == "--record") {
            o.record = value;
        } else if (name == "--save-session") {
            o.saveSession = value;
        } else if (name == "--log") {
            o.logFile = value;
        } else if (name == "--dump-at-exit") {
            o.dumpAtExit = value;
        } else if (name == "--monkey") {
            // At least 1 is required because 0 in `monkeyEvents` stands for no monkey at all.
            if (!parseNumber(value, o.monkeyEvents) || o.monkeyEvents < 1)
                return fail("--monkey wants a whole number of events, 1 or more, not \"" + value + "\"");
        } else {
            return fail("unknown option " + name);
        }
        // Tested after the chain, so it catches an empty path such as --script ""; numbers, window
        // sizes and renderer names have refused an empty value already with their own messages.
        if (value.empty())
            return fail(name + " needs a value");
    }
    // Has to wait for the end of the loop, because --script or --monkey may follow --headless.
    // With --help no run starts, so the rule is waived.
    if (o.headless && o.script.empty() && o.monkeyEvents == 0 && !parsed.help)
        return fail("--headless needs --script or --monkey: without one no time passes");
    return parsed;
}
