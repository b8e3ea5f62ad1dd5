#pragma once
// Creating a customer-management account: the account file (a TCustomerMgt object stream) and its order
// tables extracted from the template archive "newaccount.dat" of the order manager's program folder.
// Shared by TallyBrisk's administration window and TallyCustMngmt (window and command line).
//
// An account is never created over another one: a folder whose "cmDB/" already holds order tables, or an
// account file that already exists, is refused before anything is written.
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
    quint16 language = 0;   // the account's language identifier (0: the market's default language)
  };

  enum class TProblem { None, FileName, RegistrationId, Password, Confirmation, Exists, Archive, Write };

  // Proposes (and creates) a folder "cm/order N" below the user's TallyBrisk data folder.
  static QString ProposeFolder();

  // At least six characters once leading blanks are removed, letters and digits only.
  static bool IsValidPassword(const QString &password);
  static QString InvalidPasswordMessage();
  static QString NotConfirmedMessage();

  // The order manager's program folder: "AppDir" of its settings, or this program's folder.
  static QString CustomerManagerFolder();
  // The password of "newaccount.dat": the setting "AccountTemplatePassword" under "\Software\Kelvo\Tallypro",
  // whose built-in default (DefaultAccountArchivePassword) the build uses when it makes the archive.
  static QString AccountArchivePassword();
  static QString DefaultAccountArchivePassword();
  // The template archive this program would use.
  static QString TemplateArchive();

  // Whether `folder` already holds an account: a "cmDB/" with order tables in it.
  static bool HoldsAccount(const QString &folder);
  // The account file the fields name: folder + file name without extension + ".ord".
  static QString AccountFile(const TFields &fields);

  // Runs the OK checks and creates the account. On a problem `message` holds the system's text (the
  // caller shows it as an error, or as a warning for a missing Registration ID) and nothing was written.
  // `accountFile` receives the path of the written ".ord" file.
  static TProblem Create(const TFields &fields, QString *message, QString *accountFile = nullptr);
};
