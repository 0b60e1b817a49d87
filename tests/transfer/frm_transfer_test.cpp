// frmTransfer: the place of the files (a listed volume or a folder the user picks), the ticks,
// the export and import runs with their messages, the question, the missing files and the
// counts; and its picture.
#include "support/disk_states.h"
#include "support/gui/screen_fixture.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/launcher_registry.h"
#include "documents/credit_transfer/pln_record.h"
#include "platform/files.h"
#include "platform/gui/fonts.h"
#include "platform/gui/long_run.h"
#include "reference/paragraf_table.h"
#include "transfer/frm_transfer.h"
#include "transfer/transfer_kinds.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string_view>
#include <vector>

namespace tandril::transfer {
namespace {

using documents::PlnDocument;
using documents::PlnDocuments;

class FrmTransferTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::CreateMainDatabase();
        RegisterKinds();
        documents::PlnRecord = {};
        for (std::int32_t kod : {2, 5, 9}) {
            PlnDocument d;
            d.Kod = kod;
            d.DoBanka = QStringLiteral("Банка %1").arg(kod);
            PlnDocuments().write(d);
        }
        reference::ParagrafRow row;
        row.row = 3;
        row.kod = QStringLiteral("10-00");
        row.ime = QStringLiteral("Заплати");
        reference::ParagrafTable().write(row);
        screen = std::make_unique<frmTransfer>();
        screen->setPlace(place.path());
        screen->show();
    }

    QStringList filesThere() const { return QDir(place.path()).entryList(QDir::Files, QDir::Name); }
    QString count(std::int16_t code) const { return screen->countLabel(code)->text(); }
    // The main file's bytes, with its connection closed.
    static QByteArray database() {
        QFile f(core::MainDbPath);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    test::TempProgramFolder folder;
    QTemporaryDir place;
    test::ScriptedDoor door;
    std::unique_ptr<frmTransfer> screen;
};

TEST_F(FrmTransferTest, NothingTickedIsToldAndTouchesNoFile) {
    screen->cmdExport()->click();
    screen->cmdImport()->click();
    EXPECT_EQ(door.texts(), (QStringList{QStringLiteral("Няма посочени данни за експорт."),
                                         QStringLiteral("Няма посочени данни за импорт.")}));
    EXPECT_TRUE(filesThere().isEmpty());
}

TEST_F(FrmTransferTest, ExportWritesTheTickedKindsAndShowsTheirCounts) {
    screen->cmdTotal()->click();
    screen->cmdExport()->click();
    EXPECT_EQ(filesThere().size(), 13);
    EXPECT_EQ(count(4), QStringLiteral(" 3"));
    EXPECT_EQ(count(13), QStringLiteral(" 1"));
    EXPECT_EQ(count(1), QStringLiteral(" ")); // an empty table writes an empty file
    EXPECT_TRUE(door.messages().empty());

    screen->cmdClear()->click();
    screen->tick(4)->setChecked(true);
    QFile::remove(QDir(place.path()).filePath(QStringLiteral("Pln.TXT")));
    screen->cmdExport()->click();
    EXPECT_TRUE(QFile::exists(QDir(place.path()).filePath(QStringLiteral("Pln.TXT"))));
    EXPECT_EQ(count(13), QStringLiteral(" ")); // every count is cleared first
}

// An export over the file of an earlier one, on a disk that refuses to give the new file the
// old one's rights (a FAT, exFAT or NTFS partition mounted for every user, a network share
// mounted for another user): the file is written all the same, counted, and nothing is told.
TEST_F(FrmTransferTest, AnExportOverAFileOnADiskThatRefusesItsRightsWritesItAllTheSame) {
    const QString path = QDir(place.path()).filePath(QStringLiteral("Pln.TXT"));
    ASSERT_TRUE(test::WriteBytes(path, "an earlier export\r\n"));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ReadOther));
    int refused = 0;
    files::setRightsHook([&](const QString& step) {
        if (step == QStringLiteral("rights ") + path) {
            ++refused;
            return false;
        }
        return true;
    });
    screen->tick(4)->setChecked(true);
    screen->cmdExport()->click();
    files::setRightsHook({});
    EXPECT_EQ(refused, 1);
    EXPECT_TRUE(door.messages().empty()) << door.texts().join(u'\n').toStdString();
    EXPECT_EQ(count(4), QStringLiteral(" 3"));
    EXPECT_EQ(filesThere(), QStringList{QStringLiteral("Pln.TXT")});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count("\r\n"), 3);
}

