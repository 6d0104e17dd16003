#include "runner/DrawLog.h"

namespace runner {

DrawLog::DrawLog(const std::string& path)
    : file_(std::fopen(path.c_str(), "a")), innerText_(engine::Platform::text()),
      innerPictures_(engine::Platform::images()), text_(*this, innerText_), pictures_(*this, innerPictures_) {
    engine::Platform::setTextRasterizer(&text_);
    engine::Platform::setImageLoader(&pictures_);
}

DrawLog::~DrawLog() {
    if (&engine::Platform::text() == &text_) engine::Platform::setTextRasterizer(&innerText_);
    if (&engine::Platform::images() == &pictures_) engine::Platform::setImageLoader(&innerPictures_);
    if (file_) std::fclose(file_);
}

void DrawLog::write(const char* kind, const std::string& what) {
    if (!file_) return;
    std::string line;
    for (char c : what) line += c == '\n' ? std::string("\\n") : std::string(1, c);
    std::fprintf(file_, "%s %s\n", kind, line.c_str());
}

engine::ImagePtr DrawLog::Text::render(const std::string& utf8, const engine::TextStyle& style) {
    if (!utf8.empty()) log_.write("text", utf8);
    return inner_.render(utf8, style);
}

int DrawLog::Text::countLines(const std::string& utf8, const engine::TextStyle& style) {
    return inner_.countLines(utf8, style);
}

engine::ImagePtr DrawLog::Pictures::load(const std::string& file) {
    return inner_.load(file);
}

// Pictures are opened by their asset names.
engine::ImagePtr DrawLog::Pictures::open(const std::string& file) {
    log_.write("picture", file);
    return inner_.open(file);
}

} // namespace runner
