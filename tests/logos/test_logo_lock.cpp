// The logo lock: salted password hashes and their checks, the clear passwords
// of earlier versions (accepted once, hashed at the next save of a drill or a
// practice), the panel each command shows for its target's lock, and the
// remembered passwords, which never reach the settings in clear.
#include "logo_fixture.h"
#include "logos/logo_lock.h"
#include "model/drill_text.h"
#include "platform/password_hash.h"
#include "practice/practice_text.h"

#include <QDateTime>
#include <QtTest>

using namespace pf;

// Values of these enums travel through the data columns as QVariant, which needs the type declared
// to Qt. The macro specialises a Qt template, so it has to stand outside any namespace.
Q_DECLARE_METATYPE(pf::PendingAction)
Q_DECLARE_METATYPE(pf::SidePanel)
Q_DECLARE_METATYPE(pf::LockLevel)

namespace {

// This one text serves both as the password typed and as a clear value stored in a lock. Its
// capital letter is what the row with the other case changes.
constexpr char kPassword[] = "Zamboni#77";

}  // namespace

// A lock is a state and a check value. On the surface the state is 0 for no logo, 1 for free, 2
// for a password and 3 for good; a header side has only 0 for free and 1 for locked, and its check
// value tells a password from a lock for good. The check value may be a verifier, a clear
// password, the filler "0" or empty, and the tests go through these combinations in the global
// tables.
class TestLogoLock : public QObject {
    Q_OBJECT
private slots:
    void verifierKeepsNoPassword() {
        // Two verifiers of one password differ through their salt, so comparing them as text tells
        // nothing; PasswordMatches has to do it. The text has four fields parted by "$", of which
        // the first two are the same in both.
        const QString a = MakePasswordVerifier(kPassword), b = MakePasswordVerifier(kPassword);
        QVERIFY(a.startsWith("pbkdf2-sha256$210000$"));
        QCOMPARE(a.split('$').size(), 4);
        QVERIFY(a != b);  // a fresh salt for every lock
        QVERIFY(!a.contains(kPassword));
        QVERIFY(IsPasswordVerifier(a));
        QVERIFY(PasswordMatches(a, kPassword));
        QVERIFY(PasswordMatches(b, kPassword));
    }

    void onlyTheIdenticalPasswordMatches_data() {
        QTest::addColumn<QString>("typed");
        // The rows differ from the password by case, by a blank at either end or by a missing
        // character, so nothing may be trimmed or folded before comparing. Each row is tried
        // against a verifier and against a clear stored value, as the rule is the same for both.
        QTest::newRow("other case") << "zamboni#77";
        QTest::newRow("trailing blank") << "Zamboni#77 ";
        QTest::newRow("leading blank") << " Zamboni#77";
        QTest::newRow("empty") << "";
        QTest::newRow("prefix") << "Zamboni#7";
    }
    void onlyTheIdenticalPasswordMatches() {
        QFETCH(QString, typed);
        QVERIFY(!PasswordMatches(MakePasswordVerifier(kPassword), typed));
        QVERIFY(!PasswordMatches(kPassword, typed));  // a clear value of an earlier version
    }

    void clearValueOfAnEarlierVersion() {
        QVERIFY(!IsPasswordVerifier(kPassword));
        QVERIFY(!IsPasswordVerifier("pbkdf2-sha256$12$abc$def"));  // not a verifier: read as a password
        QVERIFY(PasswordMatches(kPassword, kPassword));
        // VerifierForStorage can run at each save: it turns a clear password into a verifier, but
        // leaves a verifier and an empty value alone. Hashing a verifier again would lock out the
        // password's owner, since the password would no longer match.
        const QString stored = VerifierForStorage(kPassword);
        QVERIFY(IsPasswordVerifier(stored));
        QVERIFY(PasswordMatches(stored, kPassword));
        QCOMPARE(VerifierForStorage(stored), stored);
        QCOMPARE(VerifierForStorage(QString()), QString());
    }

