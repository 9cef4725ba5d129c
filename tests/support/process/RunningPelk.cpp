// pelk.exe copied into a folder of its own under a chosen file name, started there, with its dialog.
#include "RunningPelk.h"

#include <system_error>

#include "Programs.h"
#include "ui/Controls.h"
#include "ui/TopLevel.h"
#include "ui/Wait.h"

namespace process {

std::optional<MessageBoxSeen> AnswerMessageBox(DWORD processId, HWND owner) {
    const HWND box = ui::WaitForTopLevel(processId, L"#32770", owner, nullptr);
    if (box == nullptr)
        return std::nullopt;
    // Both texts are read before the click, since the box's window is gone afterwards.
    MessageBoxSeen seen{ui::WindowText(box), ui::ItemText(box, ui::kMessageBoxTextId)};
    ui::Click(box, IDOK);
    if (!ui::WaitUntil([box] { return !IsWindow(box); }))
        return std::nullopt;
    ui::Settle(owner);
    return seen;
}

RunningPelk::RunningPelk(const Placement& placement) {
    const std::filesystem::path& folder = m_folder.Path();
    std::error_code error;
    const std::filesystem::path copy = folder / placement.fileName;
    // The program comes first, under its chosen name; the files beside it keep their own names.
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> copies = {
        {ProgramUnderTest(), copy}};
    for (const auto& file : placement.beside)
        copies.emplace_back(file, folder / file.filename());
    for (const auto& [from, to] : copies) {
        // copy_file does not overwrite by default, so two files with the same target name end in a
        // problem here.
        if (!std::filesystem::copy_file(from, to, error)) {
            m_problem = "cannot copy \"" + from.string() + "\": " + error.message();
            return;
        }
    }
    // Started from the copy, so the child's current directory is the scratch folder. After a
    // failed copy m_process stays empty, and the members that reach through it must not be called;
    // a null Dialog() tells the caller so.
    m_process.emplace(copy);
    if (!m_process->Started()) {
        m_problem =
            "cannot start \"" + copy.string() + "\": error " + std::to_string(m_process->StartError());
        return;
    }
    m_dialog = ui::WaitForTopLevel(m_process->Id(), L"#32770", nullptr, L"pelk");
    if (m_dialog == nullptr)
        m_problem = "no dialog captioned \"pelk\" came up";
}

std::optional<MessageBoxSeen> RunningPelk::AnswerMessageBox() const {
    // The namespace is spelled out because the plain name would find this member and hide the free
    // function.
    return process::AnswerMessageBox(m_process->Id(), m_dialog);
}

} // namespace process
