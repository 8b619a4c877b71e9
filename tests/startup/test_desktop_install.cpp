// The installation as a Linux desktop finds it: this build installed under a
// scratch prefix (with a blank in its path) holds a desktop entry that
// desktop-file-validate accepts, naming the program, its icon, the file types
// it opens and the uninstall command the start registers; the icon in the
// icon theme's sizes; the shared MIME types of the exchange files, backups and
// templates, which update-mime-database takes; and the install manifest lists
// every one of these files, so that the uninstaller removes them.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Ran {
    int exitCode = -1;
    QString output;  // standard output and error
};

Ran Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DESTDIR");
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(180000)) return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

// The groups of a desktop entry, each its keys and values.
using Entry = QMap<QString, QMap<QString, QString>>;
Entry ReadEntry(const QString& path) {
    QFile file(path);
    Entry entry;
    if (!file.open(QIODevice::ReadOnly)) return entry;
    QString group;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.startsWith('[') && line.endsWith(']')) group = line.mid(1, line.size() - 2);
        else if (line.contains('=') && !line.startsWith('#')) entry[group][line.section('=', 0, 0)] = line.section('=', 1);
    }
    return entry;
}

// An argument of an Exec line as the desktop passes it on: the quotes taken
// off, the escapes of the entry's string and of its quoting undone.
QString Unquoted(const QString& argument) {
    if (!(argument.size() >= 2 && argument.startsWith('"') && argument.endsWith('"'))) return argument;
    QString string = argument.mid(1, argument.size() - 2), out;
    string.replace("\\\\", "\\");  // the string escape
    for (int k = 0; k < string.size(); ++k) {
        if (string[k] == '\\' && k + 1 < string.size()) ++k;  // the quoting's escape
        out += string[k];
    }
    return out;
}

