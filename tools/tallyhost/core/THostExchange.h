#pragma once
// One request the hosting server answers, as the HTTP front hands it over once it has arrived whole, and
// the reply to it.
#include <QByteArray>
#include <QString>
#include <utility>

namespace kelvo::hosting {

struct THostRequest {
  QByteArray method; // "GET", "POST" ...
  QByteArray target; // the address with its query
  QByteArray body;
  int codePage = 0; // the "CodePage" header the programs send; 0 when there is none
  QString client;   // the peer's address
};

struct THostReply {
  THostReply() = default;
  THostReply(int status_, QByteArray contentType_, QByteArray body_)
      : status(status_), contentType(std::move(contentType_)), body(std::move(body_)) {}

  int status = 200;
  QByteArray contentType = "text/plain; charset=utf-8";
  QByteArray body;
  // A file to send as the body instead (a page of the served site): its path and size.
  QString file;
  qint64 fileSize = 0;
};

} // namespace kelvo::hosting
