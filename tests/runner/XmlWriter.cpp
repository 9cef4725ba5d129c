// Markup and escaping for the runner's report.
#include "XmlWriter.h"

#include "Text.h"

namespace runner {
namespace {

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Text escaped for element content or, with inAttribute, for an attribute value in double quotes.
// XML 1.0 has no place for control characters, unpaired surrogates and U+FFFE and U+FFFF; U+FFFD
// stands in for each.
void AppendEscaped(std::wstring& out, std::wstring_view text, bool inAttribute) {
    for (size_t at = 0; at < text.size(); ++at) {
        const wchar_t c = text[at];
        if (IsHighSurrogate(c) && at + 1 < text.size() && IsLowSurrogate(text[at + 1])) {
            out += c;
            out += text[++at];
            continue;
        }
        switch (c) {
        case L'&':
            out += L"&amp;";
            break;
        case L'<':
            out += L"&lt;";
            break;
        case L'>':
            out += L"&gt;";
            break;
        case L'"':
            out += inAttribute ? L"&quot;" : L"\"";
            break;
        case L'\r':
            out += L"&#13;";
            break;
        case L'\n':
        case L'\t':
            // An attribute value keeps them only as references; a parser makes them spaces.
            if (inAttribute)
                out += c == L'\n' ? L"&#10;" : L"&#9;";
            else
                out += c;
            break;
        default:
            out += (c < 0x20 || IsHighSurrogate(c) || IsLowSurrogate(c) || c == 0xFFFE || c == 0xFFFF)
                       ? L'\xFFFD'
                       : c;
        }
    }
}

} // namespace

void XmlWriter::CloseStartTag() {
    if (m_inStartTag)
        m_text += L'>';
    m_inStartTag = false;
}

void XmlWriter::Start(std::wstring_view element) {
    CloseStartTag();
    if (!m_open.empty() || !m_text.empty())
        m_text += L'\n';
    m_text.append(m_open.size() * 2, L' ');
    m_text.append(L"<").append(element);
    m_open.emplace_back(element);
    m_inStartTag = true;
    m_lastWasElement = false;
}

void XmlWriter::Attribute(std::wstring_view name, std::wstring_view value) {
    m_text.append(L" ").append(name).append(L"=\"");
    AppendEscaped(m_text, value, true);
    m_text += L'"';
}

void XmlWriter::Text(std::wstring_view text) {
    CloseStartTag();
    AppendEscaped(m_text, text, false);
    m_lastWasElement = false;
}

void XmlWriter::End() {
    if (m_open.empty())
        return;
    if (m_inStartTag) {
        m_text += L"/>";
        m_inStartTag = false;
    } else {
        if (m_lastWasElement)
            m_text.append(L"\n").append((m_open.size() - 1) * 2, L' ');
        m_text.append(L"</").append(m_open.back()).append(L">");
    }
    m_open.pop_back();
    m_lastWasElement = true;
}

std::string XmlWriter::Document() {
    while (!m_open.empty())
        End();
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + ToUtf8(m_text) + "\n";
}

} // namespace runner