TEST_F(FrmTransferTest, ImportUnticksTheKindsWithoutAFileAsksOnceAndImportsTheRest) {
    screen->tick(4)->setChecked(true);
    screen->cmdExport()->click();
    QFile::rename(QDir(place.path()).filePath(QStringLiteral("Pln.TXT")),
                  QDir(place.path()).filePath(QStringLiteral("pln.txt")));
    for (std::int16_t code : {1, 4, 13}) {
        screen->tick(code)->setChecked(true);
    }
    screen->countLabel(13)->setText(QStringLiteral(" 7"));
    door.press({QStringLiteral("Изчиства")}); // empty the tables first
    screen->cmdImport()->click();
    EXPECT_TRUE(door.messages().empty());
    ASSERT_EQ(door.choices().size(), 1u);
    const ui::Choice& question = door.choices()[0];
    EXPECT_EQ(question.text, QStringLiteral("Преди запис изчиства таблиците?"));
    EXPECT_EQ(question.title, QStringLiteral("Импорт на документи"));
    EXPECT_EQ(question.keys, (QStringList{QStringLiteral("Изчиства"), QStringLiteral("Добавя"),
                                          QStringLiteral("Отказ")}));
    // Enter and Esc both stop: a user who does not choose gets nothing written.
    EXPECT_EQ(question.defaultKey, 2);
    EXPECT_EQ(question.escapeKey, 2);
    EXPECT_FALSE(screen->tick(1)->isChecked());
    EXPECT_TRUE(screen->tick(4)->isChecked());
    EXPECT_FALSE(screen->tick(13)->isChecked());
    EXPECT_EQ(PlnDocuments().main().greatestKey(), 3);
    EXPECT_EQ(count(4), QStringLiteral(" 3"));
    EXPECT_EQ(count(13), QStringLiteral(" 7")); // no budget transfer orders: nothing cleared
    // Paragraphs were not ticked in the end: their table is as it was.
    EXPECT_TRUE(reference::ParagrafTable().contains(3));

    door.clear();
    door.press({QStringLiteral("Добавя")}); // add to the tables
    screen->cmdImport()->click();
    EXPECT_EQ(PlnDocuments().main().greatestKey(), 6);
    EXPECT_EQ(count(4), QStringLiteral(" 6"));
}

// After a run the count beside a kind says what the run left: the lines written by an export,
// or the number the last stored line took; blank when an import stored nothing (an empty
// file, a file refused, an emptying undone): never the number of documents the table holds,
// which would read as a count of lines imported, nor one of an earlier run or of undone lines.
TEST_F(FrmTransferTest, TheCountBesideAKindTellsWhatTheRunLeft) {
    const QString file = QDir(place.path()).filePath(QStringLiteral("Pln.TXT"));
    const auto write = [&](const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // A line as the program writes it, and one short of its fields.
    screen->tick(4)->setChecked(true);
    screen->cmdExport()->click();
    EXPECT_EQ(count(4), QStringLiteral(" 3")); // the lines written
    QByteArray line;
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        line = f.readLine();
    }
    ASSERT_TRUE(line.endsWith("\r\n"));
    QByteArray many;
    while (many.size() < 3 * 65536) {
        many += line;
    }
    const QByteArray shortLine("a\t\t 1\r\n");
    struct Run {
        const char* what;
        QByteArray file;
        const char* key; // the answer to the question
        QString count;
        std::int32_t held;
        bool readFails = false;
    };
    const QByteArray utf16 = QByteArray("\xFF\xFE") + QByteArray("a\0\t\0\r\0\n\0", 8);
    const Run runs[] = {
        {"emptying, the third line short", line + line + shortLine, "Изчиства", " ", 3},
        {"emptying, no bytes", {}, "Изчиства", " ", 0},
        {"adding, the third line short", line + line + shortLine, "Добавя", " 2", 2},
        {"adding, the first line short", shortLine, "Добавя", " ", 2},
        {"adding a whole file", line + line, "Добавя", " 4", 4},
        {"emptying, the file unreadable past its first block", many, "Изчиства", " ", 4, true},
        {"adding, the file unreadable past its first block", many, "Добавя", " ", 4, true},
        {"adding a file in UTF-16", utf16, "Добавя", " ", 4},
        {"emptying, a file in UTF-16", utf16, "Изчиства", " ", 4},
        {"emptying, a whole file", line + line + line, "Изчиства", " 3", 3},
    };
    for (const Run& r : runs) {
        SCOPED_TRACE(r.what);
        write(r.file);
        screen->countLabel(4)->setText(QStringLiteral(" 77")); // as an earlier run left it
        int reads = 0;
        if (r.readFails) {
            // The first block reads (its lines are stored and counted), the second fails.
            files::setStepHook([&](const QString& step) {
                return !step.startsWith(QStringLiteral("read ")) || ++reads == 1;
            });
        }
        door.clear();
        door.press({QString::fromUtf8(r.key)});
        screen->tick(4)->setChecked(true);
        screen->cmdImport()->click();
        files::setStepHook({});
        EXPECT_EQ(count(4), r.count);
        EXPECT_EQ(PlnDocuments().main().count(), r.held);
    }
}

