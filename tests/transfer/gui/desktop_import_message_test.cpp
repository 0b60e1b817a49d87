// What an import shows as the user sees it on a desktop: texts cut to their field are shown
// shortened alike, before and after the cut, so that the message box holds every line of its
// text; and a long run keeps its window whole while it counts.
#include "support/gui/box_text_seen.h"
#include "support/gui/captions.h"
#include "support/gui/program_boxes.h"
#include "support/gui/widget_helpers.h"
#include "support/gui/window_manager_ping.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "documents/credit_transfer/pln_record.h"
#include "documents/direct_debit/isk_record.h"
#include "platform/codec.h"
#include "platform/files.h"
#include "platform/gui/fonts.h"
#include "platform/gui/long_run.h"
#include "platform/gui/qt_door.h"
#include "platform/gui/units.h"
#include "platform/ui/message_door.h"
#include "transfer/frm_transfer.h"
#include "transfer/transfer_kinds.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace tandril::transfer {
namespace {

using documents::PlnDocument;
using documents::PlnDocuments;

class DesktopImportMessage : public ::testing::Test {
protected:
    void SetUp() override {
        ui::installFontSubstitutions();
        core::CreateMainDatabase();
        RegisterKinds();
        ui::installQtDoor();
        screen = std::make_unique<frmTransfer>();
        screen->setPlace(place.path());
        ASSERT_TRUE(test::showActive(screen.get()));
    }
    void TearDown() override {
        screen.reset();
        ui::setProgramDoor(nullptr);
        QApplication::processEvents();
    }

