/*
 * Reads the texts from the live controls and the numbers from the dialog object, so a mismatch in
 * either half of the exchange shows; EXPECT lets the remaining checks run after one fails.
 */
#include "RobustnessFixture.h"

namespace robustness {

void ExpectMatchesModel(HWND dialog, const InspectablePelkDlg& dlg, const ModelDialog& model,
                        const std::string& where) {
    EXPECT_EQ(ui::ItemText(dialog, IDC_EDIT_FIRST), model.first) << where;
    EXPECT_EQ(ui::ItemText(dialog, IDC_EDIT_SECOND), model.second) << where;
    EXPECT_EQ(ui::ItemText(dialog, IDC_RESULT), model.result) << where;
    EXPECT_EQ(dlg.m_nFirst, model.nFirst) << where;
    EXPECT_EQ(dlg.m_nSecond, model.nSecond) << where;
    EXPECT_EQ(dlg.m_nResult, model.nResult) << where;
}

} // namespace robustness
