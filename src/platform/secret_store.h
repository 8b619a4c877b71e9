#pragma once
// The desktop's secret store (the Secret Service through QtKeychain), for
// passwords the user asks the program to remember. Where no secret store runs
// nothing can be remembered: Available() answers false and the windows do not
// offer it. Tests put a store of their own in place.
#include <QString>
#include <functional>
#include <optional>

namespace pf {

struct SecretStore {
    std::function<bool()> available;
    std::function<bool(const QString& key, const QString& secret)> write;
    std::function<std::optional<QString>(const QString& key)> read;
    std::function<void(const QString& key)> remove;
};

// Replaces the store (tests); an empty store puts the desktop's back.
void SetSecretStore(SecretStore store);

bool SecretStoreAvailable();
// False when the secret could not be stored.
bool WriteSecret(const QString& key, const QString& secret);
std::optional<QString> ReadSecret(const QString& key);
void RemoveSecret(const QString& key);

}  // namespace pf
