// Pictures in and out at the game's sizes: every picture of the placeholder pack decoded (what the
// first visits to the rooms spend most of their time on), and a 1080 × 1920 photo and screenshot,
// timed for what the main thread pays and for the encoding itself.
#include "FastPngWriter.h"
#include "engine/assets/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/image/PngCodec.h"
#include "engine/layout/LayoutLoader.h"

#if __has_include("engine/image/PictureFileWriter.h")
#include "engine/image/PictureFileWriter.h"
#define VELVIRA_BENCH_WRITER_THREAD 1
#endif

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

std::vector<std::uint8_t> bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::vector<std::vector<std::uint8_t>>& packFiles() {
    static const std::vector<std::vector<std::uint8_t>> files = [] {
        std::vector<fs::path> paths;
        for (const fs::directory_entry& entry : fs::directory_iterator(VELVIRA_ASSET_PACK_DIR))
            if (entry.path().extension() == ".png")
                paths.push_back(entry.path());
        std::sort(paths.begin(), paths.end());
        std::vector<std::vector<std::uint8_t>> out;
        for (const fs::path& path : paths)
            out.push_back(bytesOf(path));
        return out;
    }();
    return files;
}

// A frame-sized picture from the title background, stretched as the game shows it.
const std::vector<std::uint8_t>& framePicture() {
    static const std::vector<std::uint8_t> frame = [] {
        const engine::DecodedPicture bg =
            engine::decodePng(bytesOf(fs::path(VELVIRA_ASSET_PACK_DIR) / "bg_start.png"));
        std::vector<std::uint8_t> out(static_cast<std::size_t>(kWidth) * kHeight * 4);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const int sx = x * bg.width / kWidth;
                const int sy = y * bg.height / kHeight;
                std::copy_n(&bg.rgba[(static_cast<std::size_t>(sy) * bg.width + sx) * 4], 4,
                            &out[(static_cast<std::size_t>(y) * kWidth + x) * 4]);
            }
        return out;
    }();
    return frame;
}

std::string outputFile(const char* name) {
    return (fs::temp_directory_path() / name).string();
}

void BM_DecodeThePack(benchmark::State& state) {
    const auto& files = packFiles();
    std::uint64_t pixels = 0;
    for (auto _ : state)
        for (const std::vector<std::uint8_t>& file : files) {
            engine::DecodedPicture picture = engine::decodePng(file);
            pixels += picture.rgba.size() / 4;
            benchmark::DoNotOptimize(picture.rgba.data());
        }
    state.counters["pictures"] = static_cast<double>(files.size());
    state.counters["Mpixels"] = static_cast<double>(pixels) / 1e6 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DecodeThePack)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A room's layouts loaded with none of their pictures cached yet: what its first visit spends on
// the pictures its layouts name. With `prefetched`, their pictures were decoded ahead (as the move
// into the room does) and the main thread only takes them over.
void loadRoomsLayouts(benchmark::State& state, std::vector<std::string> layouts, bool prefetched) {
    engine::FileUtils::getInstance().setAssetRoot(VELVIRA_ASSET_PACK_DIR);
    for (auto _ : state) {
        state.PauseTiming();
        engine::Director::getInstance().reset();
        if (prefetched) {
            engine::LayoutLoader::getInstance().prefetchPictures(layouts);
            engine::Director::getInstance().getTextureCache().waitForPrefetched();
        }
        state.ResumeTiming();
        for (const std::string& layout : layouts)
            if (!engine::LayoutLoader::getInstance().createNode(layout))
                state.SkipWithError("a layout did not load");
    }
    state.counters["pictures"] =
        static_cast<double>(engine::Director::getInstance().getTextureCache().size());
    engine::Director::getInstance().reset();
}

