// Saving on a full disk, from the real windows: every writer of a file fails as a whole. An older
// file of the name keeps every byte, no new or half-written file is left, and the person is told
// which file and why. Run by on_full_disk.sh, which gives the test a small file system of its
// own (VELMORA_FULL_DISK) that the test fills.

#include "storage/save_folder.h"
#include "storage/zoom_setting.h"
#include "tests/support/running_program.h"
#include "tests/support/save_dialog_answers.h"
#include "tests/support/standard_error.h"
#include "window/dialogs/save_page_dialog.h"
#include "window/dialogs/save_page_names.h"
#include "window/main/application_setup.h"
#include "window/plot/plot_window.h"
#include "window/triangle/triangle_window.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace velmora;
using velmora::testing::pressSavePage;
using velmora::testing::Program;

namespace {

const QByteArray OlderBytes = "an older file's bytes, which must outlive a failed save\n";

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// Fills the disk to its last byte, a page at a time and then byte by byte, then gives room bytes
// back: a disk that holds the start of a file, but not all of it.
bool fillDisk(const QString& folder, qint64 room = 0) {
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return false;
    }
    const QByteArray page(4096, 'f');
    while (filler.write(page) == page.size()) {
    }
    while (filler.write("f", 1) == 1) {
    }
    return filler.size() > room && filler.resize(filler.size() - room);
}

constexpr qint64 NoRoom = 0;
constexpr qint64 FourKiB = 4096;
constexpr qint64 TwelveKiB = 12288;

TriangleWindow* openTriangle(Program& program) {
    return program.open<TriangleWindow>(WindowAction::ShowTriangle);
}

PlotWindow* openPlot(Program& program) {
    return program.open<PlotWindow>(WindowAction::Plot);
}

// Saves path from a window of the program, as the row names it; false when it was not saved.
using Writer = std::function<bool(Program&, const QString& path)>;

Writer pageWriter() {
    return [](Program& program, const QString& path) {
        SavePageDialog* dialog = pressSavePage(program);
        return dialog != nullptr && dialog->saveTo(path);
    };
}

Writer triangleWriter() {
    return [](Program& program, const QString& path) {
        TriangleWindow* window = openTriangle(program);
        return window != nullptr && window->savePicture(path);
    };
}

Writer plotWriter() {
    return [](Program& program, const QString& path) {
        PlotWindow* window = openPlot(program);
        return window != nullptr && window->savePicture(path);
    };
}

// Opens a window's file dialog for saving as a person does, with its keys.
using Saving = std::function<void(Program&)>;

Saving savingThePage() {
    return [](Program& program) {
        SavePageDialog* dialog = pressSavePage(program);
        QVERIFY(dialog != nullptr);
        auto* button = dialog->findChild<QPushButton*>(QLatin1String(object_name::SavePageButton));
        QVERIFY(button != nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    };
}

Saving savingThePicture(std::function<QWidget*(Program&)> open) {
    return [open](Program& program) {
        QWidget* window = open(program);
        QVERIFY(window != nullptr);
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    };
}

} // namespace

Q_DECLARE_METATYPE(Writer)
Q_DECLARE_METATYPE(Saving)

class FullDiskTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void aFailedSaveKeepsTheOlderFile_data();
    void aFailedSaveKeepsTheOlderFile();
    void theErrorBoxNamesTheFileAndWhy_data();
    void theErrorBoxNamesTheFileAndWhy();
    void theSettingsFileIsKeptWhole();
    void theSaveFolderIsKeptForTheRunWhenTheSettingsCannotBe();

private:
    QString disk_;
};

void FullDiskTest::initTestCase() {
    disk_ = qEnvironmentVariable("VELMORA_FULL_DISK");
    if (disk_.isEmpty()) {
        QSKIP("run by on_full_disk.sh, which gives the test a full disk");
    }
    // The settings live on the full disk too.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(disk_ + QStringLiteral("/config")));
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    setUpApplication();
}

void FullDiskTest::init() {
    velmora::testing::failOnAnyWarning();
    // Each test starts with an empty disk.
    QDir disk(disk_);
    for (const QString& name : disk.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        QVERIFY(QFileInfo(disk.filePath(name)).isDir()
                    ? QDir(disk.filePath(name)).removeRecursively()
                    : disk.remove(name));
    }
}

