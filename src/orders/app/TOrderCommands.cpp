/*
 * Runs the customer-management program's commands without a window. RunOrderCommand matches the
 * first argument against the OrderCommands table, prints help or the version, or hands the
 * remaining arguments to the command's handler. Each handler pulls its named options out with
 * Args, checks that only the expected positional arguments remain, and returns 2 with a usage line
 * on bad input. Most handlers then go through withAccount, which opens the account (password on
 * standard input), runs the work, turns table errors into exit 1 and closes the account. List
 * output is one tab-separated line per item, with field() keeping each value on its line.
 */
#include "TOrderCommands.h"

#include "TApp.h"
#include "TConsoleOrderManagerUi.h"
#include "TCustomerMgt.h"
#include "TLanguages.h"
#include "TNewAccount.h"
#include "TOrderManagerSession.h"
#include "TOrderDownload.h"
#include "TOrders.h"
#include "Table.h"
#include "SystemLocale.h"

#include "TCustomer.h"
#include "TCustomerGroup.h"
#include "TCustomerGroups.h"
#include "TCustomers.h"
#include "TEmailMessage.h"
#include "TEmailTemplate.h"
#include "TEmailTemplates.h"
#include "TMailLog.h"
#include "TMailSender.h"
#include "TOrder.h"
#include "TOrderReport.h"
#include "TReportDocument.h"
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QSaveFile>
#include <QFileInfo>
#include <optional>

