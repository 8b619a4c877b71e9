// Print jobs that fail: the drill's and the practice's (through the print
// window's Print button) and the category list's (through its window), with
// no printer installed, into a PDF file. A folder that cannot be made, a step
// of the document that the device refuses (its beginning, a new page, its
// end) and a write cut short by a file-size limit in a process of its own:
// each shows the failure, naming the file and the reason, leaves no PDF and
// no half-written file, and never the success message. A cut PDF is told
// from a whole one.
#include "banks/category_list_print.h"
#include "child_process.h"
#include "core/edit_state.h"
#include "core/run_time_error.h"
#include "model/slot_shown.h"
#include "platform/file_save.h"
#include "platform/print_output.h"
#include "print_window_fixture.h"
#include "window_clicks.h"

#include <QDirIterator>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

using namespace pf;
using namespace pf::test;

namespace {

enum class Job { Drill, Practice, CategoryList };

// Every PDF file under `folder` and every new file a save or a print left
// beside its target.
QStringList PrintedFiles(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileName().endsWith(".pdf", Qt::CaseInsensitive) || it.fileName().contains(".pf-save-"))
            files << it.filePath();
    }
    return files;
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool SuccessShown() {
    for (const QString& m : MessagesShown())
        if (m.startsWith("No printer is installed") || m.startsWith(QString::fromUtf8("Aucune imprimante n'est installée")))
            return true;
    return false;
}

QString FailureHead(int16_t language) {
    return language == 1 ? QString::fromUtf8("Le fichier PDF n'a pas pu être écrit:\r\r")
                         : QString("The PDF file could not be written:\r\r");
}

// The drill of three sequences on the playing surface only: three pages, so
// the job begins the document, begins two new pages and ends it.
void PrintDrillFromTheWindow() {
    FillPrintedDrill();
    StorePref("PrintMode", "1");
    OpenPrintWindow(kDrillSlot, [](PrintOptions& p) { ClickAt(p.PrintIt); });
}

void PrintPracticeFromTheWindow() {
    FillPrintedPractice();
    gEditState = c_ModePractice;
    OpenPrintWindow(1, [](PrintOptions& p) { ClickAt(p.PrintIt); });
    gEditState = c_ModeIdle;
}

void PrintCategoryListFromItsWindow() {
    ScriptWindow([](QDialog& window) {
        auto& list = static_cast<ListPrint&>(window);
        ScriptAnswer(int(vbOK));  // "Print list on : ..."
        ScriptAnswer(int(vbOK));  // the message that follows
        ClickAt(list.PrintItBut);
        ClickAt(list.CloseBut);
    });
    ShowListPrint();
}

void RunJob(Job job) {
    switch (job) {
    case Job::Drill: PrintDrillFromTheWindow(); break;
    case Job::Practice: PrintPracticeFromTheWindow(); break;
    case Job::CategoryList: PrintCategoryListFromItsWindow(); break;
    }
}

// The folder the job's PDF goes to: the documents' export folder for the
// drill and the practice, the last export folder for the list.
QString JobFolder(Job job, const WindowFixture& w) {
    if (job != Job::CategoryList) return gPaths.DocumentsDir + "/Puckforge Export";
    gLastUsedExpDir = w.f.stores.root() + "/Exports";
    return gLastUsedExpDir;
}

// The child part: prints the drill of three sequences from the print window
// with no printer installed, its PDF going to the documents folder given,
// under a limit of the size of a file written (0: none) with the signal of a
// write past it ignored, as a full disk refuses a write. Each message shown is
// written out on a line of its own, its line ends as "|".
int PrintUnderSizeLimit(int argc, char** argv, const QStringList& arguments) {
    QApplication app(argc, argv);
    WindowFixture w{int16_t(arguments.value(2).toInt())};
    gPaths.DocumentsDir = arguments.value(0);
    FillPrintedDrill();
    StorePref("PrintMode", "1");
    const rlim_t limit = arguments.value(1).toULongLong();
    if (limit > 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit size{limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &size) != 0) return 4;
    }
    OpenPrintWindow(kDrillSlot, [](PrintOptions& p) { ClickAt(p.PrintIt); });
    for (QString message : MessagesShown()) std::printf("message: %s\n", qUtf8Printable(message.replace('\r', '|')));
    return 0;
}
const RegisterChild kSizeLimitChild("print-under-size-limit", PrintUnderSizeLimit);

}  // namespace

Q_DECLARE_METATYPE(Job)
Q_DECLARE_METATYPE(pf::DocumentStep)

class TestPrintJob : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        SetDocumentStepFault(nullptr);
        gLastUsedExpDir.clear();
    }
    void folderThatCannotBeMade_data();
    void folderThatCannotBeMade();
    void refusedStep_data();
    void refusedStep();
    void writeCutBySizeLimit_data();
    void writeCutBySizeLimit();
    void cutPdfIsNotWhole_data();
    void cutPdfIsNotWhole();
    void composedPageGivesBackTheSlotShown_data();
    void composedPageGivesBackTheSlotShown();
};

