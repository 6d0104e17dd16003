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

// Text keys read from key list files ("<key> <mode>" per line, "#" starts a comment).
// A key listed twice keeps the stricter mode (Line).
std::map<std::string, KeyMode> readKeyLists(const std::vector<std::filesystem::path>& files);

// The top-level dictionary of a property list as key -> text; non-text values are left out and
// reported in nonText. Throws std::runtime_error when the file cannot be read or parsed.
std::map<std::string, std::string> readPlistTexts(const std::filesystem::path& file,
                                                  std::vector<std::string>* nonText = nullptr);

// The top-level array of a property list as texts ("" for an entry that is not a text).
std::vector<std::string> readPlistArray(const std::filesystem::path& file);

// The frame names of a sprite sheet property list ("frames" dictionary).
std::vector<std::string> readSheetFrames(const std::filesystem::path& file);

// Memo indices: the first number of every line that is not a comment.
std::vector<int> readMemoIndices(const std::filesystem::path& file);

// Asset names the code uses, from list files: "<path>" for a file of the asset tree, or
// "frame <name>" for a sprite frame that some sheet must hold. "#" starts a comment.
struct AssetNames {
    std::vector<std::string> paths;
    std::vector<std::string> frames;
};
AssetNames readAssetNames(const std::vector<std::filesystem::path>& files);

// Splits a CMake list ("a;b;c") into paths, skipping empty items.
std::vector<std::filesystem::path> listOfFiles(const std::string& cmakeList);

// Cuts an entry into the lines the dialogue box shows: at every "_" for Words, whole for Line.
std::vector<std::string> dialogueLines(const std::string& entry, KeyMode mode);

} // namespace halvard::content
