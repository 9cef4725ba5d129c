// Checks shared by the tests that drive the real main dialog against the model of its exchange.
#pragma once

#include <string>

#include "ExchangeModel.h"
#include "pelk/MainDialogFixture.h"

namespace robustness {

// Checks the three fields and the members against the model; `where` names the case in a failure.
void ExpectMatchesModel(HWND dialog, const InspectablePelkDlg& dlg, const ModelDialog& model,
                        const std::string& where);

} // namespace robustness
