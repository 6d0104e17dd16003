#include "Glossary.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace halvard::content {

namespace {

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::string lowered(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool isWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
}

} // namespace

void Glossary::add(const std::string& term, const std::vector<std::string>& otherNames) {
    entries_.push_back({term, otherNames});
}

std::vector<Glossary::Misuse> Glossary::misuses(const std::string& text) const {
    std::vector<Misuse> found;
    const std::string lower = lowered(text);
    for (const Entry& entry : entries_)
        for (const std::string& name : entry.otherNames) {
            const std::string want = lowered(name);
            for (auto at = lower.find(want); at != std::string::npos; at = lower.find(want, at + 1)) {
                std::size_t end = at + want.size();
                if (end < lower.size() && lower[end] == 's') ++end;
                const bool startsWord = at == 0 || !isWordCharacter(lower[at - 1]);
                const bool endsWord = end == lower.size() || !isWordCharacter(lower[end]);
                if (startsWord && endsWord) found.push_back({entry.term, text.substr(at, end - at)});
            }
        }
    return found;
}

Glossary readGlossary(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    Glossary glossary;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        line = trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        const auto bar = line.find('|');
        const std::string term = bar == std::string::npos ? "" : trimmed(line.substr(0, bar));
        std::vector<std::string> others;
        if (bar != std::string::npos) {
            std::istringstream names(line.substr(bar + 1));
            for (std::string name; std::getline(names, name, ',');)
                if (!trimmed(name).empty()) others.push_back(trimmed(name));
        }
        if (term.empty() || others.empty())
            throw std::runtime_error(file.string() + ":" + std::to_string(number) +
                                     ": expected '<term> | <other names>'");
        glossary.add(term, others);
    }
    return glossary;
}

} // namespace halvard::content
