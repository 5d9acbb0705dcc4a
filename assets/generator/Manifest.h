#pragma once

#include "assets/generator/Drawing.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen {

// A manifest or pack problem; the message names the file and what is wrong.
class ManifestError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct PictureSpec {
    std::string name;   // as the game asks for it
    std::string output; // the file written into the pack
    int width = 0;
    int height = 0;
    std::vector<Drawable> drawables; // in drawing order; the label comes last
};

struct SoundSpec {
    std::string name;
    std::string output;
    double frequency = 0;
    double endFrequency = 0; // the tone glides to it
    double duration = 0;
    double volume = 0;
    std::vector<double> notes; // instead of a glide: these pitches in turn, equal shares of the duration
};

struct Manifest {
    std::filesystem::path file;
    std::vector<PictureSpec> pictures;
    std::vector<SoundSpec> sounds;
};

// Reads and checks one manifest file; throws ManifestError.
Manifest loadManifest(const std::filesystem::path& file);

// The pack's file for a name the game uses: pictures are stored as ".png", sounds as ".wav", under
// the same stem; the engine's asset look-up finds them by that stem.
std::string packFileName(const std::string& name, const std::string& extension);

} // namespace assetgen
