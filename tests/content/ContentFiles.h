#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace halvard::content {

// How the code shows a text-table entry.
enum class KeyMode {
    Line,  // one dialogue record: a single line without "_"
    Words, // spoken through the hotspot words: cut at "_" into lines
};

// One key of the key lists.
struct KeyEntry {
    KeyMode mode = KeyMode::Line;
    // Why the key stays in the tables while no code looks it up: "later <Class>" (a screen not
    // written yet will) or "unread" (its family lists it, nothing reads it). Empty for the rest.
    std::string keptFor;
    // The comment after "#": where the code looks the key up, in the collected lists.
    std::string where;
};

// Text keys read from key list files ("<key> <mode> [later <Class> | unread] [# comment]" per
// line, "#" starts a comment). A key listed twice keeps the stricter mode (Line) and the first
// mark and comment it was given.
std::map<std::string, KeyEntry> readKeyLists(const std::vector<std::filesystem::path>& files);

// The top-level dictionary of a property list as key -> text; non-text values are left out and
// reported in nonText. Throws std::runtime_error when the file cannot be read or parsed.
std::map<std::string, std::string> readPlistTexts(const std::filesystem::path& file,
                                                  std::vector<std::string>* nonText = nullptr);

// The top-level array of a property list as texts ("" for an entry that is not a text).
std::vector<std::string> readPlistArray(const std::filesystem::path& file);

// The frame names of a sprite sheet property list ("frames" dictionary).
std::vector<std::string> readSheetFrames(const std::filesystem::path& file);

// Memo indices: the first number of every line that is not a comment, with the rest of the
// line (where it is recorded).
struct MemoIndex {
    int index;
    std::string where;
};
std::vector<MemoIndex> readMemoIndices(const std::filesystem::path& file);

// Asset names the code uses, from list files: "<path>" for a file of the asset tree, or
// "frame <name>" for a sprite frame that some sheet must hold, each with the comment after "#"
// (where the code names it). "#" starts a comment.
struct AssetName {
    std::string name;
    std::string where;
};
struct AssetNames {
    std::vector<AssetName> paths;
    std::vector<AssetName> frames;
};
AssetNames readAssetNames(const std::vector<std::filesystem::path>& files);

// Splits a list of files ("a|b|c", or the CMake form "a;b;c") into paths, skipping empty items.
std::vector<std::filesystem::path> listOfFiles(const std::string& cmakeList);

// Cuts an entry into the lines the dialogue box shows: at every "_" for Words, whole for Line.
std::vector<std::string> dialogueLines(const std::string& entry, KeyMode mode);

} // namespace halvard::content