// The closed question leaves no picture of itself over the window while the run goes on: the
// window is painted once it is answered, before the first file is read, whatever is ticked (the
// budget transfer orders, which clear every count first, or not).
TEST_F(FrmTransferTest, TheWindowIsPaintedOnceTheImportQuestionIsAnswered) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    screen->tick(4)->setChecked(true);
    screen->tick(1)->setChecked(true);
    screen->cmdExport()->click();
    // Paintings of the whole window once the question was answered (the door records it as it
    // answers).
    struct PaintCount : QObject {
        const test::ScriptedDoor* door = nullptr;
        int paints = 0;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint && !door->choices().empty()) {
                const auto* widget = static_cast<QWidget*>(watched);
                paints += static_cast<QPaintEvent*>(event)->region().contains(widget->rect());
            }
            return false;
        }
    } painted;
    painted.door = &door;
    for (std::int16_t code : {4, 1}) {
        SCOPED_TRACE(code);
        screen->cmdClear()->click();
        QCheckBox* tick = screen->tick(code);
        QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(6, tick->height() / 2));
        ASSERT_TRUE(tick->isChecked());
        door.clear();
        painted.paints = 0;
        screen->installEventFilter(&painted);
        std::optional<int> beforeReading;
        files::setStepHook([&](const QString& step) {
            if (step.startsWith(QStringLiteral("read ")) && !beforeReading) {
                beforeReading = painted.paints;
            }
            return true;
        });
        door.press({QStringLiteral("Добавя")});
        QTest::mouseClick(screen->cmdImport(), Qt::LeftButton);
        files::setStepHook({});
        screen->removeEventFilter(&painted);
        ASSERT_EQ(door.choices().size(), 1u);
        ASSERT_TRUE(beforeReading.has_value());
        EXPECT_GE(*beforeReading, 1);
    }
}

