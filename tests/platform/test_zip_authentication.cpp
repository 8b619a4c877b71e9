// The key derivation of AES zip entries, written here for speed, against the
// crypto library's own on random passwords, salts, iteration counts and
// lengths; and the lengths it cannot give.
#include "platform/zip_authentication.h"

#include <QRandomGenerator>
#include <QTest>

#include <openssl/evp.h>

#include <array>

using namespace pf;

namespace {

QByteArray RandomBytes(QRandomGenerator& random, int size) {
    QByteArray bytes(size, '\0');
    for (char& byte : bytes) byte = char(random.bounded(256));
    return bytes;
}

QByteArray LibraryKeys(const QByteArray& password, const QByteArray& salt, int iterations, int length) {
    QByteArray keys(length, '\0');
    const int done = PKCS5_PBKDF2_HMAC_SHA1(password.constData(), int(password.size()),
                                            reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                                            iterations, length, reinterpret_cast<unsigned char*>(keys.data()));
    return done == 1 ? keys : QByteArray();
}

// What the derivation gives, and the bytes past it as they were before.
QByteArray OwnKeys(const QByteArray& password, const QByteArray& salt, int iterations, int length, bool* given) {
    std::array<unsigned char, 2 * kMostKeyBytes> out;
    out.fill(0xa5);
    *given = DeriveWinZipKeys(password, reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                              iterations, out.data(), length);
    return QByteArray(reinterpret_cast<const char*>(out.data()), qsizetype(out.size()));
}

}  // namespace

class TestZipAuthentication : public QObject {
    Q_OBJECT

private slots:
    // Passwords longer than a hash block (hashed first) and shorter, empty
    // salts and long ones, one iteration to a few thousand, every length of
    // one to four blocks: the same bytes as the library's, none written past
    // the length.
    void sameKeysAsTheLibrary() {
        QRandomGenerator random(20261217);
        for (int run = 0; run < 300; ++run) {
            const QByteArray password = RandomBytes(random, random.bounded(run % 10 == 0 ? 200 : 40));
            const QByteArray salt = RandomBytes(random, random.bounded(33));
            const int iterations = run < 20 ? run + 1 : 1 + random.bounded(2500);
            const int length = 1 + random.bounded(kMostKeyBytes);
            bool given = false;
            const QByteArray own = OwnKeys(password, salt, iterations, length, &given);
            const QString what = QString("password of %1 bytes, salt of %2, %3 iterations, %4 bytes")
                                     .arg(password.size()).arg(salt.size()).arg(iterations).arg(length);
            QVERIFY2(given, qPrintable(what));
            QVERIFY2(own.left(length) == LibraryKeys(password, salt, iterations, length), qPrintable(what));
            QVERIFY2(own.mid(length) == QByteArray(own.size() - length, char(0xa5)), qPrintable(what));
        }
    }

    void lengthsItCannotGiveAreRefused_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("iterations");
        QTest::newRow("one byte past four blocks") << kMostKeyBytes + 1 << 1000;
        QTest::newRow("twice four blocks") << 2 * kMostKeyBytes << 1000;
        QTest::newRow("no byte") << 0 << 1000;
        QTest::newRow("a negative length") << -1 << 1000;
        QTest::newRow("no iteration") << 32 << 0;
    }

    // Refused, with nothing written.
    void lengthsItCannotGiveAreRefused() {
        QFETCH(int, length);
        QFETCH(int, iterations);
        bool given = true;
        const QByteArray out = OwnKeys("password", "saltsalt", iterations, length, &given);
        QVERIFY(!given);
        QCOMPARE(out, QByteArray(out.size(), char(0xa5)));
    }
};

QTEST_GUILESS_MAIN(TestZipAuthentication)
#include "test_zip_authentication.moc"
