#pragma once
// Stores one checked order reply: the order (a stored order of the same number is updated and keeps its
// status), its lines and payment details (replacing the stored ones), and the ordering customer (found by
// an exact lookup of the e-mail address; a new customer otherwise; its groups, notes, mobile number and web
// page stay as they are).
//
// Everything is written in one transaction per table file, committed together at the end: a failure
// before the commit leaves the tables exactly as they were. The order row is committed last, so even a
// crash between the commits never shows an order without its lines; such an order is not confirmed, the
// server offers it again, and the next download replaces it whole.
#include "TOrderReply.h"

class TApp;

class TOrderImport {
public:
  // Throws kelvo::TableError when the tables cannot be written.
  static void Store(TApp &app, const TOrderReply &reply);
};
