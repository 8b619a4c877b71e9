#pragma once
// Salted, slow password hashes (PBKDF2 with HMAC-SHA-256 through OpenSSL's
// libcrypto) for the logo lock. A verifier is one line of text:
//   pbkdf2-sha256$<iterations>$<salt, base64>$<digest, base64>
// The password itself is never kept.
#include <QString>

namespace pf {

// A new verifier of the password, with a fresh random salt of 16 bytes; empty
// when the system's random source fails (the caller then refuses the lock).
QString MakePasswordVerifier(const QString& password);
// True when the text has the verifier's form (as opposed to a password kept in
// clear by an earlier version).
bool IsPasswordVerifier(const QString& text);
// True when the typed text matches the stored value: hashed with the
// verifier's salt and count and compared in constant time; a stored value not
// in the verifier's form (an earlier version's clear password) matches only the
// identical text, also compared in constant time.
bool PasswordMatches(const QString& stored, const QString& typed);
// The stored value as it is to be written: a verifier stays, a clear password
// of an earlier version becomes its verifier, an empty value stays empty.
QString VerifierForStorage(const QString& stored);

}  // namespace pf
