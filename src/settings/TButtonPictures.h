#pragma once
// Where the pictures of the navigation buttons and the buy button live. The shipped ones are in the program
// folder ("Themes/_Common/themebuttons/", "Themes/_Common/buybuttons/"), which is never written to; the
// pictures a merchant chooses are copied into the user's own folders ($XDG_DATA_HOME/Kelvo/TallyBrisk/
// themebuttons/ and buybuttons/). A button names its picture by file name only; the user's folder is looked
// at first.
#include <QString>

enum class TButtonKind { ThemeButton, BuyButton };

namespace kelvo {

QString ShippedButtonFolder(TButtonKind kind);
QString UserButtonFolder(TButtonKind kind);

// The picture file of a button's file name: in the user's folder, else in the shipped one; empty when
// neither holds it (or the name is empty or not a plain file name).
QString FindButtonPicture(TButtonKind kind, const QString &fileName);

// Takes a picture the merchant chose for a button. A picture that already lies in the user's or the shipped
// folder is used where it is. Any other is copied into the user's folder: under its own name, unless a
// different file of that name is already known there or in the shipped folder, in which case under the
// first free name "NAME_2.gif", "NAME_3.gif" ... (a file with the same bytes is reused). Returns the file
// name the button stores, or an empty text with `error` set when the picture could not be copied.
QString ImportButtonPicture(TButtonKind kind, const QString &sourcePath, QString *error = nullptr);

} // namespace kelvo