    // The line the program writes for a credit transfer to Банка ДСК, split into its fields.
    QStringList plnFields() {
        PlnDocument d;
        d.Kod = 1;
        d.DoBanka = QStringLiteral("Банка ДСК");
        PlnDocuments().write(d);
        EXPECT_TRUE(ExportKind(*TransferKindOf(4), place.path()));
        QFile file(QDir(place.path()).filePath(QStringLiteral("Pln.TXT")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return codec::fromWindows1251(file.readAll()).chopped(2).split(QChar(u'\t'));
    }
    // A credit transfer's file of one line, with a name and a note longer than their fields
    // and no blank in them where a message box could wrap: the import tells of both.
    void writeCutTexts() {
        QStringList fields = plnFields();
        ASSERT_GT(fields.size(), 25);
        fields[5] = QString(120, QChar(u'Ю'));
        fields[25] = QString(260, QChar(u'ю'));
        ASSERT_TRUE(test::WriteBytes(
            QDir(place.path()).filePath(QStringLiteral("Pln.TXT")),
            codec::toWindows1251(fields.join(QChar(u'\t')) + QStringLiteral("\r\n"))));
    }
    // A direct-debit file of kLongLines lines, written as the program exports one; its path,
    // or nothing when it could not be written.
    static constexpr int kLongLines = 30000;
    QString writeLongIsk() {
        documents::IskDocument order;
        order.Kod = 1;
        order.DoBanka = QStringLiteral("Банка ДСК");
        documents::IskDocuments().write(order);
        if (!ExportKind(*TransferKindOf(5), place.path())) {
            return {};
        }
        const QString isk = QDir(place.path()).filePath(QStringLiteral("ISK.TXT"));
        QFile file(isk);
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        const QByteArray line = file.readAll();
        file.close();
        return test::WriteBytes(isk, line.repeated(kLongLines)) ? isk : QString();
    }
    // Runs the import as the user does: „Импорт“ clicked, the question answered „Добавя“; the
    // box that then says `part` is acted on by `act`.
    void importAdding(const QString& part, std::function<void(QMessageBox&)> act) {
        test::whenBoxSays(QStringLiteral("Преди запис изчиства таблиците?"),
                          [&](QMessageBox& question) {
                              test::whenBoxSays(part, act);
                              test::clickKey(question, QStringLiteral("Добавя"));
                          });
        QTest::mouseClick(screen->cmdImport(), Qt::LeftButton);
    }
    // Ticks the kind with a click, as the user does.
    void tickWithMouse(std::int16_t code) {
        QCheckBox* tick = screen->tick(code);
        QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(6, tick->height() / 2));
        ASSERT_TRUE(tick->isChecked());
    }

    test::TempProgramFolder folder;
    QTemporaryDir place;
    std::unique_ptr<frmTransfer> screen;
};

// The text a message box draws, once it stands framed on the screen: the box within the
// screen, its text within the box, each drawn run within the text's label.
QString drawnWithin(QMessageBox& box) {
    return test::linesDrawnWithin(box).join(QString());
}

TEST_F(DesktopImportMessage, TextsCutToTheirFieldAreToldWithinTheMessageBox) {
    writeCutTexts();
    tickWithMouse(4);

    bool seen = false;
    importAdding(QStringLiteral("по-дълги от полето си"), [&](QMessageBox& box) {
        seen = true;
        QString drawn = drawnWithin(box);
        // Both texts of each cut shortened: the text in the file and the one stored.
        EXPECT_EQ(drawn.count(QStringLiteral("…")), 4) << drawn.toStdString();
        drawn.remove(QChar(u' ')); // the lines break at blanks
        EXPECT_TRUE(drawn.contains(QStringLiteral("Ю…“→„ЮЮ"))) << drawn.toStdString();
        EXPECT_TRUE(drawn.contains(QStringLiteral("ю…“→„юю")));
        QTest::keyClick(&box, Qt::Key_Return);
    });
    EXPECT_TRUE(seen);
    ASSERT_TRUE(PlnDocuments().read(2).has_value());
    EXPECT_EQ(PlnDocuments().read(2)->note.full(), QString(210, QChar(u'ю')));
}

// The question of a file's code as the user sees it: every line of its text within the box,
// each value it names in both readings, and the key clicked reads the file in that code. A file
// that reads as text both in UTF-8 and in Windows-1251; and one of UTF-8 names, one cut inside
// its last letter, whose UTF-8 reading shows the cut as a "?", told after the file.
TEST_F(DesktopImportMessage, TheQuestionOfAFilesCodeShowsBothReadingsWithinItsBox) {
    const QStringList fields = plnFields();
    // A line of the file: `bank` in UTF-8, a character U+E000 in it cut to the first byte of "в".
    const auto line = [&](const QString& bank) {
        QStringList f = fields;
        f[0] = bank;
        f[1] = QStringLiteral("Klon");
        return (f.join(QChar(u'\t')) + QStringLiteral("\r\n"))
            .toUtf8()
            .replace(QString(QChar(0xE000)).toUtf8(), "\xD0");
    };
    const auto garbled = [](const QString& text) {
        return codec::fromWindows1251(text.toUtf8()).remove(QChar(u' '));
    };
    const struct {
        const char* name;
        QByteArray bytes;
        QString asks;         // a part of the question
        QStringList readings; // what the box draws of each value, blanks left out
        QString key;          // clicked
        QString told;         // a part of the one message after the file; empty: none
        QString stored;       // the first line's first field as stored
    } files[] = {
        {"both readings text",
         line(QStringLiteral("Transport à Domicile")),
         QStringLiteral("и в UTF-8, и в Windows-1251"),
         {QStringLiteral("„TransportàDomicile“"), QStringLiteral("„TransportГ\u00A0Domicile“")},
         QStringLiteral("Windows-1251"),
         QString(),
         QStringLiteral("Transport Г\u00A0 Domicile")},
        {"a name cut inside its last letter",
         line(QStringLiteral("Мария Петрова")) +
             line(QStringLiteral("Йордан Христо") + QChar(0xE000)),
         QStringLiteral("се чете само в UTF-8"),
         {QStringLiteral("„МарияПетрова“"),
          QStringLiteral("„%1“").arg(garbled(QStringLiteral("Мария Петрова"))),
          QStringLiteral("„ЙорданХристо?“"),
          QStringLiteral("„%1Р“").arg(garbled(QStringLiteral("Йордан Христо")))},
         QStringLiteral("UTF-8"),
         QStringLiteral("ред 2, поле 1 „До“ („Йордан Христо?“)"),
         QStringLiteral("Мария Петрова")},
    };
    tickWithMouse(4);
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(
            test::WriteBytes(QDir(place.path()).filePath(QStringLiteral("Pln.TXT")), f.bytes));
        const std::int32_t before = PlnDocuments().main().greatestKey();
        bool seen = false;
        bool told = false;
        const auto answer = [&](QMessageBox& box) {
            seen = true;
            QString drawn = drawnWithin(box);
            drawn.remove(QChar(u' ')); // the lines break at blanks
            for (const QString& reading : f.readings) {
                EXPECT_TRUE(drawn.contains(reading))
                    << reading.toStdString() << " in " << drawn.toStdString();
            }
            if (!f.told.isEmpty()) {
                test::whenBoxSays(f.told, [&](QMessageBox& after) {
                    told = true;
                    drawnWithin(after);
                    QTest::keyClick(&after, Qt::Key_Return);
                });
            }
            test::clickKey(box, f.key);
        };
        importAdding(f.asks, answer);
        EXPECT_TRUE(seen);
        EXPECT_EQ(told, !f.told.isEmpty());
        const auto stored = PlnDocuments().read(before + 1);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->DoBanka.trimmed(), f.stored);
    }
}

