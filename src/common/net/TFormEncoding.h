#pragma once
// The body of an HTML form post (application/x-www-form-urlencoded), as the hosting server reads it.
//
// Names and values are taken as UTF-8 bytes. Letters A-Z and a-z, digits and ! $ ' ( ) * - . @ _ pass
// unchanged, a blank becomes "+", every other byte (control characters, "&", "=", "+", "%", "/", ":" and
// every byte above 126) becomes "%" and two upper-case hexadecimal digits. Every field is encoded, the
// account fields (user name, password) included, so no typed text can add or change a field.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace kelvo::net {

// The fields of a form in the order they are sent; a name may occur more than once.
using TFormFields = QList<QPair<QString, QString>>;

// One name or value, encoded.
QByteArray EncodeFormText(const QString &text);
// name=value pairs joined with "&" (no trailing "&"; empty when there are no fields).
QByteArray EncodeFormFields(const TFormFields &fields);
// Reads an encoded body back into its fields ("+" is a blank, "%XX" a byte; UTF-8). For tests and peers.
TFormFields DecodeFormFields(const QByteArray &body);

// The code page number the programs name in the "CodePage" header line: the form fields are UTF-8, whose
// Windows code page number is 65001.
inline constexpr int kFormCodePage = 65001;
// "CodePage: 65001"
QByteArray CodePageHeaderLine();

} // namespace kelvo::net
