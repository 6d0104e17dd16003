// The halvard executable.
//   halvard [--language ja|en] [--renderer sdl|gles2]
//                                   the desktop window (the device's language
//                                   from LC_ALL, LC_MESSAGES or LANG unless given;
//                                   gles2: drawn by our OpenGL ES 2 renderer)
//   halvard --headless --demo       plays the bundled demo script into a temp dir
//   halvard --headless --script FILE [--data DIR] [--assets DIR|PACKAGE] [--shots DIR]
//                                   [--transcript FILE] [--frames FILE] [--language ja|en]
//                                   [--draw-log FILE] [--places FILE] [--renderer sdl|gles2]
//                                   [--kill-after-frames N] [--maps FILE]
// Exit status of scripted play: 0 all expectations held, 1 one failed,
// 2 the script could not be read or has a malformed line (or the package
// given as --assets cannot be opened, or shots drawn with --renderer gles2
// find no OpenGL ES 2 context).

#include "engine/Engine.h"
#include "game/app/GameWiring.h"
#include "runner/AssetChoice.h"
#include "runner/DesktopRun.h"
#include "runner/MappedObjects.h"
#include "runner/Script.h"
#include "runner/ScriptPlayer.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace {

int usage() {
    std::cerr << "usage: halvard [--language ja|en] [--headless (--script FILE | --demo) [--data DIR] "
                 "[--assets DIR|PACKAGE] [--shots DIR] [--transcript FILE] [--frames FILE] [--draw-log FILE] "
                 "[--places FILE] [--renderer sdl|gles2] [--kill-after-frames N] [--maps FILE]]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    runner::PlayerOptions options;
    bool headless = false, demo = false;
    std::string scriptPath;
    std::string language;
    std::string mapsPath;
    for (int i = 0; i < argc; ++i) options.argv.emplace_back(argv[i]);
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--headless")
            headless = true;
        else if (a == "--demo")
            demo = true;
        else if (a == "--script")
            scriptPath = value();
        else if (a == "--data")
            options.dataDir = value();
        else if (a == "--assets")
            options.assetDir = value();
        else if (a == "--shots")
            options.shotsDir = value();
        else if (a == "--transcript")
            options.transcriptPath = value();
        else if (a == "--maps")
            mapsPath = value();
        else if (a == "--frames")
            options.framesPath = value();
        else if (a == "--places")
            options.placesPath = value();
        else if (a == "--draw-log")
            options.drawLogPath = value();
        else if (a == "--language") {
            language = value();
            if (language != "ja" && language != "en") {
                std::cerr << "halvard: --language takes ja or en, not '" << language << "'\n";
                return 2;
            }
        } else if (a == "--renderer") {
            const std::string renderer = value();
            if (renderer != "sdl" && renderer != "gles2") {
                std::cerr << "halvard: --renderer takes sdl or gles2, not '" << renderer << "'\n";
                return 2;
            }
            options.gles2Shots = renderer == "gles2";
        } else if (a == "--kill-after-frames") {
            std::string n = value();
            char* end = nullptr;
            long frames = std::strtol(n.c_str(), &end, 10);
            if (n.empty() || *end != '\0' || frames <= 0 || frames > 100000000) {
                std::cerr << "halvard: --kill-after-frames takes a count of frames from 1, not '" << n
                          << "'\n";
                return 2;
            }
            options.killAfterFrames = frames;
        } else if (a == "--resume-after")
            options.resumeAfterLine = std::atoi(value().c_str());
        else
            return usage();
    }
    // The engine reads files by relative names from the asset root, so every
    // directory given here is made absolute against the working directory.
    for (std::string* path : {&options.dataDir, &options.assetDir, &options.shotsDir, &options.transcriptPath,
                              &options.framesPath, &options.drawLogPath, &options.placesPath})
        if (!path->empty()) *path = std::filesystem::absolute(*path).string();
    if (!mapsPath.empty()) runner::reportMappedObjectsAtExit(std::filesystem::absolute(mapsPath).string());
    if (!options.assetDir.empty() && !runner::useAssets(options.assetDir)) {
        std::cerr << "halvard: cannot open " << options.assetDir << " as a package\n";
        return 2;
    }
    wireGame();
    if (!headless) return runner::runDesktop(options.dataDir, options.assetDir, language, options.gles2Shots);
    if (!language.empty()) options.language = language;
    if (demo) {
        char dir[] = "/tmp/halvard-demo-XXXXXX";
        if (!mkdtemp(dir)) return 2;
        std::filesystem::path out(dir);
        options.dataDir = (out / "data").string();
        options.shotsDir = (out / "shots").string();
        options.transcriptPath = (out / "transcript.txt").string();
        // The script is copied out of the assets (a package, maybe), so a
        // restart reads it again as a file.
        std::vector<uint8_t> demoScript = engine::Files::getInstance()->readBytes("demo.script");
        scriptPath = (out / "demo.script").string();
        if (!engine::writeFileAtomically(scriptPath, std::string(demoScript.begin(), demoScript.end()),
                                         false))
            return 2;
        std::cout << "halvard demo: shots and transcript in " << dir << std::endl;
        // A restart in the demo re-executes a plain scripted run in the same
        // directories.
        options.argv = {options.argv[0], "--headless",          "--script", scriptPath,
                        "--data",        options.dataDir,       "--shots",  options.shotsDir,
                        "--transcript",  options.transcriptPath};
        if (!options.assetDir.empty())
            options.argv.insert(options.argv.end(), {"--assets", options.assetDir});
        if (!options.framesPath.empty())
            options.argv.insert(options.argv.end(), {"--frames", options.framesPath});
        if (!language.empty()) options.argv.insert(options.argv.end(), {"--language", language});
        if (options.gles2Shots) options.argv.insert(options.argv.end(), {"--renderer", "gles2"});
    } else if (scriptPath.empty()) {
        return usage();
    }
    runner::Script script;
    runner::ParseError error;
    if (!runner::loadScript(scriptPath, script, error)) {
        std::cerr << scriptPath << ":" << error.line << ": " << error.reason << "\n";
        return 2;
    }
    // The directories the run writes into, made before the game starts.
    for (const std::string& dir : {options.dataDir, options.shotsDir,
                                   std::filesystem::path(options.transcriptPath).parent_path().string()}) {
        std::error_code ec;
        if (dir.empty() || std::filesystem::create_directories(dir, ec) || std::filesystem::is_directory(dir))
            continue;
        std::cerr << "halvard: cannot create the directory " << dir << ": "
                  << (ec ? ec.message() : "a file of that name is in the way") << "\n";
        return 2;
    }
    // Warnings and errors always reach standard error; debug lines on request.
    engine::setLogVerbose(std::getenv("HALVARD_LOG") != nullptr);
    runner::ScriptPlayer player(options);
    return player.run(script);
}
