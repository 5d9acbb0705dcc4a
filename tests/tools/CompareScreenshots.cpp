// Compares the screenshots of two runs, picture by picture: every PNG of the first folder against the one
// of the same name in the second. A pixel differs when a channel is more than `--levels` apart; a picture
// fails when more than `--share` of its pixels differ. Prints one line a picture and exits 1 when one
// fails or is missing.
#include "engine/assets/FileUtils.h"
#include "engine/image/Image.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A picture is read as an asset of its folder: asset names stay inside the asset folder.
bool readPicture(engine::Image& image, const char* folder, const fs::path& name) {
    engine::FileUtils::getInstance().setAssetRoot(folder);
    return image.initWithImageFile(name.string());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: compare-screenshots DIR_A DIR_B [--levels N] [--share FRACTION]\n");
        return 2;
    }
    int levels = 2;
    double share = 0.001;
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--levels")
            levels = std::atoi(argv[i + 1]);
        else if (option == "--share")
            share = std::atof(argv[i + 1]);
    }
    std::vector<fs::path> pictures;
    for (const fs::directory_entry& entry : fs::directory_iterator(argv[1]))
        if (entry.path().extension() == ".png")
            pictures.push_back(entry.path().filename());
    std::sort(pictures.begin(), pictures.end());
    if (pictures.empty()) {
        std::fprintf(stderr, "%s: no screenshots\n", argv[1]);
        return 1;
    }
    bool good = true;
    for (const fs::path& name : pictures) {
        engine::Image a, b;
        if (!readPicture(a, argv[1], name) || !readPicture(b, argv[2], name)) {
            std::printf("%s: cannot read both pictures\n", name.c_str());
            good = false;
            continue;
        }
        if (a.getWidth() != b.getWidth() || a.getHeight() != b.getHeight()) {
            std::printf("%s: sizes differ\n", name.c_str());
            good = false;
            continue;
        }
        const std::uint8_t* pa = a.getData();
        const std::uint8_t* pb = b.getData();
        const std::size_t pixels = static_cast<std::size_t>(a.getWidth()) * a.getHeight();
        std::size_t differing = 0;
        int largest = 0;
        for (std::size_t i = 0; i < pixels; ++i) {
            int worst = 0;
            for (int c = 0; c < 4; ++c)
                worst = std::max(worst, std::abs(int(pa[i * 4 + c]) - int(pb[i * 4 + c])));
            largest = std::max(largest, worst);
            differing += worst > levels ? 1 : 0;
        }
        const double part = static_cast<double>(differing) / static_cast<double>(pixels);
        const bool pass = part <= share;
        good = good && pass;
        std::printf("%-28s %s  %zu pixels more than %d apart (%.4f%%), largest difference %d\n", name.c_str(),
                    pass ? "ok  " : "FAIL", differing, levels, part * 100.0, largest);
    }
    return good ? 0 : 1;
}
