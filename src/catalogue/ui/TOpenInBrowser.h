#pragma once
// Opens an address with the system's web browser; warns "An error occurred while trying to execute your
// Internet Browser." when that fails.
#include <QString>

class QWidget;

bool OpenInBrowser(const QString &address, QWidget *parent);
