#pragma once
// Sending one message to customers, groups and typed addresses: one message per recipient, handed to the
// mail server (KelvoSMTPServer) over its automation interface on the session bus. Used by the message window
// and by "TallyCustMngmt --send".
//
// Every address is checked before anything is handed over (TEmailMessage::IsValidRecipient): an invalid one
// is reported and never handed over. A hand-over that fails is reported and stops the sending; the sender
// remembers what was handed over, so sending again (after the merchant mended the problem) goes only to the
// recipients not yet done — a group's members already done are not sent to again.
#include <QList>
#include <QSet>
#include <QString>
#include <functional>

class TApp;

// One entry of a message's recipient list.
struct TMailRecipient {
  enum class Kind { Customer, Group, Address };
  Kind kind = Kind::Customer;
  quint32 id = 0;  // CustomerID or EmailGroupID
  QString address; // Kind::Address: the typed address
  bool operator==(const TMailRecipient &) const = default;

  static TMailRecipient Customer(quint32 id) { return {Kind::Customer, id, {}}; }
  static TMailRecipient Group(quint32 id) { return {Kind::Group, id, {}}; }
  static TMailRecipient Address(const QString &address) { return {Kind::Address, 0, address}; }
};

// The message handed over for one recipient.
struct TOutgoingMail {
  QString destinationPath; // the account's mail folder ("cmDB/")
  QString recipient;
  QString from;
  QString subject;
  QString body;
};

// Where messages are handed to; throws TMailError when a message cannot be handed over.
class TMailHandOver {
public:
  virtual ~TMailHandOver() = default;
  virtual void HandOver(const TOutgoingMail &mail) = 0;
};

// The hand-over to KelvoSMTPServer over the session bus. When the server's service is not known to the bus
// yet, it is registered first (the bus's activation file, as "KelvoSMTPServer /RegServer" writes it), so
// the bus starts the server.
class TSmtpServerHandOver : public TMailHandOver {
public:
  // `serverProgram`: the mail server's program (default: "KelvoSMTPServer" in the program folder).
  explicit TSmtpServerHandOver(const QString &serverProgram = QString());
  void HandOver(const TOutgoingMail &mail) override;
  // Starts the mail server (when it is not running; it resumes its queue as it starts). Throws TMailError.
  void Connect();

private:
  void ensureRegistered();
  QString m_program;
  bool m_checked = false;
};

class TMailSender {
public:
  // The result of one message (one customer, one member of a group, or one typed address).
  struct TOutcome {
    TMailRecipient entry;   // the recipient-list entry it belongs to
    quint32 customerId = 0; // 0 for a typed address
    QString name;           // the customer's name or the typed address
    QString address;
    bool queued = false;
    QString reason; // why it was not queued
  };

  TMailSender(TApp &app, TMailHandOver &handOver);

  // Hands over one message per recipient not yet done (in list order; a group's members by name,
  // descending). Returns the outcome of each message tried in this call; stops after the first hand-over that
  // fails. A customer or group that no longer exists is reported like an invalid address.
  QList<TOutcome> Send(const QList<TMailRecipient> &recipients, const QString &subject, const QString &body);
  // True when the last Send handed over every message.
  bool AllQueued() const { return m_allQueued; }
  // Forgets what was done (a new message).
  void Reset();

  static QString InvalidAddressReason();
  static QString NotSentReason();

private:
  QString doneKey(const TMailRecipient &entry, quint32 customerId, const QString &address) const;

  TApp &m_app;
  TMailHandOver &m_handOver;
  QSet<QString> m_done;
  bool m_allQueued = false;
};