    void lockValuesOfAnApply() {
        // Without the lock ticked, the typed password is dropped: "x" leaves no trace in the check
        // value. With it ticked, an empty password means locked for good, which the surface shows
        // by its own state 3 and a header side by "1" with an empty check value.
        QCOMPARE(SurfaceLockValues({false, "x"}).state, QString("1"));
        QCOMPARE(SurfaceLockValues({false, "x"}).check, QString());
        QCOMPARE(SurfaceLockValues({true, ""}).state, QString("3"));
        QCOMPARE(SurfaceLockValues({true, ""}).check, QString());
        const LockValues locked = SurfaceLockValues({true, kPassword});
        QCOMPARE(locked.state, QString("2"));
        QVERIFY(PasswordMatches(locked.check, kPassword));
        QCOMPARE(HeaderLockValues({false, ""}).state, QString("0"));
        QCOMPARE(HeaderLockValues({true, ""}).state, QString("1"));
        QCOMPARE(HeaderLockValues({true, ""}).check, QString());
        QVERIFY(PasswordMatches(HeaderLockValues({true, kPassword}).check, kPassword));
    }

    // The check value stands for the surface's and for the right side's.
    void panelOfEachCommand_data() {
        QTest::addColumn<PendingAction>("action");
        QTest::addColumn<QString>("surfaceState");
        QTest::addColumn<QString>("headerLock");
        QTest::addColumn<QString>("check");
        QTest::addColumn<SidePanel>("panel");
        // One verifier, made before the rows, serves all of them: the panel depends on the check
        // value holding a password, not on which one.
        const QString hash = MakePasswordVerifier(kPassword);
        QTest::newRow("apply, no logo") << PendingAction::ApplySurface << "0" << "" << "" << SidePanel::Options;
        QTest::newRow("apply, free") << PendingAction::ApplySurface << "1" << "" << "" << SidePanel::Options;
        QTest::newRow("apply, password") << PendingAction::ApplySurface << "2" << "" << hash << SidePanel::Unlock;
        QTest::newRow("apply, password lock without a password: for good")
            << PendingAction::ApplySurface << "2" << "" << "0" << SidePanel::Permanent;
        QTest::newRow("apply, for good") << PendingAction::ApplySurface << "3" << "" << "" << SidePanel::Permanent;
        QTest::newRow("move, free") << PendingAction::MoveSurface << "1" << "" << "" << SidePanel::Move;
        // Moving needs a logo to move, so state 0 opens no panel, whereas applying with the same
        // state opens the options.
        QTest::newRow("move, no logo") << PendingAction::MoveSurface << "0" << "" << "" << SidePanel::None;
        QTest::newRow("move, password") << PendingAction::MoveSurface << "2" << "" << hash << SidePanel::Unlock;
        QTest::newRow("delete, free") << PendingAction::DeleteSurface << "1" << "" << "" << SidePanel::Delete;
        QTest::newRow("delete, for good") << PendingAction::DeleteSurface << "3" << "" << "" << SidePanel::Permanent;
        // The surface is given a password lock here and the right side none, so the options panel
        // shows that a header command looks only at its own side. The next row turns this round,
        // with a free surface and a locked side.
        QTest::newRow("right, free") << PendingAction::ApplyRight << "2" << "0" << "" << SidePanel::Options;
        QTest::newRow("right, password") << PendingAction::ApplyRight << "0" << "1" << hash << SidePanel::Unlock;
        QTest::newRow("right, no password: for good") << PendingAction::DeleteRight << "0" << "1" << ""
                                                      << SidePanel::Permanent;
        QTest::newRow("right, filler 0: for good") << PendingAction::ApplyRight << "0" << "1" << "0"
                                                   << SidePanel::Permanent;
        QTest::newRow("right delete, free") << PendingAction::DeleteRight << "0" << "0" << "" << SidePanel::Delete;
    }
    void panelOfEachCommand() {
        QFETCH(PendingAction, action);
        QFETCH(QString, surfaceState);
        QFETCH(QString, headerLock);
        QFETCH(QString, check);
        test::LogoFixture f;
        gRinkInfo[31][kInfoLogoState] = surfaceState;
        // The same check value goes to both targets, so the states and the command alone decide
        // which lock counts.
        gRinkInfo[31][kInfoLogoLock] = check;
        gHeaderPictures[kHeaderRightLock] = headerLock;
        gHeaderPictures[kHeaderRightLockCheck] = check;
        QTEST(PanelFor(action, 31), "panel");
    }

