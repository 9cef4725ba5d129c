// A writer of an indented XML document in UTF-8. XmlLite's writer would do, but Wine's (8.0) leaves
// markup in attribute values unescaped, and the runner runs under Wine too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace runner {

class XmlWriter {
public:
    void Start(std::wstring_view element);
    // Right after Start, before any content.
    void Attribute(std::wstring_view name, std::wstring_view value);
    void Text(std::wstring_view text);
    void End();

    // The whole document with its open elements ended.
    std::string Document();

private:
    void CloseStartTag();

    std::wstring m_text;
    std::vector<std::wstring> m_open;
    bool m_inStartTag = false;
    bool m_lastWasElement = false; // the content so far ends with an element, not text
};

} // namespace runner
