#pragma once
#include <QString>

// The start-up check of TallyBrisk and TallyCustMngmt: the HTML preview and editor engine the suite uses must
// be loadable; `message` receives the start-up message when it is not.
bool CheckHtmlEngine(QString *message);
