/*
 * Turns property lists and plain text lists into standard containers for the content tests. The
 * file readers load the whole file through readFile; text lists are then split line by line, while
 * property lists go through parsePlist, which returns the owner of the node tree. Texts are copied
 * out of that tree before it is freed, so results do not depend on it. An unreadable file, a wrong
 * top-level shape or a malformed key line throws std::runtime_error naming the file. No state is
 * kept between calls.
 */
#include "ContentFiles.h"

#include <plist/plist.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace halvard::content {
namespace {

// Binary mode keeps the bytes as they are on disk. An empty file gives "" and is not an error.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Frees the whole tree from its root, so nodes taken out of it must neither be freed on their own
// nor used after the root is gone.
struct PlistFree {
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

PlistPtr parsePlist(const std::filesystem::path& file) {
    const auto text = readFile(file);
    plist_t root = nullptr;
    // Only the XML form is parsed. Success is judged by root, which stays null when parsing fails.
    plist_from_xml(text.data(), static_cast<uint32_t>(text.size()), &root);
    if (!root) throw std::runtime_error("not a property list: " + file.string());
    return PlistPtr(root);
}

// Leaves out untouched when the node is not a string; readPlistArray relies on that to get "". The
// library allocates the value for the caller, hence the free after copying.
bool textOf(plist_t node, std::string& out) {
    if (plist_get_node_type(node) != PLIST_STRING) return false;
    char* value = nullptr;
    plist_get_string_val(node, &value);
    out = value ? value : "";
    free(value);
    return true;
}

// Calls visit(key, value) for every item of a dictionary node.
template <typename Visit> void forEachItem(plist_t dict, Visit visit) {
    plist_dict_iter iter = nullptr;
    plist_dict_new_iter(dict, &iter);
    while (true) {
        char* key = nullptr;
        plist_t value = nullptr;
        // Each key is allocated for the caller and freed after the visit, while value still
        // belongs to the dictionary. A null key marks the end.
        plist_dict_next_item(dict, iter, &key, &value);
        if (!key) break;
        visit(std::string(key), value);
        free(key);
    }
    free(iter);
}

// The part of a list line before "#", and the comment after it.
std::string withoutComment(const std::string& line) {
    // Without a "#", find gives npos and substr returns the whole line. A key or path therefore
    // cannot contain "#".
    return line.substr(0, line.find('#'));
}

// Gives "" when there is no "#" or only spaces follow it.
std::string commentOf(const std::string& line) {
    const auto hash = line.find('#');
    if (hash == std::string::npos) return "";
    const auto start = line.find_first_not_of(' ', hash + 1);
    return start == std::string::npos ? "" : line.substr(start);
}

} // namespace

std::map<std::string, KeyEntry> readKeyLists(const std::vector<std::filesystem::path>& files) {
    std::map<std::string, KeyEntry> keys;
    for (const auto& file : files) {
        std::istringstream in(readFile(file));
        int lineNumber = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNumber;
            const auto place = file.string() + ":" + std::to_string(lineNumber) + ": ";
            KeyEntry entry;
            entry.where = commentOf(line);
            std::istringstream words(withoutComment(line));
            std::string key;
            std::string mode;
            if (!(words >> key)) continue;
            words >> mode;
            // A missing mode leaves the string empty and is rejected here too.
            if (mode != "line" && mode != "words")
                throw std::runtime_error(place + "mode must be line or words");
            entry.mode = mode == "line" ? KeyMode::Line : KeyMode::Words;
            std::string mark;
            std::string owner;
            if (words >> mark) {
                // "later" without a class name falls through to the throw below.
                if (mark == "later" && words >> owner)
                    entry.keptFor = mark + " " + owner;
                else if (mark == "unread")
                    entry.keptFor = mark;
                else
                    throw std::runtime_error(place + "a mark is \"later <Class>\" or \"unread\"");
            }
            // Catches a word left over after the mark, as "bar" in "AA1 line later Foo bar".
            // Without a mark the stream has already failed, so this does nothing.
            if (words >> mark) throw std::runtime_error(place + "unexpected \"" + mark + "\"");
            auto [at, inserted] = keys.emplace(key, entry);
            if (inserted) continue;
            // The mode only ever moves from Words to Line, so "BOTH words" and "BOTH line" end as
            // Line in either order. The mark and the comment are filled in only while still empty.
            if (entry.mode == KeyMode::Line) at->second.mode = KeyMode::Line;
            if (at->second.keptFor.empty()) at->second.keptFor = entry.keptFor;
            if (at->second.where.empty()) at->second.where = entry.where;
        }
    }
    return keys;
}