namespace {

// The arguments of one command: options with a value ("--user USER") taken out by name, the rest positional.
class Args {
public:
  explicit Args(QStringList args) : m_args(std::move(args)) {}
  // The value of an option given once; nothing when absent. A missing value or a second occurrence is an error.
  std::optional<QString> Take(const QString &name) {
    // Only the first occurrence is taken; a later one is reported below as given twice.
    const qsizetype at = m_args.indexOf(name);
    if (at < 0) return std::nullopt;
    // A following option counts as a missing value. For example, "--user --x" records the error
    // and removes only "--user", so "--x" stays among the remaining arguments.
    if (at + 1 >= m_args.size() || m_args[at + 1].startsWith("--")) {
      m_error = QCoreApplication::translate("TOrderCommands", "%1 needs a value.").arg(name);
      m_args.remove(at);
      return std::nullopt;
    }
    const QString value = m_args[at + 1];
    m_args.remove(at, 2);
    // The value is still returned; the recorded error surfaces when Positional is called.
    if (m_args.contains(name)) m_error = QCoreApplication::translate("TOrderCommands", "%1 is given twice.").arg(name);
    return value;
  }
  // Every value of an option that may be given several times, in the order given.
  QStringList TakeAll(const QString &name) {
    QStringList values;
    for (qsizetype at = m_args.indexOf(name); at >= 0; at = m_args.indexOf(name)) {
      if (at + 1 >= m_args.size() || m_args[at + 1].startsWith("--")) {
        m_error = QCoreApplication::translate("TOrderCommands", "%1 needs a value.").arg(name);
        m_args.remove(at);
        continue;
      }
      values << m_args[at + 1];
      m_args.remove(at, 2);
    }
    return values;
  }
  // The positional arguments, when there are exactly `count` and no unknown option is left.
  bool Positional(int count, QStringList *out) {
    // Records only the first unknown option, and only when no earlier error exists. Any argument
    // starting with "--" counts as an option, so a positional argument can never begin with "--".
    for (const QString &a : m_args)
      if (a.startsWith("--") && m_error.isEmpty()) m_error = QCoreApplication::translate("TOrderCommands", "Unknown option %1.").arg(a);
    // The count is checked only when nothing else went wrong. For example, with count 1, ["a.ord",
    // "b"] gives "Wrong number of arguments."
    if (m_error.isEmpty() && m_args.size() != count) m_error = QCoreApplication::translate("TOrderCommands", "Wrong number of arguments.");
    *out = m_args;
    return m_error.isEmpty();
  }
  QString Error() const { return m_error; }

private:
  QStringList m_args;
  QString m_error;
};

// Returns 2, the exit status the help text gives for wrong arguments.
int usageError(QTextStream &err, const QString &problem, const QString &usage) {
  err << problem << "\n" << QCoreApplication::translate("TOrderCommands", "Usage: TallyCustMngmt %1").arg(usage) << Qt::endl;
  return 2;
}

// Opens an account for a command: its password is the next line of standard input.
bool openAccount(TOrderManagerSession &session, const QString &file, QTextStream &err) {
  // Checked before the session is asked to open the file, so a wrong path is reported and no
  // password line is read.
  if (!QFileInfo(file).isFile()) {
    err << QCoreApplication::translate("TOrderCommands", "The account file '%1' does not exist.").arg(file) << Qt::endl;
    return false;
  }
  return session.OpenAccountFile(QFileInfo(file).absoluteFilePath());
}

const char *kNewAccountUsage =
    "--new-account FOLDER NAME --registration-id ID [--merchant-name TEXT] [--email ADDRESS] [--language LCID]";
const char *kDownloadUsage = "--download ACCOUNT.ord --user USER";
const char *kOrdersUsage = "--orders ACCOUNT.ord [--status all|new|unprocessed|processed]";

int newAccount(const QStringList &arguments, QTextStream &in, QTextStream &out, QTextStream &err) {
  Args args(arguments);
  // All options are taken out before Positional, so exactly FOLDER and NAME must remain.
  const auto registration = args.Take("--registration-id");
  const auto merchant = args.Take("--merchant-name");
  const auto email = args.Take("--email");
  const auto language = args.Take("--language");
  QStringList positional;
  if (!args.Positional(2, &positional)) return usageError(err, args.Error(), kNewAccountUsage);
  if (!registration) return usageError(err, QCoreApplication::translate("TOrderCommands", "--registration-id is required."), kNewAccountUsage);
  TNewAccount::TFields f;
  f.folder = positional[0];
  f.fileName = positional[1];
  f.registrationId = *registration;
  f.businessName = merchant.value_or(QString());
  f.emailAddress = email.value_or(QString());
  if (language) {
    bool ok = false;
    const int lcid = language->toInt(&ok);
    // Rejects non-numbers, and numbers for which LanguageByLcid returns lcid 0.
    if (!ok || kelvo::LanguageByLcid(lcid).lcid == 0)
      return usageError(err, QCoreApplication::translate("TOrderCommands", "Unknown language identifier: %1").arg(*language), kNewAccountUsage);
    f.language = quint16(lcid);
  } else {
    // Without --language, the system's default language is used, looked up the same way.
    f.language = quint16(kelvo::LanguageByLcid(kelvo::SystemDefaultLcid()).lcid);
  }
  // Both lines are read before the folder check, so they are consumed even when the folder turns
  // out to be missing.
  f.password = in.readLine();
  f.confirmation = in.readLine();
  if (!QFileInfo(f.folder).isDir()) {
    err << QCoreApplication::translate("TOrderCommands", "The folder '%1' does not exist.").arg(f.folder) << Qt::endl;
    return 1;
  }
  QString message, file;
  if (TNewAccount::Create(f, &message, &file) != TNewAccount::TProblem::None) {
    err << message.replace("\r\n", "\n") << Qt::endl;
    return 1;
  }
  out << file << Qt::endl;
  return 0;
}

int download(const QStringList &arguments, QTextStream &in, QTextStream &out, QTextStream &err) {
  Args args(arguments);
  const auto user = args.Take("--user");
  QStringList positional;
  if (!args.Positional(1, &positional)) return usageError(err, args.Error(), kDownloadUsage);
  if (!user) return usageError(err, QCoreApplication::translate("TOrderCommands", "--user is required."), kDownloadUsage);
  TApp app;
  TConsoleOrderManagerUi ui(in, err);
  TOrderManagerSession session(app, ui);
  if (!openAccount(session, positional[0], err)) return 1;
  // Read after the account is open, so it is the line that follows the account password on
  // standard input.
  const QString password = in.readLine();
  auto orders = app.Orders();
  // The lambda holds out by reference; it is used only while DownloadOrders runs below.
  QObject::connect(orders.get(), &TOrders::DownloadProgress, [&out](int done, int total) {
    out << TOrderDownload::ProgressText(done, total) << Qt::endl;
  });
  const QString message = orders->DownloadOrders(*user, password);
  session.CloseAccount();
  QString shown = message;
  shown.replace("\r\n", "\n");
  // Success is recognised only by these two exact messages; any other text goes to standard error
  // and gives exit 1.
  if (message == TOrderDownload::NoOrdersMessage() || message == TOrderDownload::AllDownloadedMessage()) {
    out << shown << Qt::endl;
    return 0;
  }
  err << shown << Qt::endl;
  return 1;
}

int listOrders(const QStringList &arguments, QTextStream &in, QTextStream &out, QTextStream &err) {
  Args args(arguments);
  const QString status = args.Take("--status").value_or("all");
  QStringList positional;
  if (!args.Positional(1, &positional)) return usageError(err, args.Error(), kOrdersUsage);
  kelvo::TableFilter filter;
  // "new" means dated at or after midnight today. An unknown status gives exit 2 before any
  // account is opened.
  if (status == "new")
    filter = kelvo::TableFilter::Condition("DateAndTime", kelvo::FilterOp::GreaterOrEqual,
                                           QDateTime(QDate::currentDate(), QTime(0, 0)));
  else if (status == "unprocessed") filter = kelvo::TableFilter::Equals("OrderStatus", 0);
  else if (status == "processed") filter = kelvo::TableFilter::Equals("OrderStatus", 1);
  else if (status != "all") return usageError(err, QCoreApplication::translate("TOrderCommands", "Unknown status %1.").arg(status), kOrdersUsage);
  TApp app;
  TConsoleOrderManagerUi ui(in, err);
  TOrderManagerSession session(app, ui);
  if (!openAccount(session, positional[0], err)) return 1;
  auto orders = app.Orders();
  orders->SetFilter(filter);
  for (int i = 0; i < orders->Count(); ++i) {
    const auto order = orders->Items(i);
    // Tab-separated line: the total is printed with two decimals, for example 12.5 becomes
    // "12.50".
    out << order->ID() << '\t' << order->Date().toString("yyyy-MM-dd HH:mm:ss") << '\t'
        << TOrder::StatusText(order->Status()) << '\t'
        << order->CustomerName() << '\t' << QString::number(order->Total(), 'f', 2) << '\n';
  }
  out.flush();
  session.CloseAccount();
  return 0;
}

// Parses an identifier argument (a positive number).
bool readId(const QString &text, quint32 *id) {
  // Accepts only unsigned numbers above zero: "42" gives 42, while "0" and "abc" are refused.
  bool ok = false;
  const uint value = text.toUInt(&ok);
  if (!ok || value == 0) return false;
  *id = value;
  return true;
}

// A command that works on an open account: opens it (password on standard input), runs `work`, closes it.
// Table errors reach standard error and give 1.
int withAccount(const QString &file, QTextStream &in, QTextStream &err,
                const std::function<int(TApp &, TOrderManagerSession &)> &work) {
  TApp app;
  TConsoleOrderManagerUi ui(in, err);
  TOrderManagerSession session(app, ui);
  if (!openAccount(session, file, err)) return 1;
  // Starts at 1, so a TableError thrown by work gives exit 1. The account is closed in both cases.
  int result = 1;
  try {
    result = work(app, session);
  } catch (const kelvo::TableError &e) {
    err << e.Message() << Qt::endl;
  }
  session.CloseAccount();
  return result;
}

// Fields of a list line: tabs and line breaks inside a field become blanks, so a line stays one item.
QString field(QString text) {
  for (QChar &c : text)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return text;
}

const char *kReportUsage = "--report ACCOUNT.ord ORDER (--html FILE | --pdf FILE)";
const char *kCustomersUsage = "--customers ACCOUNT.ord [--group ID]";
const char *kGroupsUsage = "--groups ACCOUNT.ord";
const char *kAddTemplateUsage = "--add-template ACCOUNT.ord NAME --subject TEXT --body FILE";
const char *kTemplatesUsage = "--templates ACCOUNT.ord";
const char *kSendUsage = "--send ACCOUNT.ord --template ID (--customer ID | --group ID)...";
const char *kMailLogUsage = "--mail-log ACCOUNT.ord --list sent|outbox|failed";

int report(const QStringList &arguments, QTextStream &in, QTextStream &out, QTextStream &err) {
  Args args(arguments);
  const auto html = args.Take("--html");
  const auto pdf = args.Take("--pdf");
  QStringList positional;
  if (!args.Positional(2, &positional)) return usageError(err, args.Error(), kReportUsage);
  // Exactly one of the two is required: both or neither gives exit 2.
  if (bool(html) == bool(pdf))
    return usageError(err, QCoreApplication::translate("TOrderCommands", "Give either --html FILE or --pdf FILE."), kReportUsage);
  quint32 number = 0;
  if (!readId(positional[1], &number))
    return usageError(err, QCoreApplication::translate("TOrderCommands", "ORDER must be an order number."), kReportUsage);
  return withAccount(positional[0], in, err, [&](TApp &app, TOrderManagerSession &) {
    const auto order = app.Orders()->ItemByID(number);
    const QString text = TOrderReport::Html(*order, app.Merchant(), kelvo::ProgramFolder());
    QString error;
    // The output file written is the one whose option was given; its path is printed on success.
    const bool written = html ? TReportDocument::WriteHtml(text, *html, &error) : TReportDocument::WritePdf(text, *pdf, &error);
    if (!written) {
      err << error << Qt::endl;
      return 1;
    }
    out << (html ? *html : *pdf) << Qt::endl;
    return 0;
  });
}

int listCustomers(const QStringList &arguments, QTextStream &in, QTextStream &out, QTextStream &err) {
  Args args(arguments);
  const auto group = args.Take("--group");
  QStringList positional;
  if (!args.Positional(1, &positional)) return usageError(err, args.Error(), kCustomersUsage);
  quint32 groupId = 0;
  // A --group value must be a valid identifier. Because readId refuses 0, groupId 0 below means
  // the option was absent.
  if (group && !readId(*group, &groupId))
    return usageError(err, QCoreApplication::translate("TOrderCommands", "--group needs a group identifier."), kCustomersUsage);
  return withAccount(positional[0], in, err, [&](TApp &app, TOrderManagerSession &) {
    const auto customers = groupId ? app.CustomerGroups()->ItemByID(groupId)->Members() : app.Customers();
    for (int i = 0; i < customers->Count(); ++i) {
      const auto c = customers->Items(i);
      out << c->ID() << '\t' << field(c->Name()) << '\t' << field(c->EmailAddress()) << '\n';
    }
    out.flush();
    return 0;
  });
}

int listGroups(const QStringList &arguments, QTextStream &in, QTextStream &out, QTextStream &err) {
  Args args(arguments);
  QStringList positional;
  if (!args.Positional(1, &positional)) return usageError(err, args.Error(), kGroupsUsage);
  return withAccount(positional[0], in, err, [&](TApp &app, TOrderManagerSession &) {
    const auto groups = app.CustomerGroups();
    for (int i = 0; i < groups->Count(); ++i) {
      const auto g = groups->Items(i);
      // Columns: identifier, name, parent group identifier (0 means none, per the help text) and
      // member count.
      out << g->ID() << '\t' << field(g->Name()) << '\t' << g->ParentGroupID() << '\t' << g->Members()->Count() << '\n';
    }
    out.flush();
    return 0;
  });
}

int addTemplate(const QStringList &arguments, QTextStream &in, QTextStream &out, QTextStream &err) {
  Args args(arguments);
  const auto subject = args.Take("--subject");
  const auto body = args.Take("--body");
  QStringList positional;
  if (!args.Positional(2, &positional)) return usageError(err, args.Error(), kAddTemplateUsage);
  if (!subject || !body)
    return usageError(err, QCoreApplication::translate("TOrderCommands", "--subject and --body are required."), kAddTemplateUsage);
  // The name is trimmed here and when it is stored, so a blank name gives exit 2.
  if (positional[1].trimmed().isEmpty())
    return usageError(err, QCoreApplication::translate("TOrderCommands", "You must enter a template name!"), kAddTemplateUsage);
  // The body file is read before the account is opened, so an unreadable file gives exit 1 without
  // a password being read.
  QFile file(*body);
  if (!file.open(QIODevice::ReadOnly)) {
    err << QCoreApplication::translate("TOrderCommands", "The file '%1' cannot be read.").arg(*body) << Qt::endl;
    return 1;
  }
  const QString html = QString::fromUtf8(file.readAll());
  return withAccount(positional[0], in, err, [&](TApp &app, TOrderManagerSession &) {
    const auto t = app.EmailTemplates()->Add();
    t->SetName(positional[1].trimmed());
    t->SetSubject(*subject);
    t->SetMessageBody(TEmailMessage::WrapBody(TEmailMessage::InnerBody(html)));
    t->Update();
    // The identifier is printed after Update, once the template has been stored.
    out << t->ID() << Qt::endl;
    return 0;
  });
}

int listTemplates(const QStringList &arguments, QTextStream &in, QTextStream &out, QTextStream &err) {
  Args args(arguments);
  QStringList positional;
  if (!args.Positional(1, &positional)) return usageError(err, args.Error(), kTemplatesUsage);
  return withAccount(positional[0], in, err, [&](TApp &app, TOrderManagerSession &) {
    const auto templates = app.EmailTemplates();
    for (int i = 0; i < templates->Count(); ++i) {
      const auto t = templates->Items(i);
      out << t->ID() << '\t' << field(t->Name()) << '\t' << field(t->Subject()) << '\n';
    }
    out.flush();
    return 0;
  });
}

int send(const QStringList &arguments, QTextStream &in, QTextStream &out, QTextStream &err) {
  // The recipients in the order given, customers and groups mixed.
  QList<TMailRecipient> recipients;
  QStringList rest;
  QString problem;
  // --customer and --group may repeat and interleave, so they are collected here before Args sees
  // the rest. For example, "a.ord --template 4 --group 2 --customer 9" gives recipients [Group 2,
  // Customer 9] and leaves ["a.ord", "--template", "4"].
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString &a = arguments[i];
    if (a == "--customer" || a == "--group") {
      quint32 id = 0;
      // A missing or invalid identifier stops the scan, and the command gives exit 2.
      if (i + 1 >= arguments.size() || !readId(arguments[i + 1], &id)) {
        problem = QCoreApplication::translate("TOrderCommands", "%1 needs an identifier.").arg(a);
        break;
      }
      recipients << (a == "--customer" ? TMailRecipient::Customer(id) : TMailRecipient::Group(id));
      ++i;
    } else {
      rest << a;
    }
  }
  if (!problem.isEmpty()) return usageError(err, problem, kSendUsage);
  Args args(rest);
  const auto templ = args.Take("--template");
  QStringList positional;
  if (!args.Positional(1, &positional)) return usageError(err, args.Error(), kSendUsage);
  quint32 templateId = 0;
  if (!templ || !readId(*templ, &templateId))
    return usageError(err, QCoreApplication::translate("TOrderCommands", "--template needs a template identifier."), kSendUsage);
  if (recipients.isEmpty())
    return usageError(err, QCoreApplication::translate("TOrderCommands", "Please Select a recipient before sending this email"), kSendUsage);
  return withAccount(positional[0], in, err, [&](TApp &app, TOrderManagerSession &) {
    const auto t = app.EmailTemplates()->ItemByID(templateId);
    TSmtpServerHandOver handOver;
    TMailSender sender(app, handOver);
    const auto outcomes = sender.Send(recipients, t->Subject(), t->MessageBody());
    for (const auto &o : outcomes) {
      // A customerId of 0 is printed as "-".
      out << (o.customerId ? QString::number(o.customerId) : QString("-")) << '\t' << field(o.name) << '\t'
          << field(o.address) << '\t'
          << (o.queued ? QStringLiteral("queued") : field(o.reason)) << '\n'; // "queued" stays a keyword for scripts
    }
    out.flush();
    // Exit 0 needs every message queued and at least one outcome, so an empty outcome list gives
    // 1.
    return sender.AllQueued() && !outcomes.isEmpty() ? 0 : 1;
  });
}