void TestPrintJob::folderThatCannotBeMade_data() {
    QTest::addColumn<Job>("job");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("reason");
    const QString french = QString::fromUtf8("Un fichier porte déjà le nom du dossier « %1 ».");
    const QString english = "A file already has the name of the folder \"%1\".";
    QTest::newRow("drill, French") << Job::Drill << 1 << french;
    QTest::newRow("drill, English") << Job::Drill << 2 << english;
    QTest::newRow("practice, English") << Job::Practice << 2 << english;
    QTest::newRow("category list, French") << Job::CategoryList << 1 << french;
    QTest::newRow("category list, English") << Job::CategoryList << 2 << english;
}

// A plain file stands where the PDF's folder should be made.
void TestPrintJob::folderThatCannotBeMade() {
    QFETCH(Job, job);
    QFETCH(int, language);
    QFETCH(QString, reason);
    WindowFixture w{int16_t(language)};
    const QString folder = JobFolder(job, w);
    QDir().mkpath(QFileInfo(folder).path());
    QVERIFY(SaveWholeFile(folder, "not a folder"));
    RunJob(job);
    QVERIFY(!gBusy);
    QVERIFY2(!SuccessShown(), qPrintable(MessagesShown().join(" | ")));
    const QString told = MessagesShown().last();
    QVERIFY2(told.startsWith(FailureHead(int16_t(language)) + QDir::toNativeSeparators(folder) + "/"), qPrintable(told));
    QVERIFY2(told.endsWith(".pdf\r\r" + reason.arg(QDir::toNativeSeparators(folder))), qPrintable(told));
    QCOMPARE(PrintedFiles(w.f.stores.root()), QStringList());
    QCOMPARE(Bytes(folder), QByteArray("not a folder"));
}

void TestPrintJob::refusedStep_data() {
    QTest::addColumn<Job>("job");
    QTest::addColumn<DocumentStep>("step");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("reason");
    QTest::newRow("drill, beginning") << Job::Drill << DocumentStep::Begin << 1
                                      << QString::fromUtf8("Le fichier ne peut pas être ouvert en écriture.");
    QTest::newRow("drill, a new page") << Job::Drill << DocumentStep::NewPage << 2
                                       << "A new page cannot be begun in it.";
    QTest::newRow("drill, end") << Job::Drill << DocumentStep::End << 2 << "The file cannot be completed.";
    QTest::newRow("practice, a new page") << Job::Practice << DocumentStep::NewPage << 1
                                          << QString::fromUtf8("Une nouvelle page ne peut pas y être commencée.");
    QTest::newRow("category list, beginning") << Job::CategoryList << DocumentStep::Begin << 2
                                              << "The file cannot be opened for writing.";
    QTest::newRow("category list, end") << Job::CategoryList << DocumentStep::End << 1
                                        << QString::fromUtf8("Le fichier ne peut pas être terminé.");
}

// The device refuses one step of the document; the steps before it went through.
void TestPrintJob::refusedStep() {
    QFETCH(Job, job);
    QFETCH(DocumentStep, step);
    QFETCH(int, language);
    QFETCH(QString, reason);
    WindowFixture w{int16_t(language)};
    const QString folder = JobFolder(job, w);
    QList<DocumentStep> asked;
    SetDocumentStepFault([&](DocumentStep s) {
        asked << s;
        return s == step;
    });
    RunJob(job);
    QVERIFY(asked.contains(step));
    QVERIFY(asked.first() == DocumentStep::Begin);
    QVERIFY(!gBusy);
    QVERIFY2(!SuccessShown(), qPrintable(MessagesShown().join(" | ")));
    const QString told = MessagesShown().last();
    QVERIFY2(told.startsWith(FailureHead(int16_t(language)) + QDir::toNativeSeparators(folder) + "/"), qPrintable(told));
    QVERIFY2(told.endsWith(".pdf\r\r" + reason), qPrintable(told));
    QCOMPARE(PrintedFiles(w.f.stores.root()), QStringList());
    // The program goes on: the same job without the fault writes its PDF.
    SetDocumentStepFault(nullptr);
    ClearDialogsShown();
    RunJob(job);
    QVERIFY2(SuccessShown(), qPrintable(MessagesShown().join(" | ")));
    const QStringList printed = PrintedFiles(w.f.stores.root());
    QCOMPARE(printed.size(), 1);
    QVERIFY(PdfIsWhole(printed.first()));
}

void TestPrintJob::writeCutBySizeLimit_data() {
    QTest::addColumn<int>("limit");
    QTest::newRow("no limit") << 0;
    QTest::newRow("40 KB") << 40 * 1024;
}