std::map<std::string, std::string> readPlistTexts(const std::filesystem::path& file,
                                                  std::vector<std::string>* nonText) {
    const auto root = parsePlist(file);
    if (plist_get_node_type(root.get()) != PLIST_DICT)
        throw std::runtime_error("top level is not a dictionary: " + file.string());
    std::map<std::string, std::string> texts;
    forEachItem(root.get(), [&](const std::string& key, plist_t value) {
        std::string text;
        if (textOf(value, text))
            texts.emplace(key, text);
        else if (nonText)
            nonText->push_back(key);
    });
    return texts;
}

std::vector<std::string> readPlistArray(const std::filesystem::path& file) {
    const auto root = parsePlist(file);
    if (plist_get_node_type(root.get()) != PLIST_ARRAY)
        throw std::runtime_error("top level is not an array: " + file.string());
    std::vector<std::string> texts;
    // An entry that is not a text still takes its place as "", so positions stay equal to the memo
    // indices.
    for (uint32_t i = 0; i < plist_array_get_size(root.get()); ++i) {
        std::string text;
        textOf(plist_array_get_item(root.get(), i), text);
        texts.push_back(text);
    }
    return texts;
}

std::vector<std::string> readSheetFrames(const std::filesystem::path& file) {
    const auto root = parsePlist(file);
    // A root that is not a dictionary becomes null here, so both wrong shapes end in the same
    // throw.
    plist_t frames =
        plist_get_node_type(root.get()) == PLIST_DICT ? plist_dict_get_item(root.get(), "frames") : nullptr;
    if (!frames || plist_get_node_type(frames) != PLIST_DICT)
        throw std::runtime_error("no frames dictionary in " + file.string());
    std::vector<std::string> names;
    forEachItem(frames, [&](const std::string& key, plist_t) { names.push_back(key); });
    return names;
}

std::vector<MemoIndex> readMemoIndices(const std::filesystem::path& file) {
    std::istringstream in(readFile(file));
    std::vector<MemoIndex> indices;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        int index = 0;
        // A "#" marks a comment only as the first character; lines that do not start with a number
        // are skipped without an error.
        if (line.empty() || line.front() == '#' || !(words >> index)) continue;
        std::string where;
        std::getline(words >> std::ws, where);
        indices.push_back({index, where});
    }
    return indices;
}

AssetNames readAssetNames(const std::vector<std::filesystem::path>& files) {
    AssetNames names;
    for (const auto& file : files) {
        std::istringstream in(readFile(file));
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(withoutComment(line));
            std::string first;
            if (!(words >> first)) continue;
            std::string frame;
            // Names end at the first white space. The word "frame" alone on a line is taken as a
            // path.
            if (first == "frame" && words >> frame)
                names.frames.push_back({frame, commentOf(line)});
            else
                names.paths.push_back({first, commentOf(line)});
        }
    }
    return names;
}

std::vector<std::filesystem::path> listOfFiles(const std::string& cmakeList) {
    std::vector<std::filesystem::path> files;
    std::string file;
    // The added "|" closes the last item, so "a;;b" gives a and b without a step after the loop.
    for (const char c : cmakeList + "|") {
        if (c != '|' && c != ';') {
            file += c;
            continue;
        }
        if (!file.empty()) files.emplace_back(file);
        file.clear();
    }
    return files;
}

// In Words mode a "_" at the end gives a last empty line: "Hi_there_" becomes "Hi", "there" and
// "". An empty entry gives one empty line in both modes.
std::vector<std::string> dialogueLines(const std::string& entry, KeyMode mode) {
    if (mode == KeyMode::Line) return {entry};
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const auto bar = entry.find('_', start);
        lines.push_back(entry.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) return lines;
        start = bar + 1;
    }
}

} // namespace halvard::content
