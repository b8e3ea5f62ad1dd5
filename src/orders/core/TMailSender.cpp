/*
 * Sends one message to a list of customers, groups and bare addresses by handing each message to
 * the SMTP server program over the D-Bus session bus. TSmtpServerHandOver checks, once per object,
 * that the server's D-Bus service is registered or activatable, and registers the program when it
 * is neither. TMailSender first expands the recipient list into planned outcomes, then hands them
 * over in order and stops trying at the first hand-over error. It remembers the keys of the
 * messages handed over across calls, so a later Send with the same list tries only what was not
 * handed over, until Reset.
 */
#include "TMailSender.h"

#include "ProgramFolder.h"
#include "TApp.h"
#include "TCustomer.h"
#include "TCustomerGroup.h"
#include "TCustomerGroups.h"
#include "TCustomers.h"
#include "TEmailMessage.h"
#include "TMailError.h"
#include "TSMTPAutomation.h"
#include "TSMTPServerClient.h"
#include "Table.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFileInfo>

namespace {
QString tr(const char *text) { return QCoreApplication::translate("TMailSender", text); }
} // namespace

TSmtpServerHandOver::TSmtpServerHandOver(const QString &serverProgram)
    : m_program(serverProgram.isEmpty() ? kelvo::ProgramFolder() + QStringLiteral("KelvoSMTPServer") : serverProgram) {}

void TSmtpServerHandOver::ensureRegistered() {
  // Set before any check, so the check runs once per object even when registration throws.
  if (m_checked) return;
  m_checked = true;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return; // the client reports it
  if (bus.interface()->isServiceRegistered(TSMTPAutomation::ServiceName)) return;
  const QDBusReply<QStringList> activatable = bus.interface()->activatableServiceNames();
  // A service that is already running, or one the bus can start on demand, needs no registration.
  if (activatable.isValid() && activatable.value().contains(TSMTPAutomation::ServiceName)) return;
  QString error;
  if (!TSMTPAutomation::RegisterServer(QFileInfo(m_program).absoluteFilePath(), &error))
    throw TMailError(TMailError::Kind::WriteFailed, error);
  // The bus reads its activation files again when asked.
  QDBusMessage reload = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ReloadConfig"));
  // Waits up to 10 seconds for the bus to reload; the reply is not checked.
  bus.call(reload, QDBus::Block, 10000);
}

void TSmtpServerHandOver::Connect() {
  ensureRegistered();
  TSMTPServerClient(QDBusConnection::sessionBus()).Connect();
}

void TSmtpServerHandOver::HandOver(const TOutgoingMail &mail) {
  ensureRegistered();
  TSMTPServerClient server(QDBusConnection::sessionBus());
  TSMTPServerClient::TMessage message = server.CreateMessage();
  message.SetProperty(QStringLiteral("DestinationPath"), mail.destinationPath);
  message.SetProperty(QStringLiteral("Recipient"), mail.recipient);
  message.SetProperty(QStringLiteral("From"), mail.from);
  message.SetProperty(QStringLiteral("Subject"), mail.subject);
  message.SetProperty(QStringLiteral("MessageBody"), mail.body);
  message.Send();
}

TMailSender::TMailSender(TApp &app, TMailHandOver &handOver) : m_app(app), m_handOver(handOver) {}

QString TMailSender::InvalidAddressReason() { return tr("The customer you have selected has an invalid email address"); }
QString TMailSender::NotSentReason() { return tr("not sent: the sending stopped before it"); }

void TMailSender::Reset() {
  // Forgets what was handed over, so the next Send tries every recipient again.
  m_done.clear();
  m_allQueued = false;
}

// One key per delivery: "c12" for customer 12, "g3:12" for customer 12 reached through group 3,
// and "a:" plus the text for a bare address. A customer in two groups, or listed alone and in a
// group, gets two keys and so two messages.
QString TMailSender::doneKey(const TMailRecipient &entry, quint32 customerId, const QString &address) const {
  switch (entry.kind) {
  case TMailRecipient::Kind::Customer: return QStringLiteral("c%1").arg(customerId);
  case TMailRecipient::Kind::Group: return QStringLiteral("g%1:%2").arg(entry.id).arg(customerId);
  case TMailRecipient::Kind::Address: break;
  }
  return QStringLiteral("a:") + address;
}

QList<TMailSender::TOutcome> TMailSender::Send(const QList<TMailRecipient> &recipients, const QString &subject,
                                               const QString &body) {
  // Every message to try, in list order.
  QList<TOutcome> planned;
  auto addCustomer = [&](const TMailRecipient &entry, const TCustomers::ItemPtr &customer) {
    TOutcome o;
    o.entry = entry;
    o.customerId = customer->ID();
    o.name = customer->Name();
    o.address = customer->EmailAddress().trimmed();
    planned << o;
  };
  auto missing = [&](const TMailRecipient &entry, const QString &text) {
    TOutcome o;
    o.entry = entry;
    o.name = text;
    o.reason = tr("no longer exists");
    planned << o;
  };
  for (const TMailRecipient &entry : recipients) {
    try {
      switch (entry.kind) {
      case TMailRecipient::Kind::Customer: addCustomer(entry, m_app.Customers()->ItemByID(entry.id)); break;
      case TMailRecipient::Kind::Group: {
        // A group becomes one planned message per current member, each tagged with the group's
        // entry.
        const auto members = m_app.CustomerGroups()->ItemByID(entry.id)->Members();
        for (int i = 0; i < members->Count(); ++i) addCustomer(entry, members->Items(i));
        break;
      }
      case TMailRecipient::Kind::Address: {
        TOutcome o;
        o.entry = entry;
        o.name = o.address = entry.address.trimmed();
        planned << o;
        break;
      }
      }
    } catch (const kelvo::TableError &) {
      missing(entry, entry.kind == TMailRecipient::Kind::Group ? tr("Group %1").arg(entry.id)
                                                               : tr("Customer %1").arg(entry.id));
    }
  }

  const QString folder = m_app.DatabaseDirectory();
  const QString from = m_app.Merchant().EmailAddress();
  const QString subjectSent = TEmailMessage::SubjectToSend(subject);
  QList<TOutcome> done;
  bool stopped = false;
  // Set true here and cleared by a missing entry, an invalid address, or a failed hand-over.
  m_allQueued = true;
  for (TOutcome &o : planned) {
    const QString key = doneKey(o.entry, o.customerId, o.address);
    // Entries handed over by an earlier call are left out of the result too, so a retry returns
    // only the rest.
    if (m_done.contains(key)) continue; // handed over by an earlier attempt
    if (!o.reason.isEmpty()) {
      m_allQueued = false;
    } else if (stopped) {
      o.reason = NotSentReason();
    } else if (!TEmailMessage::IsValidRecipient(o.address)) {
      // A bare address and a customer's address get different reasons.
      o.reason = o.entry.kind == TMailRecipient::Kind::Address ? tr("invalid email address") : InvalidAddressReason();
      m_allQueued = false;
    } else {
      try {
        m_handOver.HandOver({folder, o.address, from, subjectSent, body});
        o.queued = true;
        // Remembered only after the hand-over returns without an error.
        m_done.insert(key);
      } catch (const TMailError &e) {
        o.reason = e.text();
        // The server's error becomes this entry's reason, and every later entry of this call is
        // reported as not sent.
        stopped = true;
        m_allQueued = false;
      }
    }
    done << o;
  }
  return done;
}
