#pragma once
#include <QString>

// True when the text contains "@", not as its first or last character, and a "." somewhere after the first
// "@". When it is not valid and `warning` is given, it receives the warning to show, with an example address.
bool IsValidEmail(const QString &address, QString *warning = nullptr);
