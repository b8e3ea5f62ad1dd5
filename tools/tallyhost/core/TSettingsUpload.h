#pragma once
// The six settings-upload scripts in "App2Server/": each receives one group of the store's settings after the
// account fields ("username", "password", "MerchantID"). The fields are checked for form, stored in the
// order they came (replacing the group's previous upload), and answered with name=value lines.
#include "TFormFields.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kelvo::hosting {

class THostDatabase;

// The script names ("UpdateRegistration" ...), without folder and ".asp".
const QStringList &UploadScripts();

// Name=value reply lines, each ended by CR LF.
QByteArray ReplyLines(const QList<QPair<QString, QString>> &lines);
QByteArray FailureReply(const QString &reason, const QString &hint = QString());

// Checks the group's fields; returns the first fault, or an empty text when the fields are fine.
QString CheckUploadFields(const QString &script, const TFormFields &fields);

// Checks and stores one upload for an authenticated merchant and gives the reply.
QByteArray HandleUpload(THostDatabase &db, qint64 merchantId, const QString &script, const TFormFields &fields);

} // namespace kelvo::hosting
