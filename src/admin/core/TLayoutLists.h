#pragma once
// What the layout pages offer, read from the shared theme folder below the program folder: the brief product
// layouts (one preview bitmap per layout in "Themes/_Common/Products/", its base name being the layout's
// name) and the tree icon sets (the subfolders of "Themes/_Common/treeicons/").
#include <QString>
#include <QStringList>

namespace kelvo::admin {

// Layout names as the list shows them (underscores as blanks), in file-name order.
QStringList BriefLayouts(const QString &programFolder);
// The preview bitmap of a shown layout name; empty when there is none.
QString BriefLayoutPreview(const QString &programFolder, const QString &shownName);

// Icon-set names (entries starting with a dot skipped), in name order.
QStringList TreeIconSets(const QString &programFolder);
// The six icons of a set, in the order the sample tree draws them.
QStringList TreeIconFiles();

} // namespace kelvo::admin
