#pragma once

#include "Manifest.h"

#include <filesystem>
#include <string>
#include <vector>

namespace halvard::assets {

// Builds the ffmpeg command lines for sounds and videos: distinct short tones, loopable music,
// silence, and clips that move slowly over a drawn still with a caption.
class MediaMaker {
public:
    MediaMaker(std::filesystem::path root, std::filesystem::path work, std::filesystem::path font)
        : root_(std::move(root)), work_(std::move(work)), font_(std::move(font)) {}

    // The program and arguments that write the entry's file; a video moves over the still picture.
    std::vector<std::string> command(const ManifestEntry& entry,
                                     const std::filesystem::path& still = {}) const;

private:
    std::filesystem::path root_;
    std::filesystem::path work_;
    std::filesystem::path font_;
};

// Runs a program with its arguments, output discarded; returns whether it exited with 0.
bool runProgram(const std::vector<std::string>& argv);

} // namespace halvard::assets