void FullDiskTest::aFailedSaveKeepsTheOlderFile_data() {
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("older");  // an older file of that name is there
    QTest::addColumn<qint64>("room"); // left on the disk: less than the file needs

    QTest::newRow("page as CSV over an older file") << pageWriter() << "page.csv" << true << NoRoom;
    QTest::newRow("page as PDF over an older file") << pageWriter() << "page.pdf" << true << NoRoom;
    QTest::newRow("page as CSV, a new name") << pageWriter() << "page.csv" << false << NoRoom;
    QTest::newRow("page as PDF, a new name") << pageWriter() << "page.pdf" << false << NoRoom;
    QTest::newRow("page as PDF, 4 KiB left") << pageWriter() << "page.pdf" << true << FourKiB;
    QTest::newRow("triangle as PNG over an older file")
        << triangleWriter() << "t.png" << true << NoRoom;
    QTest::newRow("triangle as PDF over an older file")
        << triangleWriter() << "t.pdf" << true << NoRoom;
    QTest::newRow("triangle as PNG, 4 KiB left") << triangleWriter() << "t.png" << true << FourKiB;
    QTest::newRow("triangle as PDF, 12 KiB left")
        << triangleWriter() << "t.pdf" << true << TwelveKiB;
    QTest::newRow("plot as PNG over an older file") << plotWriter() << "p.png" << true << NoRoom;
    QTest::newRow("plot as PDF, a new name") << plotWriter() << "p.pdf" << false << NoRoom;
    QTest::newRow("plot as PDF over an older file, 4 KiB left")
        << plotWriter() << "p.pdf" << true << FourKiB;
    QTest::newRow("plot as PDF, a new name, 12 KiB left")
        << plotWriter() << "p.pdf" << false << TwelveKiB;
    QTest::newRow("plot as PNG, 12 KiB left") << plotWriter() << "p.png" << true << TwelveKiB;
}

