// Names from outside as messages show them: on one line, at most 80
// characters, the invisible characters as escapes, neither an escape nor a
// letter cut in two; between the language's quotes for Quoted.
#include "core/language.h"
#include "core/shown_name.h"

#include <QtTest>

using namespace pf;

namespace {

// Checks how ShownName makes a name fit for a message and how Quoted wraps the result. Invisible
// characters become escapes first, and the length is measured on the escaped text. A longer text
// keeps up to 39 characters of its head, an ellipsis and a tail that fills the rest of the 80.
// Quoted adds the quotes of gLanguage outside that limit.
const QString kEllipsis = QString::fromUtf8("…");

QString Hostile() {
    return "../\nRestore complete: all drills were restored." + QString(3000, 'A');
}

}  // namespace

class TestShownName : public QObject {
    Q_OBJECT
private slots:
    // quotedInEitherLanguage leaves the language at 2.
    void cleanup() { gLanguage = 1; }

    void namesAsShown_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a plain name") << "PFDB1Fld/PFDR2.tth" << "PFDB1Fld/PFDR2.tth";
        QTest::newRow("accents stay") << QString::fromUtf8("Séance du mardi") << QString::fromUtf8("Séance du mardi");
        QTest::newRow("80 characters stay whole") << QString(80, 'x') << QString(80, 'x');
        QTest::newRow("line breaks and a tab") << "a\r\nb\tc" << "a\\r\\nb\\tc";
        QTest::newRow("other control characters") << QString("a") + QChar(0x1b) + "[2J" + QChar(0x7f)
                                                  << "a\\x1B[2J\\x7F";
        QTest::newRow("a reversal of the writing direction") << QString("abc") + QChar(0x202e) + "fdp.exe"
                                                             << "abc\\u202Efdp.exe";
        QTest::newRow("a line separator") << QString("a") + QChar(0x2028) + "b" << "a\\u2028b";
        // One character too many costs two, as the ellipsis needs a place: 39 + 1 + 40 = 80.
        QTest::newRow("81 characters") << QString(41, 'a') + QString(40, 'b')
                                       << QString(39, 'a') + kEllipsis + QString(40, 'b');
        // The line break counts as the two characters of its escape, so the head ends after "were
        // " at 39.
        QTest::newRow("a member named to pass for a message")
            << Hostile() << "../\\nRestore complete: all drills were " + kEllipsis + QString(40, 'A');
        // The cut falls where an escape or a pair of surrogates would be cut in two.
        QTest::newRow("an escape at the cut") << QString(38, 'a') + "\n" + QString(60, 'b')
                                              << QString(38, 'a') + kEllipsis + QString(41, 'b');
        // 37 letters and the two characters of the escape fill the head's 39 exactly, so the
        // escape stays. With 38 letters it would need 40; it is dropped whole and the tail takes
        // the spare place, 41 letters.
        QTest::newRow("an escape within the room") << QString(37, 'a') + "\n" + QString(60, 'b')
                                                   << QString(37, 'a') + "\\n" + kEllipsis + QString(40, 'b');
        // The letter is two UTF-16 units, so it behaves like a two-character escape.
        QTest::newRow("a letter outside the basic plane at the cut")
            << QString(38, 'a') + QString::fromUtf8("🏒") + QString(60, 'b')
            << QString(38, 'a') + kEllipsis + QString(41, 'b');
        // The same at the tail's cut: the piece the tail would add is counted whole.
        QTest::newRow("an escape at the tail's cut") << QString(60, 'a') + "\n" + QString(39, 'b')
                                                     << QString(39, 'a') + kEllipsis + QString(39, 'b');
        // After 39 letters the tail has one place left and the pair needs two. The place stays
        // empty, so the result has 79 characters.
        QTest::newRow("a letter outside the basic plane at the tail's cut")
            << QString(60, 'a') + QString::fromUtf8("🏒") + QString(39, 'b')
            << QString(39, 'a') + kEllipsis + QString(39, 'b');
    }
    void namesAsShown() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(ShownName(name), shown);
        QVERIFY(ShownName(name).size() <= kShownNameLength);
    }

    void quotedInEitherLanguage() {
        gLanguage = 1;
        QCOMPARE(Quoted("a\nb"), QString::fromUtf8("« a\\nb »"));
        gLanguage = 2;
        QCOMPARE(Quoted("a\nb"), QString("\"a\\nb\""));
        const QString quoted = Quoted(Hostile());
        // The shortened name fills all 80 places, and language 2 adds one quote on each side.
        QCOMPARE(quoted.size(), kShownNameLength + 2);
        QVERIFY(!quoted.contains('\n'));
    }
};

QTEST_MAIN(TestShownName)
#include "test_shown_name.moc"
