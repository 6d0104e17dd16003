#pragma once
// How text is cut into lines, the same for every text backend and for counting
// lines: a line ends at "\n" or where the next piece no longer fits the width.
// Latin words move whole to the next line (a word wider than the line is cut
// between characters); Japanese text may break between any two characters,
// except that no line starts with closing punctuation, a prolonged sound mark
// or a small kana, and none ends with an opening bracket. Straight double
// quotes are drawn as opening and closing quotes.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class LineBreaker {
public:
    // The width of a piece of text on one line, in the units of `width`.
    using Measure = std::function<float(const std::string& utf8)>;

    // The lines of the text; a width of 0 or less cuts at "\n" only. Spaces
    // at the ends of wrapped lines are dropped. Empty text is one empty line.
    static std::vector<std::string> lines(const std::string& utf8, float width, const Measure& measure);
    // Each straight double quote as an opening quote (at the start, after a
    // space or an opening bracket) or a closing one (elsewhere).
    static std::string curlQuotes(const std::string& utf8);
};

} // namespace engine