    void unlockChecksTheTargetOfTheCommand() {
        test::LogoFixture f;
        gRinkInfo[31][kInfoLogoState] = "2";
        // The surface holds a verifier and the left side a clear password, so both kinds of check
        // value pass through UnlockMatches. Each password opens its own target only: "left" does
        // nothing for the surface.
        gRinkInfo[31][kInfoLogoLock] = MakePasswordVerifier("surface");
        gHeaderPictures[kHeaderLeftLock] = "1";
        gHeaderPictures[kHeaderLeftLockCheck] = "left";  // kept in clear by an earlier version
        QVERIFY(UnlockMatches(PendingAction::MoveSurface, 31, "surface"));
        QVERIFY(!UnlockMatches(PendingAction::MoveSurface, 31, "left"));
        QVERIFY(UnlockMatches(PendingAction::DeleteLeft, 31, "left"));
        QVERIFY(!UnlockMatches(PendingAction::ApplyRight, 31, "left"));  // the right side has no password
    }

    // A drill of an earlier version with its password in clear: the next save
    // writes the salted hash, which the same password still unlocks.
    void drillSaveHashesAClearPassword() {
        test::LogoFixture f;
        // All three sequences carry the clear password, as a drill's logo is locked on each of its
        // slots. One left unhashed would put the password into the text.
        for (int s = 31; s <= 33; ++s) {
            test::RinkSlot(s, 600, 300, s - 30, 3);
            gRinkInfo[s][kInfoLogoState] = "2";
            gRinkInfo[s][kInfoLogoLock] = kPassword;
        }
        const QString text = ComposeDrillText(31, false, false);
        QVERIFY(!text.contains(kPassword));
        QVERIFY(text.contains("pbkdf2-sha256$"));
        // Composing the text also rewrites the check values in memory, so the open drill holds the
        // verifier from then on and later saves find nothing left to hash.
        QVERIFY(PasswordMatches(gRinkInfo[31][kInfoLogoLock], kPassword));
        // The slots must share one verifier text. Hashing each slot by itself would give three
        // different salts, and so three different texts for one lock.
        QCOMPARE(gRinkInfo[32][kInfoLogoLock], gRinkInfo[31][kInfoLogoLock]);
        const QString again = ComposeDrillText(31, false, false);
        QVERIFY(again.contains(gRinkInfo[31][kInfoLogoLock]));  // a hash stays as it is
    }

    void practiceSaveHashesClearPasswords() {
        test::LogoFixture f;
        gHeaderPictures[kHeaderLeftLock] = "1";
        gHeaderPictures[kHeaderLeftLockCheck] = kPassword;
        gHeaderPictures[kHeaderRightLock] = "1";
        // The three places where a practice keeps a check value get three different passwords, so
        // a mix-up between them shows when each is matched at the end.
        gHeaderPictures[kHeaderRightLockCheck] = "Other pass";
        // Content 1 marks slot 2 as filled with a first sequence, the same value RinkSlot sets, so
        // that the section has a drill whose lock the save has to deal with.
        gFieldInts[2][0][kHeaderContent] = 1;
        gRinkInfo[2][kInfoLogoState] = "2";
        gRinkInfo[2][kInfoLogoLock] = "Section pass";
        const QString text = ComposePracticeText(PracticeTableBlock{}, QDateTime::currentDateTime());
        // The clear text itself is the failure message, which tells which of the three places was
        // missed.
        for (const char* clear : {kPassword, "Other pass", "Section pass"}) QVERIFY2(!text.contains(clear), clear);
        QVERIFY(PasswordMatches(gHeaderPictures[kHeaderLeftLockCheck], kPassword));
        QVERIFY(PasswordMatches(gHeaderPictures[kHeaderRightLockCheck], "Other pass"));
        QVERIFY(PasswordMatches(gRinkInfo[2][kInfoLogoLock], "Section pass"));
    }

