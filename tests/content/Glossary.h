#pragma once
// The English glossary: for each thing one term, and the other names that
// English texts must not use for it (format: assets/glossary.txt).

#include <filesystem>
#include <string>
#include <vector>

namespace halvard::content {

class Glossary {
public:
    struct Misuse {
        std::string term;  // what the text should say
        std::string found; // the other name as the text writes it
    };

    void add(const std::string& term, const std::vector<std::string>& otherNames);
    bool empty() const { return entries_.empty(); }
    // The other names the text uses, as whole words in any case, also with
    // a plural "s", in the order of the glossary.
    std::vector<Misuse> misuses(const std::string& text) const;

private:
    struct Entry {
        std::string term;
        std::vector<std::string> otherNames;
    };
    std::vector<Entry> entries_;
};

// Throws std::runtime_error when the file cannot be read or a line is not
// "<term> | <other name>[, <other name>...]".
Glossary readGlossary(const std::filesystem::path& file);

} // namespace halvard::content
