#include "runner/DrawLog.h"

#include "engine/storage/Files.h"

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

engine::ImagePtr DrawLog::Pictures::load(const std::string& fullPath) {
    return inner_.load(fullPath);
}

engine::ImagePtr DrawLog::Pictures::open(const std::string& fullPath) {
    std::string name = fullPath;
    const std::string root = engine::Files::getInstance()->getAssetRoot();
    if (!root.empty() && name.rfind(root, 0) == 0) name = name.substr(root.size());
    while (!name.empty() && name[0] == '/') name.erase(0, 1);
    log_.write("picture", name);
    return inner_.open(fullPath);
}

} // namespace runner