// BM_FirstLoadOfARoomsLayouts/ROOM and BM_LoadOfARoomsPrefetchedLayouts/ROOM.
const bool roomLayoutBenchmarks = [] {
    const std::pair<const char*, std::vector<std::string>> rooms[] = {
        {"title", {"BG_start.json", "start.json", "biaoti.json"}},
        {"skincare", {"BG_mask.json", "mask.json", "mask_UI.json"}},
        {"makeup", {"makeup.json", "makeup_UI1.json", "makeup_UI2.json"}},
        {"dressup",
         {"BG_dressup.json", "dressup.json", "dressup_UI1.json", "dressup_UI2.json", "player.json"}},
        {"magicwand", {"BG_mofabang.json", "mofabang.json", "mofabang_UI1.json"}},
    };
    for (const bool prefetched : {false, true})
        for (const auto& [room, layouts] : rooms)
            benchmark::RegisterBenchmark((std::string(prefetched ? "BM_LoadOfARoomsPrefetchedLayouts/"
                                                                 : "BM_FirstLoadOfARoomsLayouts/") +
                                          room)
                                             .c_str(),
                                         loadRoomsLayouts, layouts, prefetched)
                ->Unit(benchmark::kMillisecond);
    return true;
}();

// The photo's encoding and writing (on the main thread before the writer thread, on it now).
void BM_PhotoEncodeAndWrite(benchmark::State& state) {
    const std::vector<std::uint8_t>& frame = framePicture();
    const std::string path = outputFile("velvira-bench-photo.png");
    for (auto _ : state)
        if (!engine::encodePngFile(path, kWidth, kHeight, frame.data()).empty())
            state.SkipWithError("cannot write the photo");
    state.counters["bytes"] = static_cast<double>(fs::file_size(path));
}
BENCHMARK(BM_PhotoEncodeAndWrite)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// What saving a photo costs the main thread after the picture is read back.
void BM_PhotoMainThread(benchmark::State& state) {
    const std::vector<std::uint8_t>& frame = framePicture();
    const std::string path = outputFile("velvira-bench-photo-main.png");
    for (auto _ : state) {
#ifdef VELVIRA_BENCH_WRITER_THREAD
        std::string why;
        if (!engine::PictureFileWriter::shared().write(path, kWidth, kHeight, {frame.begin(), frame.end()},
                                                       engine::kPhotoLevel, engine::kPhotoFilter, why))
            state.SkipWithError("cannot write the photo");
        state.PauseTiming();
        engine::PictureFileWriter::shared().finish();
        state.ResumeTiming();
#else
        if (!engine::encodePngFile(path, kWidth, kHeight, frame.data()).empty())
            state.SkipWithError("cannot write the photo");
#endif
    }
}
BENCHMARK(BM_PhotoMainThread)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// What a script's screenshot costs the main thread after the frame is read back (the read-back
// buffer is handed over).
void BM_ScreenshotMainThread(benchmark::State& state) {
    const std::vector<std::uint8_t>& frame = framePicture();
    const std::string path = outputFile("velvira-bench-shot.png");
#ifndef VELVIRA_BENCH_WRITER_THREAD
    FastPngWriter writer;
#endif
    for (auto _ : state) {
#ifdef VELVIRA_BENCH_WRITER_THREAD
        state.PauseTiming();
        std::vector<std::uint8_t> readBack(frame.begin(), frame.end());
        state.ResumeTiming();
        std::string why;
        if (!engine::PictureFileWriter::shared().write(path, kWidth, kHeight, std::move(readBack),
                                                       FastPngWriter::kLevel, FastPngWriter::kFilter, why))
            state.SkipWithError("cannot write the screenshot");
        state.PauseTiming();
        engine::PictureFileWriter::shared().finish();
        state.ResumeTiming();
#else
        if (!writer.write(path, kWidth, kHeight, frame.data()).empty())
            state.SkipWithError("cannot write the screenshot");
#endif
    }
}
BENCHMARK(BM_ScreenshotMainThread)->Unit(benchmark::kMillisecond)->MinTime(2.0);

#ifdef VELVIRA_BENCH_WRITER_THREAD
// Deflate levels and row filters for the photo: time and size, to choose the photo's settings.
void BM_PhotoSettings(benchmark::State& state) {
    const std::vector<std::uint8_t>& frame = framePicture();
    const auto filter = static_cast<engine::PngRowFilter>(state.range(1));
    engine::PngEncoder encoder(static_cast<int>(state.range(0)), filter);
    for (auto _ : state)
        if (!encoder.encode(kWidth, kHeight, frame.data()).empty())
            state.SkipWithError("cannot encode");
    state.counters["bytes"] = static_cast<double>(encoder.file().size());
}
BENCHMARK(BM_PhotoSettings)
    ->ArgNames({"level", "up"})
    ->ArgsProduct({{1, 6, 9}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);
#endif

} // namespace

BENCHMARK_MAIN();
