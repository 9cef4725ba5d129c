// Catches every message box the thread shows: records what it says and closes it.
#pragma once

#include <windows.h>

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace harness {

enum class BoxIcon { None, Exclamation, Question, Stop, Information };
// Names the icon in a failed expectation.
void PrintTo(BoxIcon icon, std::ostream* out);

struct CaughtMessageBox {
    HWND window = nullptr;
    std::wstring caption;
    std::wstring text;
    BoxIcon icon = BoxIcon::None;
    HWND owner = nullptr;
    bool ownerEnabled = false;
    DWORD promptContext = 0; // the application's prompt help context while the box is up
};

// Whether the window is one of the system's message boxes, not a dialog of the class library.
bool IsMessageBox(HWND window);
// The icon that a message box shows.
BoxIcon IconOf(HWND box);

class TickScript;

class MessageBoxCatcher {
public:
    MessageBoxCatcher();
    ~MessageBoxCatcher();

    MessageBoxCatcher(const MessageBoxCatcher&) = delete;
    MessageBoxCatcher& operator=(const MessageBoxCatcher&) = delete;

    // Steps to run while each box is up, one per turn of its loop, before it is closed with OK.
    void WhileShown(std::vector<std::function<void(HWND box)>> steps) { m_whileShown = std::move(steps); }

    const std::vector<CaughtMessageBox>& Boxes() const { return m_boxes; }
    void Clear() { m_boxes.clear(); }

private:
    static LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam);
    void Catch(HWND box);
    void Describe(HWND box);

    HHOOK m_hook;
    std::vector<CaughtMessageBox> m_boxes;
    std::vector<std::function<void(HWND box)>> m_whileShown;
    std::vector<HWND> m_caught;
    std::vector<std::unique_ptr<TickScript>> m_scripts;
};

} // namespace harness
