// Reads the test cases out of a GoogleTest XML report with the system's XML parser.
#include "TestResults.h"

#include <map>

#include "Text.h"
#include "XmlLite.h"

namespace runner {
namespace {

using Attributes = std::map<std::wstring, std::wstring, std::less<>>;

// The attributes of the element the reader stands on; it stays there.
Attributes ReadAttributes(IXmlReader& reader) {
    Attributes attributes;
    for (HRESULT at = reader.MoveToFirstAttribute(); at == S_OK; at = reader.MoveToNextAttribute()) {
        const wchar_t* name = nullptr;
        const wchar_t* value = nullptr;
        if (SUCCEEDED(reader.GetLocalName(&name, nullptr)) && SUCCEEDED(reader.GetValue(&value, nullptr)))
            attributes[name] = value;
    }
    reader.MoveToElement();
    return attributes;
}

std::string Attribute(const Attributes& attributes, std::wstring_view name) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string{} : ToUtf8(found->second);
}

std::wstring_view OrEmpty(const wchar_t* text) { return text != nullptr ? text : L""; }

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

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

// The outcome of a test case whose element has ended; false when the report does not say that the
// test ran, as a listing of the tests does not.
bool Conclude(TestCase& test, const Attributes& attributes) {
    const std::string status = Attribute(attributes, L"status");
    const std::string result = Attribute(attributes, L"result");
    if (!test.failures.empty()) {
        test.outcome = Outcome::Failed;
        test.reason = OneLine(test.failures.front().summary, true);
    } else if (!test.skips.empty()) {
        // The text keeps the line break after the location, which some parsers lose in the attribute.
        const Message& skip = test.skips.front();
        test.outcome = Outcome::Skipped;
        test.reason = OneLine(skip.text.empty() ? skip.summary : skip.text, false);
    } else if (status == "notrun") {
        test.outcome = Outcome::Skipped;
        test.reason = "disabled";
    } else if (status == "run" && result == "skipped") {
        test.outcome = Outcome::Skipped;
    } else if (status == "run" && result == "completed") {
        test.outcome = Outcome::Passed;
    } else {
        return false;
    }
    return true;
}

// Gathers the test cases from the report's elements as the parser meets them.
class TestCaseCollector {
public:
    void Start(std::wstring_view element, const Attributes& attributes) {
        if (element == L"testcase" && !m_test) {
            m_test.emplace();
            m_test->suite = Attribute(attributes, L"classname");
            m_test->name = Attribute(attributes, L"name");
            m_test->seconds = Attribute(attributes, L"time");
            m_testAttributes = attributes;
        } else if (m_test && (element == L"failure" || element == L"skipped")) {
            auto& messages = element == L"failure" ? m_test->failures : m_test->skips;
            messages.push_back(Message{Attribute(attributes, L"message"), {}});
            m_message = &messages.back();
        } else if (m_test && element == L"property") {
            m_test->properties.emplace_back(Attribute(attributes, L"name"), Attribute(attributes, L"value"));
        }
    }

    void Text(std::wstring_view text) {
        if (m_message != nullptr)
            m_message->text += ToUtf8(text);
    }

    void End(std::wstring_view element) {
        m_message = nullptr;
        if (element != L"testcase" || !m_test)
            return;
        if (Conclude(*m_test, m_testAttributes))
            m_report.cases.push_back(std::move(*m_test));
        else
            ++m_report.withoutResult;
        m_test.reset();
    }

    // Nothing while a test case is still open.
    std::optional<GoogleTestReport> Report() const {
        return m_test ? std::nullopt : std::optional<GoogleTestReport>{m_report};
    }

private:
    GoogleTestReport m_report;
    std::optional<TestCase> m_test;
    Attributes m_testAttributes;
    Message* m_message = nullptr; // the failure or skip being read inside the test case
};

} // namespace

std::optional<GoogleTestReport> ReadGoogleTestReport(std::string_view xml) {
    // GoogleTest copies the bytes of a message as they come; those that are not UTF-8 become U+FFFD
    // here, so that one such message does not cost the whole report.
    const ComPtr<IXmlReader> reader = XmlReaderOf(ToUtf8(FromUtf8(xml)));
    if (!reader)
        return std::nullopt;

    TestCaseCollector collector;
    bool rootSeen = false;
    XmlNodeType node = XmlNodeType_None;
    HRESULT read = S_OK;
    while ((read = reader->Read(&node)) == S_OK) {
        const wchar_t* text = nullptr;
        switch (node) {
        case XmlNodeType_Element: {
            reader->GetLocalName(&text, nullptr);
            const std::wstring element(OrEmpty(text));
            if (!rootSeen && element != L"testsuites")
                return std::nullopt;
            rootSeen = true;
            const bool empty = reader->IsEmptyElement() != FALSE;
            collector.Start(element, ReadAttributes(*reader.Get()));
            if (empty)
                collector.End(element);
            break;
        }
        case XmlNodeType_EndElement:
            reader->GetLocalName(&text, nullptr);
            collector.End(OrEmpty(text));
            break;
        case XmlNodeType_Text:
        case XmlNodeType_CDATA:
            reader->GetValue(&text, nullptr);
            collector.Text(OrEmpty(text));
            break;
        default:
            break;
        }
    }
    if (read != S_FALSE || !rootSeen)
        return std::nullopt;
    return collector.Report();
}

} // namespace runner
