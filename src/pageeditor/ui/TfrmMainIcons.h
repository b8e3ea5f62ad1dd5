#pragma once
// The pictures of the editor's tool bar buttons, drawn by the program so that they look the same on every
// desktop theme.
#include <QIcon>
#include <QString>

namespace kelvo::pageeditor {

QIcon ApplicationIcon();
// A tool bar picture by name ("new", "open", "save", "bold", "alignLeft", ...).
QIcon ToolIcon(const QString &name);

} // namespace kelvo::pageeditor
