#include "WrittenTexts.h"

#include <fstream>

namespace halvard::assets {

WrittenTexts::WrittenTexts(std::filesystem::path file) : file_(std::move(file)) {
    std::ifstream in(file_);
    for (std::string line; std::getline(in, line);) {
        const auto tab = line.find('\t');
        if (tab != std::string::npos) texts_[line.substr(0, tab)].push_back(line.substr(tab + 1));
    }
}

void WrittenTexts::save() const {
    std::filesystem::create_directories(file_.parent_path());
    std::ofstream out(file_, std::ios::trunc);
    for (const auto& [path, texts] : texts_)
        for (const std::string& text : texts) out << path << '\t' << text << '\n';
}

} // namespace halvard::assets
