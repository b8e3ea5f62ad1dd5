#pragma once
// The pieces of an e-mail message of the order manager: the recipient check, the subject rule and the HTML
// document a message body is stored and sent as.
//
// A body is stored as a whole document whose character-set declaration names UTF-8, the encoding the bytes
// are stored and sent in. Reading a body back takes the inner HTML of its BODY element, so editing and
// saving a template again and again keeps exactly one declaration.
#include <QString>

namespace TEmailMessage {

// True when `address` can be handed to the mail server as a recipient: longer than 4 characters, an "@"
// after its first character with more than 3 characters after it, none of ".@", "@.", "/", "\\", and no
// blank, comma, semicolon, angle bracket or control character (a CR or LF would add a header line).
bool IsValidRecipient(const QString &address);

// The subject sent: "no subject" for an empty subject or "(null)"; line breaks become blanks.
QString SubjectToSend(const QString &subject);

// The stored and sent document around an inner body.
QString WrapBody(const QString &innerHtml);
// The inner HTML of the BODY element of `document` (the whole text when it has none).
QString InnerBody(const QString &document);

} // namespace TEmailMessage
