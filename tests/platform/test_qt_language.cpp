// Qt's own dialogs speak the program's language: real message, input and file
// boxes (not scripted) are opened through the dialogs layer, their buttons
// read and the boxes closed by a timer, in French, in English and in French
// again within one session; the printer choice and its properties too. With
// PUCKFORGE_SCREENSHOT_DIR set each box is saved as a picture.
#include "core/language.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/qt_language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <algorithm>

using namespace pf;

namespace {

// The visible button texts of the next modal box, mnemonics left out and
// sorted (the platform's button order varies); the box is then closed as with
// Esc or the window's close button.
class ModalButtonReader : public QObject {
public:
    QStringList texts;
    QString title;
    explicit ModalButtonReader(const QString& shot) {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this, shot] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) return;
            timer_.stop();
            title = modal->windowTitle();
            const QByteArray dir = qgetenv("PUCKFORGE_SCREENSHOT_DIR");
            if (!dir.isEmpty()) modal->grab().save(QString::fromLocal8Bit(dir) + "/" + shot + ".png");
            for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
                if (b->isVisible() && !b->text().isEmpty()) texts << QString(b->text()).remove('&');
            texts.sort();
            modal->close();
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

QStringList Sorted(QStringList list) {
    list.sort();
    return list;
}

}  // namespace

class TestQtLanguage : public QObject {
    Q_OBJECT
private slots:
    void cleanupTestCase() {
        gLanguage = 1;
        ApplyQtLanguage();
    }

    void standardDialogsSpeakTheProgramsLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("messageButtons");
        QTest::addColumn<QStringList>("inputButtons");
        QTest::addColumn<QStringList>("fileButtons");
        const QStringList french = {"Oui", "Non", "Annuler"};
        const QStringList english = {"Yes", "No", "Cancel"};
        QTest::newRow("French") << 1 << french << QStringList{"OK", "Annuler"} << QStringList{"Ouvrir", "Annuler"};
        QTest::newRow("English") << 2 << english << QStringList{"OK", "Cancel"} << QStringList{"Open", "Cancel"};
        QTest::newRow("French again") << 1 << french << QStringList{"OK", "Annuler"}
                                      << QStringList{"Ouvrir", "Annuler"};
    }
    void standardDialogsSpeakTheProgramsLanguage() {
        QFETCH(int, language);
        QFETCH(QStringList, messageButtons);
        QFETCH(QStringList, inputButtons);
        QFETCH(QStringList, fileButtons);
        QVERIFY(!DialogScriptActive());
        gLanguage = int16_t(language);
        QVERIFY(ApplyQtLanguage());
        const QString row = QTest::currentDataTag();
        {
            ModalButtonReader reader("question " + row);
            QCOMPARE(MsgBox("Enregistrer ?", vbYesNoCancel | vbQuestion, "Puckforge"), int(vbCancel));
            QCOMPARE(reader.texts, Sorted(messageButtons));
        }
        {
            ModalButtonReader reader("input " + row);
            QCOMPARE(InputBox("Nom :", "Puckforge", "Banque"), QString());
            QCOMPARE(reader.texts, Sorted(inputButtons));
        }
        {
            ModalButtonReader reader("file " + row);
            QCOMPARE(GetOpenFileName("Importer", QDir::tempPath(), "Exercices (*.pfe)"), QString());
            // The file box has more buttons (back, up, views); its own two are there.
            for (const QString& text : fileButtons) QVERIFY2(reader.texts.contains(text), qPrintable(reader.texts.join("|")));
            QCOMPARE(reader.title, QString("Importer"));
        }
    }

    // The printer choice of the print set-up, and the properties its button
    // opens, in the program's language: captions, tabs and the two-sided group.
    void printerPropertiesSpeakTheProgramsLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("duplex");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("French") << 1 << QString("Impression recto verso")
                                << QString::fromUtf8("Propriétés de l'imprimante")
                                << QStringList{"Page", QString::fromUtf8("Options de la tâche"), QString::fromUtf8("Avancé")};
        QTest::newRow("English") << 2 << QString("Double Sided Printing") << QString("Printer Properties")
                                 << QStringList{"Page", "Job Options", "Advanced"};
    }
    void printerPropertiesSpeakTheProgramsLanguage() {
        QFETCH(int, language);
        QFETCH(QString, duplex);
        QFETCH(QString, title);
        QFETCH(QStringList, tabs);
        gLanguage = int16_t(language);
        QVERIFY(ApplyQtLanguage());
        QString duplexShown, titleShown;
        QStringList tabsShown;
        bool clicked = false;
        QTimer timer;
        timer.setInterval(20);
        connect(&timer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) return;
            if (auto* printer = qobject_cast<QPrintDialog*>(modal)) {
                if (auto* group = printer->findChild<QGroupBox*>("duplex")) duplexShown = group->title();
                auto* properties = printer->findChild<QPushButton*>("properties");
                if (!properties || !titleShown.isEmpty()) {
                    printer->reject();
                } else if (!clicked) {
                    clicked = true;
                    // The properties run a loop of their own: the click comes after this tick.
                    QTimer::singleShot(0, properties, [properties] { QTest::mouseClick(properties, Qt::LeftButton); });
                }
                return;
            }
            titleShown = modal->windowTitle();
            if (auto* pages = modal->findChild<QTabWidget*>("tabs"))
                for (int i = 0; i < pages->count(); ++i) tabsShown << QString(pages->tabText(i)).remove('&');
            const QByteArray dir = qgetenv("PUCKFORGE_SCREENSHOT_DIR");
            if (!dir.isEmpty())
                modal->grab().save(QString::fromLocal8Bit(dir) + "/printer properties " + QTest::currentDataTag() +
                                   ".png");
            modal->close();
        });
        timer.start();
        PrinterDialog dialog;  // as the print set-up asks
        dialog.Min = dialog.Max = dialog.FromPage = dialog.ToPage = dialog.Copies = 1;
        dialog.Flags = 64;
        QVERIFY(!ChoosePrinter(dialog));
        QCOMPARE(duplexShown, duplex);
        QCOMPARE(titleShown, title);
        QCOMPARE(tabsShown, tabs);
    }
};

QTEST_MAIN(TestQtLanguage)
#include "test_qt_language.moc"