void FullDiskTest::aFailedSaveKeepsTheOlderFile() {
    QFETCH(Writer, writer);
    QFETCH(QString, name);
    QFETCH(bool, older);
    QFETCH(qint64, room);
    const QString path = disk_ + u'/' + name;
    if (older) {
        QVERIFY(writeFile(path, OlderBytes));
    }
    Program program;
    program.clickGo();
    QVERIFY(fillDisk(disk_, room));

    QVERIFY(!writer(program, path));

    QStringList expected{QStringLiteral("filler")};
    if (older) {
        expected.append(name);
        QCOMPARE(bytesOf(path), OlderBytes);
    }
    expected.sort();
    QCOMPARE(QDir(disk_).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

void FullDiskTest::theErrorBoxNamesTheFileAndWhy_data() {
    QTest::addColumn<Saving>("saving");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("failed");
    QTest::addColumn<qint64>("room");

    const QString page = QStringLiteral("The page could not be saved to %1.");
    const QString picture = QStringLiteral("The picture could not be saved to %1.");
    const auto triangle = savingThePicture([](Program& program) { return openTriangle(program); });
    const auto plot = savingThePicture([](Program& program) { return openPlot(program); });
    QTest::newRow("page as PDF, a full disk") << savingThePage() << "report.pdf" << page << NoRoom;
    QTest::newRow("page as PDF, 4 KiB left") << savingThePage() << "report.pdf" << page << FourKiB;
    QTest::newRow("triangle as PNG, a full disk") << triangle << "t.png" << picture << NoRoom;
    QTest::newRow("triangle as PNG, 4 KiB left") << triangle << "t.png" << picture << FourKiB;
    QTest::newRow("triangle as PDF, 4 KiB left") << triangle << "t.pdf" << picture << FourKiB;
    QTest::newRow("plot as PNG, 4 KiB left") << plot << "p.png" << picture << FourKiB;
    QTest::newRow("plot as PDF, 12 KiB left") << plot << "p.pdf" << picture << TwelveKiB;
}

// Saved as a person saves, through the file dialog: the error box names the file and the
// system's reason, the older file is as it was, and nothing else is left on the disk.
void FullDiskTest::theErrorBoxNamesTheFileAndWhy() {
    QFETCH(Saving, saving);
    QFETCH(QString, name);
    QFETCH(QString, failed);
    QFETCH(qint64, room);
    const QString path = disk_ + u'/' + name;
    QVERIFY(writeFile(path, OlderBytes));
    Program program;
    program.clickGo();
    QVERIFY(fillDisk(disk_, room));

    const velmora::testing::SeenWhileSaving seen =
        velmora::testing::saveThroughFileDialog([&] { saving(program); }, path);

    QCOMPARE(seen.questions.size(), 1); // replace it? yes
    QVERIFY(seen.error.has_value());
    QCOMPARE(seen.error->text, failed.arg(QDir::toNativeSeparators(path)) +
                                   QStringLiteral("\nNo space left on device"));
    QCOMPARE(seen.error->format, Qt::PlainText);
    QCOMPARE(bytesOf(path), OlderBytes);
    QStringList expected{QStringLiteral("filler"), name};
    expected.sort();
    QCOMPARE(QDir(disk_).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

// A zoom that cannot be kept leaves the settings file as it was, and says why.
void FullDiskTest::theSettingsFileIsKeptWhole() {
    const QString file = disk_ + QStringLiteral("/config/velmora/velmora.conf");
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    const QByteArray settings = "[window]\nzoom=150\n[other]\nkept=as it was\n";
    QVERIFY(writeFile(file, settings));
    QVERIFY(fillDisk(disk_));

    const Expected<int> kept = saveZoom(200);

    QVERIFY(!kept);
    QVERIFY2(
        QString::fromStdString(kept.error()).endsWith(QStringLiteral("No space left on device")),
        kept.error().c_str());
    QCOMPARE(bytesOf(file), settings);
    QCOMPARE(QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("velmora.conf")});
    const Expected<int> read = savedZoom();
    QVERIFY(read);
    QCOMPARE(*read, 150);
}

// With the settings on a full disk, the folder a page was saved to is where the next file dialog
// opens, for the rest of the run; that it cannot be kept for the next start is said once.
void FullDiskTest::theSaveFolderIsKeptForTheRunWhenTheSettingsCannotBe() {
    QTemporaryDir elsewhere; // a disk with room, where the pages go
    QVERIFY(elsewhere.isValid());
    const QString settings = disk_ + QStringLiteral("/config/velmora/velmora.conf");
    QVERIFY(QDir().mkpath(QFileInfo(settings).path()));
    QVERIFY(writeFile(settings, "[window]\nzoom=150\n"));
    QVERIFY(fillDisk(disk_));
    // As a new run of the program: the earlier tests' saves have had their say.
    delete QCoreApplication::instance()->findChild<SaveFolder*>();
    new SaveFolder(englishText, QCoreApplication::instance()); // the application owns it
    Program program;
    program.clickGo();

    QStringList folders;
    const QString said = velmora::testing::standardErrorOf([&] {
        for (const QString& name : {QStringLiteral("first.pdf"), QStringLiteral("second.pdf")}) {
            SavePageDialog* dialog = pressSavePage(program);
            QVERIFY(dialog != nullptr);
            const velmora::testing::SeenWhileSaving seen =
                velmora::testing::saveThroughFileDialog(*dialog, elsewhere.filePath(name));
            QVERIFY(!seen.error.has_value());
            folders.append(seen.folder);
            dialog->close();
            program.form.activateWindow();
            QTRY_COMPARE(QGuiApplication::focusWindow(), program.form.windowHandle());
        }
    });

    QCOMPARE(folders.size(), 2);
    QCOMPARE(folders.back(), QDir(elsewhere.path()).absolutePath());
    QVERIFY(QFile::exists(elsewhere.filePath(QStringLiteral("second.pdf"))));
    QCOMPARE(said.count(QStringLiteral("the folder saved in cannot be kept")), 1);
    QVERIFY2(said.startsWith(QStringLiteral("velmora: the folder saved in cannot be kept in ")) &&
                 said.endsWith(QStringLiteral(" for the next start: No space left on device\n")),
             qPrintable(said));
    QCOMPARE(bytesOf(settings), QByteArray("[window]\nzoom=150\n"));
}

QTEST_MAIN(FullDiskTest)
#include "full_disk_test.moc"