// What the program puts off for later, before an import (a window's focus move, the box of a
// window reopened meanwhile) or in it, runs after the import in the order it was put off, and so
// does a timer that comes due meanwhile, however long the import counts: the painting of its
// counts takes none of it, and the counts are painted all the same as they go.
TEST_F(FrmTransferTest, CallsPutOffBeforeALongImportRunAfterIt) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    QTest::mouseClick(screen->tick(4), Qt::LeftButton);
    ASSERT_TRUE(screen->tick(4)->isChecked());
    QTest::mouseClick(screen->cmdExport(), Qt::LeftButton);
    const QString path = QDir(place.path()).filePath(QStringLiteral("Pln.TXT"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray line = file.readLine();
    file.close();
    constexpr int kLines = 2000;
    ASSERT_TRUE(test::WriteBytes(path, line.repeated(kLines)));

    QObject other;
    struct Put {
        const char* how;
        std::function<void(std::function<void()>)> put;
        bool inRun = false; // put off from within the import
        bool ran = false;
        bool afterImport = false;
    };
    Put puts[] = {
        {"put off on the window", [this](auto call) { ui::putOff(*screen, call); }},
        {"put off on another object", [&other](auto call) { ui::putOff(other, call); }},
        {"on a timer of the window",
         [this](auto call) { QTimer::singleShot(1, screen.get(), call); }},
        {"put off on the window in the import", [this](auto call) { ui::putOff(*screen, call); },
         true},
    };
    bool clickDone = false;
    std::vector<const char*> order;
    const auto putOf = [&](Put& p) {
        p.put([&p, &clickDone, &order] {
            p.ran = true;
            p.afterImport = clickDone;
            order.push_back(p.how);
        });
    };
    for (Put& p : puts) {
        if (!p.inRun) {
            putOf(p);
        }
    }
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } painted;
    // A run that would end before its counts were painted a few times is held at each block it
    // reads until then (for some seconds at most): a fast machine reads the whole file in less
    // than the moment between two paintings.
    bool putInRun = false;
    QElapsedTimer held;
    files::setStepHook([&](const QString&) {
        if (!putInRun) {
            putInRun = true;
            held.start();
            for (Put& p : puts) {
                if (p.inRun) {
                    putOf(p);
                }
            }
        }
        if (painted.paints < 3 && !held.hasExpired(10000)) {
            QThread::msleep(20);
        }
        return true;
    });
    screen->countLabel(4)->installEventFilter(&painted);
    door.press({QStringLiteral("Изчиства")});
    QTest::mouseClick(screen->cmdImport(), Qt::LeftButton);
    clickDone = true;
    files::setStepHook({});
    screen->countLabel(4)->removeEventFilter(&painted);
    ASSERT_EQ(door.choices().size(), 1u);
    EXPECT_EQ(count(4), QStringLiteral(" %1").arg(kLines));
    EXPECT_GE(painted.paints, 3);
    EXPECT_TRUE(putInRun);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return std::all_of(std::begin(puts), std::end(puts), [](const Put& p) { return p.ran; });
    }));
    for (const Put& p : puts) {
        SCOPED_TRACE(p.how);
        EXPECT_TRUE(p.ran);
        EXPECT_TRUE(p.afterImport);
    }
    // The calls put off in the order they were put off, the one put off in the import last.
    std::vector<const char*> putOffOrder;
    for (const char* how : order) {
        if (std::string_view(how).starts_with("put off")) {
            putOffOrder.push_back(how);
        }
    }
    EXPECT_EQ(putOffOrder, (std::vector<const char*>{puts[0].how, puts[1].how, puts[3].how}));
}

TEST_F(FrmTransferTest, OtkazAtTheImportQuestionWritesNothing) {
    screen->cmdTotal()->click();
    screen->cmdExport()->click();
    core::CloseDatabases();
    const QByteArray before = database();
    ASSERT_FALSE(before.isEmpty());
    const QString counts = count(4);
    // Pressed, and the default that Enter takes.
    for (const std::optional<QString>& key :
         {std::optional<QString>(QStringLiteral("Отказ")), std::optional<QString>()}) {
        SCOPED_TRACE(key.value_or(QStringLiteral("Enter")).toStdString());
        door.clear();
        if (key) {
            door.press({*key});
        }
        screen->cmdTotal()->click();
        screen->cmdImport()->click();
        EXPECT_EQ(door.choices().size(), 1u);
        EXPECT_TRUE(door.messages().empty());
        core::CloseDatabases();
        EXPECT_EQ(database(), before);
        EXPECT_EQ(count(4), counts);
    }
}

TEST_F(FrmTransferTest, ImportWithNoFileForAnyTickedKindNamesTheFolderAndAsksNothing) {
    screen->tick(5)->setChecked(true);
    screen->tick(9)->setChecked(true);
    screen->cmdImport()->click();
    EXPECT_EQ(door.texts(),
              QStringList{QStringLiteral("На устройство ") +
                          QDir::toNativeSeparators(place.path()) + QStringLiteral(" няма данни.")});
    EXPECT_FALSE(screen->tick(5)->isChecked());
    EXPECT_FALSE(screen->tick(9)->isChecked());
}

