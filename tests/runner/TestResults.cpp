// Reads the test cases out of a GoogleTest XML report. The report's shape is fixed (testsuites,
// testsuite, testcase with failure or skipped inside), so a scan for those elements is enough.
#include "TestResults.h"

#include <map>

#include "Text.h"

namespace runner {
namespace {

using Attributes = std::map<std::string, std::string, std::less<>>;

// The attributes of the start tag that begins at text[0] ('<'), and the tag's length; nothing
// when the tag does not end.
struct StartTag {
    Attributes attributes;
    size_t length = 0;
    bool empty = false; // "<name ... />"
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::optional<StartTag> ReadStartTag(std::string_view text) {
    StartTag tag;
    size_t at = 1;
    while (at < text.size() && !IsSpace(text[at]) && text[at] != '>' && text[at] != '/')
        ++at;
    for (;;) {
        while (at < text.size() && IsSpace(text[at]))
            ++at;
        if (at >= text.size())
            return std::nullopt;
        if (text[at] == '>' || text.substr(at, 2) == "/>") {
            tag.empty = text[at] == '/';
            tag.length = at + (tag.empty ? 2 : 1);
            return tag;
        }
        const size_t equals = text.find('=', at);
        if (equals == std::string_view::npos || equals + 1 >= text.size())
            return std::nullopt;
        const char quote = text[equals + 1];
        const size_t close = text.find(quote, equals + 2);
        if ((quote != '"' && quote != '\'') || close == std::string_view::npos)
            return std::nullopt;
        std::string_view name = text.substr(at, equals - at);
        while (!name.empty() && IsSpace(name.back()))
            name.remove_suffix(1);
        tag.attributes[std::string(name)] = UnescapeXml(text.substr(equals + 2, close - equals - 2));
        at = close + 1;
    }
}

std::string Attribute(const Attributes& attributes, std::string_view name) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string{} : found->second;
}

// The message attribute of the first element of this name inside a test case's content.
std::optional<std::string> ElementMessage(std::string_view content, std::string_view element) {
    const std::string open = "<" + std::string(element);
    for (size_t at = content.find(open); at != std::string_view::npos; at = content.find(open, at + 1)) {
        const size_t after = at + open.size();
        if (after < content.size() && !IsSpace(content[after]) && content[after] != '>' &&
            content[after] != '/')
            continue;
        const std::optional<StartTag> tag = ReadStartTag(content.substr(at));
        return tag ? Attribute(tag->attributes, "message") : std::string{};
    }
    return std::nullopt;
}

// A message on one line, without the source location that GoogleTest puts first when the message
// has more to say, and cut short when it runs long.
std::string OneLine(std::string_view message, bool withLocation) {
    const size_t firstBreak = message.find('\n');
    if (!withLocation && firstBreak != std::string_view::npos)
        message.remove_prefix(firstBreak + 1);
    std::string line;
    bool space = false;
    for (const char c : message) {
        if (IsSpace(c)) {
            space = !line.empty();
            continue;
        }
        if (space)
            line += ' ';
        space = false;
        line += c;
    }
    constexpr size_t kLongest = 200;
    if (line.size() > kLongest)
        line = line.substr(0, kLongest) + "...";
    return line;
}

} // namespace

std::optional<std::vector<TestCase>> ReadGoogleTestReport(std::string_view xml) {
    if (xml.find("<testsuites") == std::string_view::npos ||
        xml.find("</testsuites>") == std::string_view::npos)
        return std::nullopt;
    std::vector<TestCase> cases;
    constexpr std::string_view kOpen = "<testcase";
    constexpr std::string_view kClose = "</testcase>";
    for (size_t at = xml.find(kOpen); at != std::string_view::npos; at = xml.find(kOpen, at + 1)) {
        const std::optional<StartTag> tag = ReadStartTag(xml.substr(at));
        if (!tag)
            return std::nullopt;
        std::string_view content;
        if (!tag->empty) {
            const size_t close = xml.find(kClose, at + tag->length);
            if (close == std::string_view::npos)
                return std::nullopt;
            content = xml.substr(at + tag->length, close - at - tag->length);
        }

        TestCase test{Attribute(tag->attributes, "classname"),
                      Attribute(tag->attributes, "name"),
                      Attribute(tag->attributes, "time"),
                      Outcome::Passed,
                      {},
                      std::string(content)};
        if (const auto failure = ElementMessage(content, "failure")) {
            test.outcome = Outcome::Failed;
            test.reason = OneLine(*failure, true);
        } else if (const auto skipped = ElementMessage(content, "skipped")) {
            test.outcome = Outcome::Skipped;
            test.reason = OneLine(*skipped, false);
        } else if (Attribute(tag->attributes, "result") == "skipped") {
            test.outcome = Outcome::Skipped;
        } else if (Attribute(tag->attributes, "status") == "notrun") {
            test.outcome = Outcome::Skipped;
            test.reason = "disabled";
        }
        cases.push_back(std::move(test));
    }
    return cases;
}

} // namespace runner