int mailLog(const QStringList &arguments, QTextStream &in, QTextStream &out, QTextStream &err) {
  Args args(arguments);
  const auto list = args.Take("--list");
  QStringList positional;
  if (!args.Positional(1, &positional)) return usageError(err, args.Error(), kMailLogUsage);
  TMailLog::TList which = TMailLog::TList::Sent;
  // An absent --list, or a name ListByName does not know, gives exit 2.
  if (!list || !TMailLog::ListByName(*list, &which))
    return usageError(err, QCoreApplication::translate("TOrderCommands", "--list must be sent, outbox or failed."), kMailLogUsage);
  return withAccount(positional[0], in, err, [&](TApp &app, TOrderManagerSession &) {
    for (const auto &e : TMailLog::Read(which, app.DatabaseDirectory())) {
      out << e.file << '\t' << field(e.subject) << '\t' << field(e.to) << '\t' << field(e.from);
      // Only the failed list gets the extra reason column.
      if (which == TMailLog::TList::Failed) out << '\t' << e.reason;
      out << '\n';
    }
    out.flush();
    return 0;
  });
}

} // namespace

// Each entry holds the command name, usage, help text and handler. The table order is the order
// --help prints them in, and the first matching name wins in RunOrderCommand.
QList<TOrderCommand> OrderCommands() {
  return {
      {"--new-account", kNewAccountUsage,
       QCoreApplication::translate("TOrderCommands", "Creates a customer-management account NAME.ord with its order tables in FOLDER and prints its path. "
          "Standard input: the account password, then its confirmation (at least 6 letters and digits)."),
       newAccount},
      {"--download", kDownloadUsage,
       QCoreApplication::translate("TOrderCommands", "Downloads the orders waiting on the hosting server into the account, printing the progress and the "
          "outcome. Standard input: the account password, then the password of USER on the hosting server."),
       download},
      {"--orders", kOrdersUsage,
       QCoreApplication::translate("TOrderCommands", "Prints the account's orders, one line each: number, date, status, customer and total, separated by "
          "tabs. Standard input: the account password."),
       listOrders},
      {"--report", kReportUsage,
       QCoreApplication::translate("TOrderCommands", "Writes the report of order ORDER as an HTML page or a PDF file. Standard input: the account password."),
       report},
      {"--customers", kCustomersUsage,
       QCoreApplication::translate("TOrderCommands", "Prints the customers (of one group with --group), one line each: identifier, name and e-mail "
          "address, separated by tabs. Standard input: the account password."),
       listCustomers},
      {"--groups", kGroupsUsage,
       QCoreApplication::translate("TOrderCommands", "Prints the customer groups, one line each: identifier, name, parent group (0: none) and "
          "number of members. Standard input: the account password."),
       listGroups},
      {"--add-template", kAddTemplateUsage,
       QCoreApplication::translate("TOrderCommands", "Adds an e-mail template NAME whose body is the HTML of FILE (UTF-8) and prints its identifier. "
          "Standard input: the account password."),
       addTemplate},
      {"--templates", kTemplatesUsage,
       QCoreApplication::translate("TOrderCommands", "Prints the e-mail templates, one line each: identifier, name and subject. Standard input: the "
          "account password."),
       listTemplates},
      {"--send", kSendUsage,
       QCoreApplication::translate("TOrderCommands", "Hands a template to the mail server, one message per customer and per member of each group, "
          "and prints one line per message: customer, name, address, and \"queued\" or why it was not. Exit 1 when "
          "any was not queued. Standard input: the account password."),
       send},
      {"--mail-log", kMailLogUsage,
       QCoreApplication::translate("TOrderCommands", "Prints the messages of the mail log's list, one line each: file, subject, recipient and sender "
          "(and the reason for failed ones). Standard input: the account password."),
       mailLog},
  };
}

