#pragma once
// Creating a customer-management account: the account file (a TCustomerMgt object stream) and its order
// tables extracted from the template archive "newaccount.dat" of the order manager's program folder.
#include <QString>

class TNewAccount {
public:
  static constexpr int kMinPasswordLength = 6;

  struct TFields {
    QString folder;         // destination folder
    QString fileName;       // the extension is replaced by ".ord"
    QString registrationId;
    QString businessName;
    QString emailAddress;
    QString password;
    QString confirmation;
  };

  enum class TProblem { None, FileName, RegistrationId, Password, Confirmation, Archive, Write };

  // Proposes (and creates) a folder "cm/order N" below the user's TallyBrisk data folder.
  static QString ProposeFolder();

  // At least six characters once leading blanks are removed, letters and digits only.
  static bool IsValidPassword(const QString &password);
  static QString InvalidPasswordMessage();
  static QString NotConfirmedMessage();

  // The order manager's program folder: "AppDir" of its settings, or this program's folder.
  static QString CustomerManagerFolder();
  // The password of "newaccount.dat": a setting with a built-in default.
  static QString AccountArchivePassword();

  // Runs the OK checks and creates the account. On a problem `message` holds the system's text (and the
  // caller shows it as an error, or as a warning for a missing Registration ID). `accountFile` receives
  // the path of the written ".ord" file.
  static TProblem Create(const TFields &fields, QString *message, QString *accountFile = nullptr);
};