// A folder whose name is longer than a line of a box (117 Cyrillic letters, 240 Latin ones, as
// long as a name may be), and each message of an import that names the file in it: the question
// of the file's code and the refusal of a file marked as UTF-8 that is not. Every letter of the
// path stands inside the box, on lines that break in the path after a "/" first; the box
// stands over the transfer window, inside the screen, under its whole title; and what the user
// selects and copies out of it holds the path as it is.
TEST_F(DesktopImportMessage, APathLongerThanTheBoxBreaksInsideItAfterASlashUnderItsWholeTitle) {
    QStringList fields = plnFields();
    fields[1] = QStringLiteral("Klon");
    const auto line = [&](const QString& bank) {
        QStringList f = fields;
        f[0] = bank;
        return f.join(QChar(u'\t')) + QStringLiteral("\r\n");
    };
    const auto named = [](const QString& word, int length) {
        QString name;
        while (name.size() < length) {
            name += word;
        }
        return name.left(length);
    };
    const struct {
        const char* what;
        QString name;
    } folders[] = {
        {"117 Cyrillic letters", named(QStringLiteral("платежнидокументи"), 117)},
        {"240 Latin letters", named(QStringLiteral("paymentorders"), 240)},
    };
    const struct {
        const char* what;
        QByteArray bytes;
        QString says; // a part of the box's text
        QString key;  // clicked; empty: Enter
    } files[] = {
        {"the question of the file's code", line(QStringLiteral("Transport à Domicile")).toUtf8(),
         QStringLiteral("и в UTF-8, и в Windows-1251"), QStringLiteral("Отказ")},
        {"the refusal of a marked file",
         QByteArray("\xEF\xBB\xBF") + line(QStringLiteral("Мария Петрова")).toUtf8() +
             codec::toWindows1251(line(QStringLiteral("Йордан Христов"))),
         QStringLiteral("започва със знака на UTF-8"), QString()},
    };
    tickWithMouse(4);
    for (const auto& folder : folders) {
        ASSERT_TRUE(QDir(place.path()).mkdir(folder.name));
        const QString path = QDir(place.path()).filePath(folder.name);
        screen->setPlace(path);
        for (const auto& file : files) {
            SCOPED_TRACE(std::string(folder.what) + ", " + file.what);
            ASSERT_TRUE(
                test::WriteBytes(QDir(path).filePath(QStringLiteral("Pln.TXT")), file.bytes));
            bool seen = false;
            const auto look = [&](QMessageBox& box) {
                seen = true;
                const QStringList lines = test::linesDrawnWithin(box);
                const qsizetype broken = test::firstBreakIn(lines, path);
                ASSERT_GE(broken, 0)
                    << "the path is not drawn whole in " << lines.join(u'\n').toStdString();
                if (broken < path.size()) {
                    EXPECT_EQ(path[broken - 1], QChar(u'/'))
                        << "a line ends in " << path.left(broken).toStdString();
                }
                test::expectStandsOver(box, *screen);
                EXPECT_TRUE(test::cutTitle(box).isEmpty())
                    << test::cutTitle(box).join(u'\n').toStdString();
                // Selected from before its first letter to past its last, and copied.
                auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                ASSERT_NE(label, nullptr);
                QApplication::clipboard()->clear();
                const QRect r = label->contentsRect();
                QTest::mousePress(label, Qt::LeftButton, {}, r.topLeft() + QPoint(1, 1));
                QTest::mouseMove(label, r.bottomRight() - QPoint(1, 1));
                QTest::mouseRelease(label, Qt::LeftButton, {}, r.bottomRight() - QPoint(1, 1));
                QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
                const QString copied = QApplication::clipboard()->text();
                EXPECT_TRUE(copied.contains(path)) << copied.toStdString();
                EXPECT_EQ(copied, test::seenOf(copied));
                if (file.key.isEmpty()) {
                    QTest::keyClick(&box, Qt::Key_Return);
                } else {
                    test::clickKey(box, file.key);
                }
            };
            importAdding(file.says, look);
            EXPECT_TRUE(seen);
        }
    }
}