int RunOrderCommand(const QStringList &arguments) {
  QTextStream in(stdin);
  QTextStream out(stdout);
  QTextStream err(stderr);
  // arguments[0] is the program itself; value(1) gives an empty string when there is no first
  // argument.
  const QString first = arguments.value(1);
  if (first == "--help" || first == "-h") {
    out << "Usage: TallyCustMngmt [ACCOUNT.ord]\n       TallyCustMngmt COMMAND ...\n\n"
        << QCoreApplication::translate("TOrderCommands", "Without a command TallyCustMngmt opens its main window, on the given account file if there is one.")
        << "\n\n"
        << QCoreApplication::translate("TOrderCommands", "Commands (no window; secrets are read from standard input, one line each, in the order given):")
        << "\n";
    for (const TOrderCommand &c : OrderCommands()) out << "  " << c.usage << "\n      " << c.help << "\n";
    out << "  --version\n      " << QCoreApplication::translate("TOrderCommands", "Shows the program's version.") << "\n"
        << "  --help\n      " << QCoreApplication::translate("TOrderCommands", "Shows this text.") << "\n\n"
        << QCoreApplication::translate("TOrderCommands", "Exit status: 0 done, 1 refused or failed (the reason on standard error), 2 wrong arguments.") << "\n";
    out.flush();
    return 0;
  }
  if (first == "--version") {
    out << "TallyCustMngmt " << KELVO_VERSION << Qt::endl;
    return 0;
  }
  for (const TOrderCommand &c : OrderCommands())
    if (c.name == first) return c.run(arguments.mid(2), in, out, err);
  if (first.startsWith("--")) {
    err << QCoreApplication::translate("TOrderCommands", "Unknown command %1; see TallyCustMngmt --help.").arg(first) << Qt::endl;
    return 2;
  }
  // No command returns -1. This value stands for a first argument that is not an option, such as
  // an account file, or no argument at all.
  return -1;
}
