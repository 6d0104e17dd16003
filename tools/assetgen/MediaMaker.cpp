#include "MediaMaker.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <stdexcept>

extern char** environ;

namespace halvard::assets {
namespace {

// The output path goes last because ffmpeg applies options to the file that follows them; "-y"
// lets a rebuild overwrite the old file.
std::vector<std::string> ffmpeg(std::vector<std::string> inputs, const std::filesystem::path& out) {
    std::vector<std::string> argv = {"ffmpeg", "-hide_banner", "-loglevel", "error", "-nostdin", "-y"};
    argv.insert(argv.end(), inputs.begin(), inputs.end());
    argv.push_back(out.string());
    return argv;
}

} // namespace

std::vector<std::string> MediaMaker::command(const ManifestEntry& entry,
                                             const std::filesystem::path& still) const {
    const auto out = root_ / entry.path;
    std::filesystem::create_directories(out.parent_path());
    const auto seconds = entry.args.empty() ? std::string("1") : entry.args[0];
    const std::vector<std::string> mp3 = {"-ac", "1", "-c:a", "libmp3lame", "-b:a", "64k"};
    const auto hash = entry.seed();
    if (entry.kind == "silence") {
        std::vector<std::string> in = {"-f", "lavfi", "-i", "anullsrc=r=44100:cl=mono", "-t", seconds};
        in.insert(in.end(), mp3.begin(), mp3.end());
        return ffmpeg(in, out);
    }
    if (entry.kind == "music") {
        // Whole-hertz partials and a 0.5 Hz swell repeat exactly every 2 s, so the piece loops cleanly.
        const int base = 110 + static_cast<int>(hash % 110);
        const auto partial = [](int hz) { return "sin(2*PI*" + std::to_string(hz) + "*t)"; };
        const std::string expr = "0.12*(" + partial(base) + "+" + partial(base * 5 / 4) + "+" +
                                 partial(base * 3 / 2) + "+0.5*" + partial(base * 2) +
                                 ")*(0.7+0.3*sin(2*PI*0.5*t))";
        std::vector<std::string> in = {"-f", "lavfi", "-i", "aevalsrc=" + expr + ":s=44100:d=" + seconds};
        in.insert(in.end(), mp3.begin(), mp3.end());
        return ffmpeg(in, out);
    }
    if (entry.kind == "effect") {
        const int hz = 300 + static_cast<int>(hash % 1200);
        const int second = hz * (3 + static_cast<int>(hash >> 16) % 3) / 2;
        const std::string expr = "0.4*(sin(2*PI*" + std::to_string(hz) + "*t)+0.5*sin(2*PI*" +
                                 std::to_string(second) + "*t))*exp(-3*t/" + seconds + ")";
        std::vector<std::string> in = {"-f", "lavfi", "-i", "aevalsrc=" + expr + ":s=44100:d=" + seconds};
        in.insert(in.end(), mp3.begin(), mp3.end());
        return ffmpeg(in, out);
    }
    if (entry.kind == "video") {
        // The caption goes through a file so that no character of it needs escaping for the filter;
        // each text of the entry is one line of it.
        const auto caption = work_ / "captions" / (std::to_string(hash) + ".txt");
        std::filesystem::create_directories(caption.parent_path());
        std::ofstream file(caption, std::ios::binary);
        for (std::size_t i = 0; i < entry.texts.size(); ++i) file << (i ? "\n" : "") << entry.texts[i];
        if (entry.texts.empty()) file << entry.path;
        file.close();
        const std::string draw = "drawtext=fontfile=" + font_.string() + ":textfile=" + caption.string() +
                                 ":fontsize=20:fontcolor=white:box=1:boxcolor=black@0.6:boxborderw=6"
                                 ":line_spacing=6:x=(w-text_w)/2:y=h-text_h-24";
        // A slow push in towards the middle of the still, 15 frames a second.
        const std::string move =
            "zoompan=z='1+0.004*on':x='iw/2-iw/zoom/2':y='ih/2-ih/zoom/2':d=1:s=352x288:fps=15,";
        return ffmpeg({"-loop", "1", "-framerate", "15", "-t", seconds, "-i", still.string(), "-vf",
                       move + draw, "-pix_fmt", "yuv420p", "-c:v", "libx264", "-movflags", "+faststart"},
                      out);
    }
    throw std::runtime_error("no media command for kind " + entry.kind);
}

bool runProgram(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    // The pointers borrow argv's strings, which outlive the call. argv must hold at least the
    // program name, since args[0] is what gets started.
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard error stays inherited, so ffmpeg's error messages still reach the console.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    // The exit code has meaning only after a normal exit, so a program killed by a signal counts
    // as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace halvard::assets