// The drill's PDF is larger than 40 KB: under that limit its writing is cut.
void TestPrintJob::writeCutBySizeLimit() {
    QFETCH(int, limit);
    QTemporaryDir root;
    const QString documents = root.path() + "/Documents";
    QProcess child;
    StartChild(child, "print-under-size-limit", {documents, QString::number(limit), "2"});
    QVERIFY(child.waitForFinished(180000));
    const QString output = QString::fromUtf8(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
    const QStringList printed = PrintedFiles(root.path());
    if (limit == 0) {
        QVERIFY2(output.contains("message: No printer is installed: the pages are in the PDF file||" +
                                 QDir::toNativeSeparators(documents + "/Puckforge Export/")),
                 qPrintable(output));
        QCOMPARE(printed.size(), 1);
        QVERIFY(PdfIsWhole(printed.first()));
        QVERIFY(QFileInfo(printed.first()).size() > 3 * 40 * 1024);
        return;
    }
    QVERIFY2(!output.contains("No printer is installed"), qPrintable(output));
    QVERIFY2(output.contains("message: The PDF file could not be written:||" +
                             QDir::toNativeSeparators(documents + "/Puckforge Export/")),
             qPrintable(output));
    QVERIFY2(output.contains(".pdf||The file could not be written whole.\n"), qPrintable(output));
    QCOMPARE(printed, QStringList());
}

void TestPrintJob::cutPdfIsNotWhole_data() {
    QTest::addColumn<QString>("cut");
    QTest::addColumn<bool>("whole");
    QTest::newRow("as written") << "none" << true;
    QTest::newRow("cut at 40960 bytes") << "40960" << false;
    QTest::newRow("its last line missing") << "end" << false;
    QTest::newRow("a block missing in the middle") << "middle" << false;
    QTest::newRow("empty") << "all" << false;
}

// A PDF of the drill, then the same bytes cut in the ways a failed write cuts them.
void TestPrintJob::cutPdfIsNotWhole() {
    QFETCH(QString, cut);
    QFETCH(bool, whole);
    WindowFixture w;
    PrintDrillFromTheWindow();
    const QStringList printed = PrintedFiles(w.f.stores.root());
    QCOMPARE(printed.size(), 1);
    QByteArray bytes = Bytes(printed.first());
    QVERIFY(bytes.size() > 3 * 40960);
    if (cut == "40960") bytes.truncate(40960);
    else if (cut == "end") bytes.chop(6);  // "%%EOF\n"
    else if (cut == "middle") bytes.remove(bytes.size() / 2, 4096);
    else if (cut == "all") bytes.clear();
    const QString path = w.f.stores.root() + "/cut.pdf";
    QVERIFY(SaveWholeFile(path, bytes));
    QCOMPARE(PdfIsWhole(path), whole);
}

void TestPrintJob::composedPageGivesBackTheSlotShown_data() {
    QTest::addColumn<bool>("practice");
    QTest::addColumn<int>("failingItem");  // 0: none
    QTest::newRow("drill page of three sequences") << false << 0;
    QTest::newRow("drill page, second sequence fails") << false << 2;
    QTest::newRow("practice page of three sections") << true << 0;
    QTest::newRow("practice page, third section fails") << true << 3;
}

// A page is composed item by item, each drawn as the current slot: however
// the page ends, the slot the window shows is current again, with no print
// window or page picture around the composing to put it back.
void TestPrintJob::composedPageGivesBackTheSlotShown() {
    QFETCH(bool, practice);
    QFETCH(int, failingItem);
    WindowFixture w;
    if (practice) {
        FillPrintedPractice();
        gEditState = c_ModePractice;
    } else {
        FillPrintedDrill();
    }
    constexpr int16_t kShown = 40;  // a slot no item of the page uses
    ShowWorkAreaSlot(kShown);
    QCOMPARE(gCurrentSlot, kShown);
    PrintRun().gPrintOptions.JobItem = practice ? int16_t(1) : kDrillSlot;
    PrintRun().gPrintOptions.Content = ContentMode::Sheet;
    CountJobPages();
    QList<int16_t> drawn;
    SetPrintItemHook([&](int16_t slot) {
        drawn << slot;
        if (drawn.size() == failingItem) throw RunTimeError(482, "Printer error");
    });
    bool failed = false;
    try {
        ImagePage page(PrintRun().gPrintPageWidth, PrintRun().gPrintPageHeight, 48);
        ComposeJobPage(practice ? 2 : 1, page, PageEnd::None);
    } catch (const RunTimeError&) {
        failed = true;
    }
    QCOMPARE(failed, failingItem != 0);
    QCOMPARE(drawn.size(), failingItem != 0 ? failingItem : 3);
    QCOMPARE(gCurrentSlot, kShown);
    gEditState = c_ModeIdle;
}

PF_TEST_MAIN_WITH_CHILDREN(TestPrintJob)
#include "test_print_job.moc"
