#pragma once
// Makes the page of each index and connects the pages that depend on each other.
#include <QList>
#include <functional>

class QWidget;
class TAdminPage;
struct TAdminContext;

TAdminPage *CreateAdminPage(int page, TAdminContext &context, QWidget *parent);
// Wires what one page tells another (the tree frame's colour to the sample tree) and calls `themeChosen` when
// a theme is chosen in the list.
void ConnectPages(const QList<TAdminPage *> &pages, const std::function<void()> &themeChosen);