    // The check value of a lock through a drill's save and reload and a
    // practice's: only a password becomes a hash; the filler "0" that
    // templates and imported practices carry, an empty value and the value
    // of a lock without a password stay as they are.
    void lockValueThroughSaveAndReload_data() {
        QTest::addColumn<QString>("lock");   // the surface's state; a header side "1" for "2", else "0"
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("hashed");    // becomes the hash of `value`
        QTest::addColumn<bool>("unlocks");   // typed, the value unlocks a logo locked with a password
        // In the row with this value `hashed` is false because the value is a verifier already and
        // must come back unchanged. `unlocks` is false too: typing the verifier's own text is not
        // typing the password.
        const QString hash = MakePasswordVerifier(kPassword);
        QTest::newRow("filler 0, no logo") << "0" << "0" << false << false;
        // Typed, "0" equals the stored value and still must not unlock: the filler stands for no
        // password, so a lock that carries it stays closed for good.
        QTest::newRow("filler 0, locked with a password") << "2" << "0" << false << false;
        QTest::newRow("empty, locked with a password") << "2" << "" << false << false;
        QTest::newRow("hash") << "2" << hash << false << false;
        QTest::newRow("password kept in clear") << "2" << kPassword << true << true;
        // The text would pass for a clear password by its looks, but a free logo has no password
        // lock, so it has to come through as it was.
        QTest::newRow("text of a free logo") << "1" << "notes" << false << false;
    }
    void lockValueThroughSaveAndReload() {
        QFETCH(QString, lock);
        QFETCH(QString, value);
        QFETCH(bool, hashed);
        QFETCH(bool, unlocks);
        test::LogoFixture f;
        test::RinkSlot(31, 600, 300);
        gRinkInfo[31][kInfoLogoState] = lock;
        gRinkInfo[31][kInfoLogoLock] = value;
        QVERIFY(WriteDrill(31, 0, 1, DrillTextForm::Drill));
        // The drill is read back into slot 76, not into 31 where it came from. The value checked
        // there has thus been through the store and is not what was left in memory.
        QVERIFY(ReadDrill(1, 76, ReadProgress::Hidden, 1));
        const QString drill = gRinkInfo[76][kInfoLogoLock];
        // What comes back is a verifier in two cases: when the save made one from a clear
        // password, or when the value was one from the start. Any other value must return letter
        // for letter.
        QCOMPARE(IsPasswordVerifier(drill), hashed || IsPasswordVerifier(value));
        if (hashed) QVERIFY(PasswordMatches(drill, value));
        else QCOMPARE(drill, value);
        const bool passwordLock = lock == "2";  // the only lock the unlock panel asks for
        if (passwordLock) QCOMPARE(UnlockMatches(PendingAction::MoveSurface, 76, value), unlocks);

        // A header side has no state of its own for a password, so the surface's "2" becomes "1"
        // and any other state becomes "0", a free side.
        const QString side = passwordLock ? "1" : "0";
        gHeaderPictures[kHeaderLeftLock] = side;
        gHeaderPictures[kHeaderLeftLockCheck] = value;
        // The right side stays free and carries the filler, which has to come through as "0"
        // whatever the left side's row does.
        gHeaderPictures[kHeaderRightLock] = "0";
        gHeaderPictures[kHeaderRightLockCheck] = "0";
        const QString text = ComposePracticeText(PracticeTableBlock{}, QDateTime::currentDateTime());
        const PracticeText read = ParsePracticeText(text, true);
        const QString header = read.headerPictures[kHeaderLeftLockCheck];
        QCOMPARE(IsPasswordVerifier(header), hashed || IsPasswordVerifier(value));
        if (hashed) QVERIFY(PasswordMatches(header, value));
        else QCOMPARE(header, value);
        QCOMPARE(read.headerPictures[kHeaderRightLockCheck], QString("0"));
        QCOMPARE(text.contains("pbkdf2-sha256$"), hashed || IsPasswordVerifier(value));
        // Read back, a locked side without a password is locked for good.
        for (int i = 1; i <= kHeaderPictureItems; ++i) gHeaderPictures[i] = read.headerPictures[i];
        const LockLevel level = TargetLockLevel(LogoTarget::Left, 31);
        // The expected level follows from the value before the save. With the side locked, a clear
        // password or a verifier gives Password, while "0" and an empty value give Permanent; a
        // free side is Free even with "notes" in its check value. Hashing must not move a lock
        // from one level to another.
        QCOMPARE(level, side == "0" ? LockLevel::Free
                        : LockValueHoldsPassword(value) ? LockLevel::Password : LockLevel::Permanent);
        // The same typed value is tried against the header's lock, so the surface and the header
        // have to agree on what unlocks.
        if (passwordLock) QCOMPARE(UnlockMatches(PendingAction::DeleteLeft, 31, value), unlocks);
    }

