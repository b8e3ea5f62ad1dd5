#pragma once
// Merchant passwords are kept only as a salted, slow digest: the suite's one password-digest helper
// (kelvo::TPasswordDigest, PBKDF2-HMAC-SHA256 with the iteration count stored beside the salt).
#include "TPasswordDigest.h"

namespace kelvo::hosting {

using TPasswordHash = kelvo::TPasswordDigest;

} // namespace kelvo::hosting