// A folder the user may not read is no empty folder: the run stops on the error, asks nothing
// and touches no table or count.
TEST_F(FrmTransferTest, AFolderThatCannotBeReadStopsTheImportWithTheReason) {
    ASSERT_TRUE(ExportKind(*TransferKindOf(4), place.path()));
    core::CloseDatabases();
    const QByteArray before = database();
    ASSERT_TRUE(QFile::setPermissions(place.path(), QFileDevice::WriteOwner));
    {
        test::RightsApply rights;
        if (QDir(place.path()).entryList(QDir::Files).isEmpty() == false) {
            QFile::setPermissions(place.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner);
            GTEST_SKIP() << "this process lists folders whatever their rights (a superuser "
                            "without the right to lay that down)";
        }
        screen->tick(4)->setChecked(true);
        screen->cmdImport()->click();
    }
    QFile::setPermissions(place.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(door.texts(),
              QStringList{QStringLiteral("70: Папката ") + QDir::toNativeSeparators(place.path()) +
                          QStringLiteral(" не може да бъде прочетена: нямате право "
                                         "да четете папката. Нищо не е внесено.")});
    EXPECT_TRUE(door.choices().empty());
    EXPECT_TRUE(screen->tick(4)->isChecked());
    EXPECT_EQ(count(4), QString());
    core::CloseDatabases();
    EXPECT_EQ(database(), before);
}

TEST_F(FrmTransferTest, AnyFolderCanBeChosenAndAVanishedOneStopsTheRun) {
    QComboBox* drive = screen->Drive1();
    const int other = drive->count() - 1;
    QTemporaryDir chosen;
    door.chooseFolders({chosen.path(), std::nullopt});
    emit drive->activated(other);
    EXPECT_EQ(screen->place(), chosen.path());
    emit drive->activated(drive->count() - 1); // cancelled: the place stays
    EXPECT_EQ(screen->place(), chosen.path());
    EXPECT_EQ(door.folderTitles().size(), 2);

    const QString gone = chosen.path();
    chosen.remove();
    screen->tick(4)->setChecked(true);
    screen->cmdExport()->click();
    ASSERT_EQ(door.texts().size(), 1);
    EXPECT_TRUE(door.texts().front().startsWith(QStringLiteral("76: ")));
    EXPECT_TRUE(door.texts().front().contains(QDir::toNativeSeparators(gone)));
    EXPECT_EQ(count(4), QString());
}

TEST_F(FrmTransferTest, WithNoRemovableVolumeTheListStartsAtTheLastChosenFolderElseHome) {
    const auto volumes = files::mountedVolumes();
    if (!volumes.empty() && volumes.front().removable) {
        GTEST_SKIP() << "a removable volume is mounted: the list starts there";
    }
    QTemporaryDir chosen;
    door.chooseFolders({chosen.path()});
    screen->Drive1()->setFocus();
    QTest::keyClick(screen->Drive1(), Qt::Key_End); // "Друга папка..."
    ASSERT_EQ(screen->place(), chosen.path());

    frmTransfer next;
    EXPECT_EQ(next.place(), chosen.path());
    chosen.remove();
    frmTransfer after;
    EXPECT_EQ(after.place(), QDir::homePath());
}

TEST_F(FrmTransferTest, TheMenuItemShowsTheScreenModally) {
    RegisterTransferWindow();
    const core::WindowEntry* entry = core::RegisteredWindow(QStringLiteral("mnuTransfer"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->modal);
    std::unique_ptr<QWidget> window(entry->create());
    EXPECT_EQ(window->objectName(), QStringLiteral("frmTransfer"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Трансфер на документи"));
    core::UnregisterWindow(QStringLiteral("mnuTransfer"));
}

TEST_F(FrmTransferTest, Screenshot) {
    if (!test::screenshotsWanted()) {
        GTEST_SKIP() << "TANDRIL_SCREENS_DIR not set";
    }
    ui::installFontSubstitutions();
    screen.reset(new frmTransfer());
    screen->setPlace(place.path());
    screen->Drive1()->setItemText(screen->Drive1()->currentIndex(), QStringLiteral("USB"));
    for (std::int16_t code : {1, 3, 4, 10, 13}) {
        screen->tick(code)->setChecked(true);
    }
    screen->show();
    screen->cmdExport()->click();
    test::saveScreenshot(*screen, QStringLiteral("frmTransfer"));
}

} // namespace
} // namespace tandril::transfer
