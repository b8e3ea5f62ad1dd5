// The message as it goes over the wire, read back by Python's own e-mail parser: header lines folded,
// subjects encoded in words a mail program decodes to the text that was queued.
#include "MailPeers.h"
#include "TMailHeader.h"
#include "TSMTPClient.h"
#include "TSMTPMessage.h"

#include <QJsonObject>
#include <gtest/gtest.h>

// Lets googletest print a QString as quoted text in failure messages instead of as raw bytes.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using kelvo::test::mail::ReadMessageWithPython;

// Joins `times` copies of `piece`; the long subjects are built this way, so a zero count gives an
// empty string.
QString repeat(const QString &piece, int times) {
  QString text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Each subject goes through the client's wire format and is parsed back by Python's e-mail parser,
// which must return the exact text while every header line and every encoded-word stays within the
// TMailHeader limits.
TEST(WireMessage, SubjectsAreFoldedAndEncodedAsMailProgramsReadThem) {
  const struct {
    const char *name;
    QString subject;
    // When false, the wire must contain "=?", so the subject went out as encoded-words.
    bool plain; // sent as the text itself (folded), not as encoded-words
  } cases[] = {
      {"short", QStringLiteral("Your order 1001"), true},
      {"long words", repeat(QStringLiteral("Thank you for your order "), 200).trimmed(), true},
      {"one long word", QString(1200, QChar('x')), false},
      {"Chinese", repeat(QStringLiteral("您的訂單已寄出，"), 150), false},
      {"characters of four bytes", repeat(QStringLiteral("Gift 🎁 for you "), 60).trimmed(), false},
      {"text that looks encoded", QStringLiteral("Code =?UTF-8?B?SGk=?= inside"), false},
      {"accented", QStringLiteral("Commande reçue — merci"), false},
  };
  for (const auto &c : cases) {
    TSMTPMessage m;
    m.From = QStringLiteral("shop@example.test");
    m.Recipient = QStringLiteral("buyer@mail.test");
    m.Subject = c.subject;
    m.MessageBody = QStringLiteral("<p>body</p>");
    // The date is fixed so the Date header, and with it the folding of the header block, is the
    // same on every run.
    const QByteArray wire = TSMTPClient::WireMessage(m, QDateTime(QDate(2030, 1, 2), QTime(3, 4, 5), Qt::UTC));
    const QJsonObject read = ReadMessageWithPython(wire);
    // An empty object means Python could not read the message at all, so the field checks below
    // would mean nothing.
    ASSERT_FALSE(read.isEmpty()) << c.name;
    EXPECT_EQ(read["subject"].toString(), c.subject) << c.name;
    EXPECT_LE(read["longest_header_line"].toInt(), TMailHeader::LineLength) << c.name;
    EXPECT_LE(read["longest_encoded_word"].toInt(), TMailHeader::EncodedWordLength) << c.name;
    EXPECT_EQ(read["from"].toString(), m.From) << c.name;
    EXPECT_EQ(read["body"].toString().remove(QChar('\r')), QStringLiteral("<p>body</p>\n")) << c.name;
    // For the "text that looks encoded" case this passes either way, because the text itself holds
    // "=?". That case is really checked by the subject comparison: if the client sent it as plain
    // text, the parser would decode the inner word and return a different subject.
    EXPECT_EQ(!wire.contains("=?"), c.plain) << c.name;
  }
}

TEST(WireMessage, HeaderLinesAndBody) {
  TSMTPMessage m;
  m.From = QStringLiteral("shop@example.test");
  m.Recipient = QStringLiteral("buyer@mail.test");
  m.Subject = QStringLiteral("Your order 1001");
  // The body mixes CRLF, a bare LF and a bare CR; the expected bytes show each of them turned into
  // CRLF, a line holding only a dot left as it is, and a final CRLF added.
  m.MessageBody = QStringLiteral("<p>one</p>\r\n\r\n<p>two</p>\n.\rend");
  const QByteArray wire = TSMTPClient::WireMessage(m, QDateTime(QDate(2030, 1, 2), QTime(3, 4, 5), Qt::UTC));
  EXPECT_EQ(wire, QByteArray("Date: Wed, 02 Jan 2030 03:04:05 +0000\r\n"
                             "From: shop@example.test\r\n"
                             "To: buyer@mail.test\r\n"
                             "Subject: Your order 1001\r\n"
                             "MIME-Version: 1.0\r\n"
                             "Content-Type: text/html; charset=UTF-8\r\n"
                             "Content-Transfer-Encoding: 8bit\r\n"
                             "\r\n"
                             "<p>one</p>\r\n\r\n<p>two</p>\r\n.\r\nend\r\n"));
  m.Subject.clear();
  // An empty subject is written as the literal word "None", not left out or left blank.
  EXPECT_TRUE(TSMTPClient::WireMessage(m, QDateTime::currentDateTimeUtc()).contains("\r\nSubject: None\r\n"));
}

TEST(WireMessage, LongAddressesAreFoldedAtTheirSpaces) {
  TSMTPMessage m;
  // Twelve copies of "Tea Shop " make a display name far longer than one header line, so the From
  // header must be folded at its spaces and still read back to the same text.
  m.From = repeat(QStringLiteral("Tea Shop "), 12) + QStringLiteral("<shop@example.test>");
  m.Recipient = QStringLiteral("buyer@mail.test");
  const QByteArray wire = TSMTPClient::WireMessage(m, QDateTime::currentDateTimeUtc());
  const QJsonObject read = ReadMessageWithPython(wire);
  EXPECT_LE(read["longest_header_line"].toInt(), TMailHeader::LineLength);
  EXPECT_EQ(read["from"].toString(), m.From);
}

} // namespace
