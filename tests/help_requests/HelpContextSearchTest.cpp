// Where the help command looks for a context when the focus is not in a dialog of the class library:
// in a plain pop-up it climbs to that pop-up's owner; with no focus at all it asks the main dialog's
// last active pop-up.
#include "HelpFixture.h"

#include <memory>
#include <type_traits>

#include "winlib/StandardIds.h"

namespace {

using Window = std::unique_ptr<std::remove_pointer_t<HWND>, decltype(&DestroyWindow)>;

struct SearchCase {
    const char* name;
    std::function<Window(HWND dialog)> placeFocus; // returns what it created, to be destroyed after
};

} // namespace

TEST_F(HelpTest, WithTheFocusOutsideTheDialogsTheContextIsStillTheMainDialogs) {
    const SearchCase cases[] = {
        {"focus in a plain pop-up that the main dialog owns",
         [](HWND dialog) {
             Window popup(CreateWindowExW(0, L"STATIC", L"pop-up", WS_POPUP | WS_VISIBLE, 10, 10, 100, 40,
                                          dialog, nullptr, nullptr, nullptr),
                          &DestroyWindow);
             SetActiveWindow(popup.get());
             SetFocus(popup.get());
             return popup;
         }},
        {"no focus anywhere",
         [](HWND) {
             SetFocus(nullptr);
             return Window(nullptr, &DestroyWindow);
         }},
    };
    for (const auto& test : cases) {
        Reset();
        bool focusPlaced = false;
        Run({[&](HWND dialog) {
            const Window created = test.placeFocus(dialog);
            focusPlaced = GetFocus() == created.get() && GetCapture() == nullptr;
            SendMessageW(dialog, WM_COMMAND, ID_HELP, 0);
        }});
        EXPECT_TRUE(focusPlaced) << test.name;
        const StandInLog log = ReadLog();
        ASSERT_EQ(log.calls.size(), 1u) << test.name;
        EXPECT_EQ(log.calls.front().context, kMainDialogContext) << test.name;
        EXPECT_TRUE(boxes.Boxes().empty()) << test.name;
    }
}
