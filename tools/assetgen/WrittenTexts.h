#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace halvard::assets {

// The texts written on every generated picture ("PATH<TAB>TEXT" per line in the work directory),
// kept across runs like the fingerprints, so the check that no picture shows a file or folder name
// reads what was really drawn.
class WrittenTexts {
public:
    explicit WrittenTexts(std::filesystem::path file);
    void set(const std::string& path, std::vector<std::string> texts) { texts_[path] = std::move(texts); }
    void save() const;

private:
    std::filesystem::path file_;
    std::map<std::string, std::vector<std::string>> texts_;
};

} // namespace halvard::assets
