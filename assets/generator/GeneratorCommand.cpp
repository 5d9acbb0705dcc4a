/*
 * Turns the command line into pack options, has the pack built and reports the outcome as text and
 * an exit status. Argument problems come back from the parser as a string and end the run with the
 * usage text before anything is built. A ManifestError thrown during the build becomes a one-line
 * message with its own status.
 */
#include "assets/generator/GeneratorCommand.h"

#include "assets/generator/Manifest.h"
#include "assets/generator/PackBuilder.h"

namespace assetgen {
namespace {

const char* const kUsage = "usage: velvira_asset_gen --out DIR [--font FILE] [--manifests FILE...] "
                           "[--copy FILE...]\n";

// Fills options from args; returns the problem, or empty.
std::string parse(const std::vector<std::string>& args, PackOptions& options) {
    // The list that bare arguments currently go to. While it is null, at the start and after --out
    // or --font, a bare argument is an error.
    std::vector<std::filesystem::path>* list = nullptr;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--out" || arg == "--font") {
            // Tested before args[++i] below, which would otherwise read past the end.
            if (i + 1 == args.size())
                return arg + " needs a value";
            if (arg == "--out")
                options.outDir = args[++i];
            else
                options.fontFile = args[++i];
            list = nullptr;
        } else if (arg == "--manifests") {
            list = &options.manifests;
        } else if (arg == "--copy") {
            list = &options.copies;
        } else if (list && !arg.starts_with("--")) {
            list->push_back(arg);
        } else {
            return "unexpected argument \"" + arg + "\"";
        }
    }
    return options.outDir.empty() ? "--out is required" : "";
}

} // namespace

int runGenerator(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    PackOptions options;
    std::string problem = parse(args, options);
    if (!problem.empty()) {
        err << "velvira_asset_gen: " << problem << "\n" << kUsage;
        return kExitUsage;
    }
    try {
        PackSummary summary = buildPack(options);
        out << "velvira_asset_gen: " << summary.pictures << " pictures, " << summary.sounds << " sounds, "
            << summary.copies << " files copied into " << options.outDir.string()
            << (options.fontFile.empty() ? " (no font: labels left out)" : "") << "\n";
        return kExitOk;
    } catch (const ManifestError& e) {
        err << "velvira_asset_gen: " << e.what() << "\n";
        return kExitBadManifest;
    }
}

} // namespace assetgen
