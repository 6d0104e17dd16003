#pragma once
// A record of what the game puts on screen, for checking a whole run: every
// text the text rasteriser draws and every picture file that is opened, one
// line each, appended to a file:
//   text <the text, a line break written as \n>
//   picture <the file, relative to the asset root>
// It wraps the platform's text rasteriser and picture loader while it lives.

#include "engine/platform/Platform.h"

#include <cstdio>
#include <string>

namespace runner {

class DrawLog {
public:
    // Appends to the file; writes nothing when it cannot be opened.
    explicit DrawLog(const std::string& path);
    ~DrawLog();
    DrawLog(const DrawLog&) = delete;
    DrawLog& operator=(const DrawLog&) = delete;

private:
    class Text : public engine::TextRasterizer {
    public:
        Text(DrawLog& log, engine::TextRasterizer& inner) : log_(log), inner_(inner) {}
        engine::ImagePtr render(const std::string& utf8, const engine::TextStyle& style) override;
        int countLines(const std::string& utf8, const engine::TextStyle& style) override;

    private:
        DrawLog& log_;
        engine::TextRasterizer& inner_;
    };
    class Pictures : public engine::ImageLoader {
    public:
        Pictures(DrawLog& log, engine::ImageLoader& inner) : log_(log), inner_(inner) {}
        engine::ImagePtr load(const std::string& file) override;
        engine::ImagePtr open(const std::string& file) override;

    private:
        DrawLog& log_;
        engine::ImageLoader& inner_;
    };

    void write(const char* kind, const std::string& what);

    std::FILE* file_ = nullptr;
    engine::TextRasterizer& innerText_;
    engine::ImageLoader& innerPictures_;
    Text text_;
    Pictures pictures_;
};

} // namespace runner
