/*
 * Keeps secrets through a replaceable set of functions, by default backed by keychain jobs. Each
 * job is asynchronous, and RunJob makes it a blocking call with a local event loop and a time
 * limit. The public functions ask for availability first, so without a store no read, write or
 * removal is tried.
 */
#include "platform/secret_store.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace pf {

namespace {

constexpr char kService[] = "Puckforge";
constexpr int kTimeoutMs = 4000;

// Runs a keychain job to its end (the store answers over D-Bus) and tells
// whether it finished without error; a store that does not answer in time
// counts as none.
bool RunJob(QKeychain::Job& job, QKeychain::Error* error = nullptr) {
    // The jobs live on the caller's stack, so they must not delete themselves when finished.
    job.setAutoDelete(false);
    QEventLoop loop;
    bool done = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] { done = true; loop.quit(); });
    QTimer::singleShot(kTimeoutMs, &loop, &QEventLoop::quit);
    job.start();
    // A job may finish inside start(); quit() then has no loop to end, and exec() would wait out
    // the whole time limit.
    if (!done) loop.exec();
    if (error) *error = done ? job.error() : QKeychain::OtherError;
    return done && job.error() == QKeychain::NoError;
}

SecretStore DesktopStore() {
    SecretStore s;
    s.available = [] {
        // Asked once per run, so a silent store costs the wait only once. A missing probe entry
        // still proves that the store answered.
        static const bool answer = [] {
            QKeychain::ReadPasswordJob job(kService);
            job.setKey("availability-probe");
            QKeychain::Error error = QKeychain::NoError;
            RunJob(job, &error);
            return error == QKeychain::NoError || error == QKeychain::EntryNotFound;
        }();
        return answer;
    };
    s.write = [](const QString& key, const QString& secret) {
        QKeychain::WritePasswordJob job(kService);
        job.setKey(key);
        job.setTextData(secret);
        return RunJob(job);
    };
    s.read = [](const QString& key) -> std::optional<QString> {
        QKeychain::ReadPasswordJob job(kService);
        job.setKey(key);
        // A missing entry, an error and a timeout all come back as nothing.
        if (!RunJob(job)) return std::nullopt;
        return job.textData();
    };
    s.remove = [](const QString& key) {
        QKeychain::DeletePasswordJob job(kService);
        job.setKey(key);
        RunJob(job);
    };
    return s;
}

SecretStore& TheSecretStore() {
    static SecretStore store = DesktopStore();
    return store;
}

}  // namespace

// Only `available` decides whether a store counts as empty; a store that sets it must set the
// other three as well, since they are called unchecked.
void SetSecretStore(SecretStore store) { TheSecretStore() = store.available ? std::move(store) : DesktopStore(); }

bool SecretStoreAvailable() { return TheSecretStore().available(); }

bool WriteSecret(const QString& key, const QString& secret) {
    return SecretStoreAvailable() && TheSecretStore().write(key, secret);
}

std::optional<QString> ReadSecret(const QString& key) {
    if (!SecretStoreAvailable()) return std::nullopt;
    return TheSecretStore().read(key);
}

void RemoveSecret(const QString& key) {
    if (SecretStoreAvailable()) TheSecretStore().remove(key);
}

}  // namespace pf