QStringList ManifestLines(const QString& prefix) {
    QFile file(prefix + "/share/puckforge/install_manifest.txt");
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

const QStringList kTypes{"application/x-puckforge-exchange", "application/x-puckforge-backup",
                         "application/x-puckforge-template"};
// The types a double click hands to the program: a backup is restored from
// the Tools menu, and the hand-off would refuse it as no import.
const QStringList kOpenedTypes{"application/x-puckforge-exchange", "application/x-puckforge-template"};
const QList<int> kIconSizes{16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace

class TestDesktopInstall : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(scratch_.isValid());
        prefix_ = scratch_.path() + "/Puck forge";
        const Ran install = Run(PUCKFORGE_CMAKE_COMMAND, {"--install", PUCKFORGE_BUILD_DIR, "--prefix", prefix_});
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    }

    void desktopEntryIsValidAndNamesTheProgram() {
        const QString path = prefix_ + "/share/applications/puckforge.desktop";
        QVERIFY(QFileInfo::exists(path));
        const Ran validated = Run("desktop-file-validate", {path});
        QVERIFY2(validated.exitCode == 0 && validated.output.trimmed().isEmpty(), qPrintable(validated.output));
        const Entry entry = ReadEntry(path);
        const auto& main = entry["Desktop Entry"];
        QCOMPARE(main["Type"], QString("Application"));
        QCOMPARE(main["Exec"], QString("puckforge %f"));
        QCOMPARE(main["Icon"], QString("puckforge"));
        QCOMPARE(main["Name"], QString("Puckforge"));
        for (const char* key : {"Comment", "Comment[fr]", "GenericName", "GenericName[fr]"})
            QVERIFY2(!main.value(key).isEmpty(), key);
        QVERIFY(main["Comment"] != main["Comment[fr]"]);
        QCOMPARE(main["MimeType"].split(';', Qt::SkipEmptyParts), kOpenedTypes);
        // The uninstall command is the uninstaller beside the installed program,
        // where the start's UninstallString points.
        QCOMPARE(main["Actions"], QString("Uninstall;"));
        const auto& uninstall = entry["Desktop Action Uninstall"];
        QVERIFY(!uninstall.value("Name").isEmpty() && !uninstall.value("Name[fr]").isEmpty());
        const QString command = Unquoted(uninstall["Exec"]);
        QCOMPARE(command, prefix_ + "/bin/puckforge-uninstall");
        QVERIFY(QFileInfo(command).isExecutable());
        QVERIFY(QFileInfo(prefix_ + "/bin/puckforge").isExecutable());
    }

    void iconInTheThemesSizes() {
        for (int size : kIconSizes) {
            const QString path = QString("%1/share/icons/hicolor/%2x%2/apps/puckforge.png").arg(prefix_).arg(size);
            const QImage icon(path);
            QVERIFY2(!icon.isNull(), qPrintable(path));
            QCOMPARE(icon.size(), QSize(size, size));
            // The product's picture: its pale blue above the rink, its corners left clear.
            QCOMPARE(icon.pixelColor(size / 2, size * 15 / 100), QColor(213, 229, 245));
            QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
        }
    }

    // The types are known by their extension, in either case (the exports
    // are written in capitals).
    void fileTypesByExtension() {
        const QString xml = prefix_ + "/share/mime/packages/puckforge.xml";
        QVERIFY(QFileInfo::exists(xml));
        const QString database = scratch_.path() + "/mime";
        QVERIFY(QDir().mkpath(database + "/packages"));
        QVERIFY(QFile::copy(xml, database + "/packages/puckforge.xml"));
        const Ran updated = Run("update-mime-database", {"-V", database});
        QVERIFY2(updated.exitCode == 0 && !updated.output.contains("rror") && !updated.output.contains("arning"),
                 qPrintable(updated.output));
        QFile globs(database + "/globs2");
        QVERIFY(globs.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(globs.readAll());
        const QStringList extensions{"pfe", "pfa", "pft"};
        for (int k = 0; k < kTypes.size(); ++k) {
            const QRegularExpression line(QString("^\\d+:%1:\\*\\.%2$").arg(QRegularExpression::escape(kTypes[k]), extensions[k]),
                                          QRegularExpression::MultilineOption);
            QVERIFY2(line.match(text).hasMatch(), qPrintable(kTypes[k] + "\n" + text));
            QVERIFY2(!QRegularExpression(QString(":%1:.*:cs").arg(QRegularExpression::escape(kTypes[k]))).match(text).hasMatch(),
                     "a case-sensitive glob");
            QFile described(database + "/" + kTypes[k] + ".xml");
            QVERIFY(described.open(QIODevice::ReadOnly));
            QVERIFY(QString::fromUtf8(described.readAll()).contains("xml:lang=\"fr\""));
        }
    }

    // Beside the desktop's own types, each file the program writes is taken
    // for ours by its first bytes, also where another type claims its
    // extension (a Type 1 font's .pfa), and a real font stays a font.
    void fileTypesByContent_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("type");
        // An archive's first local header, naming its "data" entry.
        QByteArray archive("PK\x03\x04\x14\x00\x01\x00\x63\x00", 10);
        archive += QByteArray(16, '\0') + QByteArray("\x04\x00\x0b\x00", 4) + "data" + QByteArray(40, '\x5a');
        QTest::newRow("backup") << "Backup.pfa" << archive << kTypes[1];
        QTest::newRow("backup, capitals") << "BACKUP.PFA" << archive << kTypes[1];
        QTest::newRow("older text backup") << "old.pfa" << QByteArray("Puckforge - Backup\r\n4.1\r\n") << kTypes[1];
        QTest::newRow("exchange file") << "DRILLS.PFE" << archive << kTypes[0];
        QTest::newRow("older text exchange file") << "drills.pfe" << QByteArray("Puckforge - Export\r\nDRILLS\r\n")
                                                  << kTypes[0];
        QTest::newRow("drill template") << "Drill.pft" << QByteArray("Puckforge Drills\r\n4.17\r\n4.1\r\n")
                                        << kTypes[2];
        QTest::newRow("practice template") << "Practice.pft" << QByteArray("Puckforge Practice\r\n4.17\r\n")
                                           << kTypes[2];
        QTest::newRow("a Type 1 font") << "font.pfa" << QByteArray("%!PS-AdobeFont-1.0: Serif 001.000\n")
                                       << "application/x-font-type1";
    }
    void fileTypesByContent() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString shared = scratch_.path() + "/shared";
        if (!QFileInfo::exists(shared + "/mime/mime.cache")) {
            // The desktop's database with ours added, as a desktop updates it.
            QVERIFY(QDir().mkpath(shared + "/mime/packages"));
            QVERIFY(QFile::copy("/usr/share/mime/packages/freedesktop.org.xml",
                                shared + "/mime/packages/freedesktop.org.xml"));
            QVERIFY(QFile::copy(prefix_ + "/share/mime/packages/puckforge.xml", shared + "/mime/packages/puckforge.xml"));
            const Ran updated = Run("update-mime-database", {shared + "/mime"});
            QVERIFY2(updated.exitCode == 0, qPrintable(updated.output));
            qputenv("XDG_DATA_HOME", (scratch_.path() + "/no-home").toUtf8());
            qputenv("XDG_DATA_DIRS", shared.toUtf8());
        }
        const QString path = scratch_.path() + "/files/" + name;
        QDir().mkpath(scratch_.path() + "/files");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QTEST(QMimeDatabase().mimeTypeForFile(path).name(), "type");
    }

    void manifestListsTheDesktopFiles() {
        const QStringList lines = ManifestLines(prefix_);
        QStringList wanted{"share/applications/puckforge.desktop", "share/mime/packages/puckforge.xml",
                           "bin/puckforge", "bin/puckforge-uninstall"};
        for (int size : kIconSizes) wanted << QString("share/icons/hicolor/%1x%1/apps/puckforge.png").arg(size);
        for (const QString& file : wanted) {
            QVERIFY2(lines.contains(file), qPrintable(file));
            QVERIFY2(QFileInfo::exists(prefix_ + "/" + file), qPrintable(file));
        }
        QCOMPARE(lines.last(), QString("share/puckforge/install_manifest.txt"));
    }

private:
    QTemporaryDir scratch_;
    QString prefix_;
};

QTEST_MAIN(TestDesktopInstall)
#include "test_desktop_install.moc"