// What the screen shows of the window now, in the screen's pixels: the window as the program
// painted it, and whatever else still stands over it.
QImage shownOnScreen(const QWidget& window) {
    const QPoint at = window.mapToGlobal(QPoint(0, 0));
    return window.screen()
        ->grabWindow(0, at.x(), at.y(), window.width(), window.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Where two pictures of a window differ within `area` (the window's own coordinates).
struct Difference {
    int pixels = 0;
    QRect bounds; // the window's coordinates
};
Difference differenceWithin(const QImage& one, const QImage& other, const QRegion& area) {
    Difference d;
    if (one.size() != other.size()) {
        ADD_FAILURE() << "the window is shown at another size";
        d.pixels = 1;
        return d;
    }
    const double ratio = one.devicePixelRatio();
    for (int y = 0; y < one.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(one.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(other.constScanLine(y));
        for (int x = 0; x < one.width(); ++x) {
            const QPoint at(int(x / ratio), int(y / ratio));
            if ((a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF) && area.contains(at)) {
                ++d.pixels;
                d.bounds |= QRect(at, QSize(1, 1));
            }
        }
    }
    return d;
}

using DesktopLongRun = DesktopImportMessage;

// An import that counts for seconds, as the user runs it: two kinds ticked, the question
// answered "Изчиства" with the mouse, the first kind's file telling of its cut texts in a box
// answered with Enter, then the second kind's 30,000 lines. Once the window manager has had
// ample time to take each closed box's frame away, nothing of either box (its edge, its close
// key, its keys) stays over the window while the count runs: where the boxes stood, the screen
// shows the window as it shows it once the run has ended, the counts aside.
TEST_F(DesktopLongRun, ClosedBoxesLeaveNothingOverTheWindowWhileTheCountRuns) {
    writeCutTexts();
    const QString isk = writeLongIsk();
    ASSERT_FALSE(isk.isEmpty());
    tickWithMouse(4);
    tickWithMouse(5);

    // Where the boxes stood on the screen, and when the last of them was answered.
    QRegion boxes;
    QElapsedTimer answered;
    test::whenBoxSays(
        QStringLiteral("Преди запис изчиства таблиците?"), [&](QMessageBox& question) {
            EXPECT_TRUE(test::waitFramed(&question));
            boxes += ui::outerRect(question);
            test::whenBoxSays(QStringLiteral("по-дълги от полето си"), [&](QMessageBox& told) {
                EXPECT_TRUE(test::waitFramed(&told));
                boxes += ui::outerRect(told);
                answered.start();
                QTest::keyClick(&told, Qt::Key_Return);
            });
            test::clickKey(question, QStringLiteral("Изчиства"));
        });
    // The screen is looked at from inside the run, as a block of the long file is read, once
    // the window manager has had time to take the boxes' frames away and the run has painted
    // its window several times since. A run that would end sooner is held at each block it
    // reads until then: a fast machine reads the whole file in less.
    constexpr qint64 kSettled = 600;
    constexpr qint64 kPainted = 400;
    QImage during;
    QString countThen;
    files::setStepHook([&](const QString& step) {
        if (during.isNull() && step == QStringLiteral("read ") + isk && answered.isValid()) {
            if (answered.elapsed() < kSettled + kPainted) {
                QThread::msleep(10);
                return true;
            }
            countThen = screen->countLabel(5)->text();
            during = shownOnScreen(*screen);
        }
        return true;
    });
    QTest::mouseClick(screen->cmdImport(), Qt::LeftButton);
    files::setStepHook({});
    ASSERT_FALSE(boxes.isEmpty());
    ASSERT_FALSE(during.isNull()) << "the run ended within " << kSettled << " ms of the box";
    EXPECT_EQ(screen->countLabel(5)->text(), QStringLiteral(" %1").arg(kLongLines));
    EXPECT_NE(countThen, screen->countLabel(5)->text()) << "looked at once the run had ended";
    // The window once what the run's end changed is painted and on the screen: it shows the
    // same before and after a turn of the event loop.
    QImage after;
    bool looked = false;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QImage now = shownOnScreen(*screen);
        const bool settled = looked && now == after;
        after = now;
        looked = true;
        return settled;
    }));

    // Where the boxes stood over the window, the counts aside.
    QRegion area = boxes.translated(-screen->mapToGlobal(QPoint(0, 0))) & screen->rect();
    ASSERT_FALSE(area.isEmpty());
    for (std::int16_t code = 1; code <= 13; ++code) {
        const QLabel* count = screen->countLabel(code);
        area -= QRect(count->mapTo(screen.get(), QPoint(0, 0)), count->size());
    }
    const Difference differ = differenceWithin(during, after, area);
    const QRect& bounds = differ.bounds;
    const QRect& stood = area.boundingRect();
    EXPECT_EQ(differ.pixels, 0) << "at count" << countThen.toStdString() << ", within "
                                << bounds.x() << "," << bounds.y() << " " << bounds.width() << "x"
                                << bounds.height() << "; the boxes stood within " << stood.x()
                                << "," << stood.y() << " " << stood.width() << "x"
                                << stood.height();
}

// An import that counts for seconds still answers the window system, and a call the program put
// off before the import runs only after it, as the user runs it: the question answered
// "Изчиства" with the mouse, then 30,000 lines counted. Once the count runs, the window manager
// pings the screen and another window of the program is enlarged: the ping is answered and the
// window painted at its new size while the count still runs. A run that would end sooner is
// held at each block it reads until both came (for some seconds at most): a fast machine reads
// the whole file in less.
TEST_F(DesktopLongRun, ALongImportAnswersTheWindowSystemAndRunsWhatWasPutOffAfterIt) {
    const QString isk = writeLongIsk();
    ASSERT_FALSE(isk.isEmpty());
    tickWithMouse(5);
    const bool onX = QGuiApplication::platformName() == QStringLiteral("xcb");

    // A window the user can enlarge, and the size it was last painted at.
    struct Painted : QWidget {
        QSize at;
        void paintEvent(QPaintEvent*) override {
            QPainter(this).fillRect(rect(), Qt::white);
            at = size();
        }
    } other;
    other.setWindowTitle(QStringLiteral("Друг прозорец"));
    other.resize(300, 200);
    other.show();
    ASSERT_TRUE(test::waitFramed(&other));
    ASSERT_TRUE(test::showActive(screen.get()));
    const QSize before = other.size();

    bool importDone = false;
    bool putOffRan = false;
    bool ranAfterImport = false;
    ui::putOff(*screen, [&] {
        putOffRan = true;
        ranAfterImport = importDone;
    });

    std::unique_ptr<test::WindowManagerPing> ping;
    QElapsedTimer sent;
    QString countWhenAnswered;
    QString countWhenEnlarged;
    files::setStepHook([&](const QString& step) {
        const QString count = screen->countLabel(5)->text().trimmed();
        if (!onX || step != QStringLiteral("read ") + isk || count.isEmpty()) {
            return true;
        }
        if (!ping) {
            ping = std::make_unique<test::WindowManagerPing>(*screen);
            ping->enlarge(other, 150);
            sent.start();
            return true;
        }
        if (countWhenAnswered.isEmpty() && ping->answered()) {
            countWhenAnswered = count;
        }
        if (countWhenEnlarged.isEmpty() && other.width() > before.width() &&
            other.at == other.size()) {
            countWhenEnlarged = count;
        }
        if ((countWhenAnswered.isEmpty() || countWhenEnlarged.isEmpty()) &&
            !sent.hasExpired(15000)) {
            QThread::msleep(10);
        }
        return true;
    });
    test::whenBoxSays(QStringLiteral("Преди запис изчиства таблиците?"),
                      [&](QMessageBox& question) {
                          EXPECT_TRUE(test::waitFramed(&question));
                          test::clickKey(question, QStringLiteral("Изчиства"));
                      });
    QTest::mouseClick(screen->cmdImport(), Qt::LeftButton);
    importDone = true;
    files::setStepHook({});
    EXPECT_EQ(screen->countLabel(5)->text(), QStringLiteral(" %1").arg(kLongLines));
    if (onX) {
        ASSERT_TRUE(ping && ping->sent()) << "no ping was sent while the count ran";
        EXPECT_FALSE(countWhenAnswered.isEmpty()) << "the ping was not answered within the run";
        EXPECT_NE(countWhenAnswered, QString::number(kLongLines));
        EXPECT_FALSE(countWhenEnlarged.isEmpty())
            << "the enlarged window was not painted at its size within the run: " << other.width()
            << "x" << other.height() << ", painted at " << other.at.width() << "x"
            << other.at.height();
        EXPECT_NE(countWhenEnlarged, QString::number(kLongLines));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return putOffRan; }));
    EXPECT_TRUE(ranAfterImport);
}

} // namespace
} // namespace tandril::transfer
