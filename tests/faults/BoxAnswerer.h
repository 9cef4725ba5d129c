// Answers every message box of the thread with OK and notes what it said, without allocating while
// the boxes are up, so that it can watch code whose allocations are made to fail.
#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "harness/MessageBoxCatcher.h"

namespace faults {

struct AnsweredBox {
    std::wstring text;
    harness::BoxIcon icon;
};

class BoxAnswerer {
public:
    BoxAnswerer();
    ~BoxAnswerer();

    BoxAnswerer(const BoxAnswerer&) = delete;
    BoxAnswerer& operator=(const BoxAnswerer&) = delete;

    // Whether the first box after Clear() is asked for help, as F1 would, before it is answered.
    void AskHelpOfFirstBox(bool ask) { m_askHelp = ask; }

    // The boxes that have closed since Clear(), in the order they closed.
    std::vector<AnsweredBox> Boxes() const;
    // Whether more boxes came than could be noted.
    bool Overflowed() const { return m_overflowed; }
    void Clear();

private:
    static constexpr std::size_t kCapacity = 8;
    struct Noted {
        wchar_t text[128];
        harness::BoxIcon icon;
    };

    static LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam);
    void Answer(HWND box);
    void Note(HWND box);

    HHOOK m_hook;
    bool m_askHelp = false;
    bool m_helpAsked = false;
    std::array<HWND, kCapacity> m_answering{};
    std::array<Noted, kCapacity> m_noted{};
    std::size_t m_count = 0;
    bool m_overflowed = false;
};

} // namespace faults
