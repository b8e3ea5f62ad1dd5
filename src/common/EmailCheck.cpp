/*
 * A minimal shape check of an e-mail address that can also hand back a translatable warning text.
 */
#include "EmailCheck.h"

#include <QCoreApplication>

bool IsValidEmail(const QString &address, QString *warning) {
  const int at = address.indexOf('@');
  const bool valid = at > 0 && at < address.size() - 1 && address.indexOf('.', at + 1) > at;
  if (!valid && warning)
    *warning = QCoreApplication::translate("IsValidEmail",
                                           "'%1' is not a valid e-mail address.\r\nA valid address looks like "
                                           "name@example.com")
                   .arg(address);
  return valid;
}