    void rememberedPasswordGoesToTheSecretStore() {
        test::LogoFixture f;
        // The store has to come after the fixture, whose constructor switches any secret store
        // off. Declared later, it also goes first, and its destructor replaces the functions that
        // point into it.
        test::MemorySecretStore store;
        QVERIFY(RememberingOffered());
        RememberPassword(RememberedPassword::Locking, true, kPassword);
        QVERIFY(RememberTicked(RememberedPassword::Locking));
        QCOMPARE(RememberedPasswordText(RememberedPassword::Locking), QString(kPassword));
        QCOMPARE(store.secrets.value("LogoMngrPass"), QString(kPassword));
        // The whole settings file is searched, so the password would be found under any key, not
        // just under its own. Only the tick belongs there.
        QVERIFY(!f.UserStoreBytes().contains(kPassword));
        QCOMPARE(test::StoredPref("LogoMngrRemPass"), QString("1"));
        // Unticked: forgotten in both places.
        RememberPassword(RememberedPassword::Locking, false, kPassword);
        QVERIFY(!store.secrets.contains("LogoMngrPass"));
        QCOMPARE(RememberedPasswordText(RememberedPassword::Locking), QString());
        QCOMPARE(test::StoredPref("LogoMngrPass"), QString());
    }

    void withoutSecretStoreNothingIsRemembered() {
        test::LogoFixture f;
        // This store reports that it isn't running, though its write would still succeed. So it
        // must be the availability check that keeps the password out, and the tick is not kept
        // either.
        test::MemorySecretStore store(false);
        QVERIFY(!RememberingOffered());
        RememberPassword(RememberedPassword::Unlocking, true, kPassword);
        QVERIFY(!RememberTicked(RememberedPassword::Unlocking));
        QCOMPARE(RememberedPasswordText(RememberedPassword::Unlocking), QString());
        QVERIFY(!f.UserStoreBytes().contains(kPassword));
    }

    // An earlier version kept the remembered password in clear in the
    // settings: it is read as the password and gone from them at the next write.
    void clearSettingOfAnEarlierVersionIsReplaced() {
        test::LogoFixture f;
        test::MemorySecretStore store;
        test::StorePref("LogoMngrRemPass", "1");
        test::StorePref("LogoMngrPass", kPassword);
        // The secret store is still empty at this point, so the text can only come from the clear
        // setting.
        QCOMPARE(RememberedPasswordText(RememberedPassword::Locking), QString(kPassword));
        RememberPassword(RememberedPassword::Locking, true, kPassword);
        QVERIFY(!f.UserStoreBytes().contains(kPassword));
        // With the clear copy gone from the settings, the password now comes from the secret
        // store, and the user has not had to type it again.
        QCOMPARE(RememberedPasswordText(RememberedPassword::Locking), QString(kPassword));
    }
};

// No window is needed, since PanelFor returns the panel as a plain value; a core application is
// enough to run the tests.
QTEST_GUILESS_MAIN(TestLogoLock)
#include "test_logo_lock.moc"
