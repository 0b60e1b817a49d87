// What an import and an export tell of a file as a user keeping a firm's files meets it: texts
// longer than their column, a file in UTF-16 or UTF-32, empty lines an editor left at the end,
// a read-only disk, a folder or a file the user may not read.
#include "support/disk_states.h"
#include "support/document_store_checks.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "core/folder_lock.h"
#include "documents/credit_transfer/pln_record.h"
#include "platform/codec.h"
#include "platform/files.h"
#include "transfer/transfer_kinds.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

namespace tandril::transfer {
namespace {

using documents::PlnDocument;
using documents::PlnDocuments;

class ImportTold : public ::testing::Test {
protected:
    void SetUp() override {
        core::CreateMainDatabase();
        RegisterKinds();
    }

    static const TransferKind& pln() { return *TransferKindOf(4); }
    QString path() const { return folder.file(QStringLiteral("Pln.TXT")); }

    static PlnDocument order(const QString& name) {
        PlnDocument d;
        d.DoBanka = QStringLiteral("Банка ДСК");
        d.pDate = QStringLiteral("17 декември 2026 г.");
        d.Poluchatel = name;
        d.IBANp = QStringLiteral("BG80BNBG96611020345678");
        d.suma = storage::Currency::fromUnits(12, 5000);
        d.workDate = QDate(2026, 12, 17);
        d.note = QString(210, QChar(u'ж'));
        return d;
    }

    // The fields of one exported line of `d`, for a test to change some of them.
    QStringList exportedFields(PlnDocument d) {
        d.Kod = 1;
        PlnDocuments().write(d);
        EXPECT_TRUE(ExportKind(pln(), folder.path()));
        QFile f(path());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QString line = codec::fromWindows1251(f.readAll());
        line.chop(2);
        PlnDocuments().main().dropTable();
        return line.split(QChar(u'\t'));
    }

    void writeFile(const QByteArray& bytes) const { ASSERT_TRUE(test::WriteBytes(path(), bytes)); }
    static std::vector<std::int32_t> keys() { return test::MainKeys(PlnDocuments()); }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
};

// Characters Windows-1251 lacks go out as one "?" each, an emoji (two halves in the text)
// included, and are counted as characters in one message after the file that names the line
// and the field of the first.
TEST_F(ImportTold, AnExportCountsTheCharactersTheCodePageLacksAndNamesTheFirst) {
    const QString emoji = QStringLiteral("😀");
    const struct {
        const char* what;
        QString bank1, name1, name2;
        QString told; // after "Във файла <path> "
        QString line2name;
    } cases[] = {
        {"one emoji in the second document", QStringLiteral("Банка ДСК"), QStringLiteral("Фирма"),
         QStringLiteral("Фирма ") + emoji,
         QStringLiteral("1 знак няма място в кодовата таблица Windows-1251 и е записан като "
                        "„?“: ред 2, поле 6 „Платете на - име на получателя“."),
         QStringLiteral("Фирма ?")},
        {"emoji and a letter of another script in both", QStringLiteral("Банка ") + emoji,
         QStringLiteral("Фирма 中"), emoji + emoji,
         QStringLiteral("4 знака нямат място в кодовата таблица Windows-1251 и са записани като "
                        "„?“. Първият е на ред 1, поле 1 „До“."),
         QStringLiteral("??")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlnDocuments().main().dropTable();
        door.clear();
        PlnDocument first = order(c.name1);
        first.Kod = 1;
        first.DoBanka = c.bank1;
        PlnDocuments().write(first);
        PlnDocument second = order(c.name2);
        second.Kod = 2;
        PlnDocuments().write(second);
        ASSERT_TRUE(ExportKind(pln(), folder.path()));
        EXPECT_EQ(
            door.texts(),
            QStringList{QStringLiteral("Във файла %1 ").arg(QDir::toNativeSeparators(path())) +
                        c.told});
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList lines = codec::fromWindows1251(f.readAll()).split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[1].split(QChar(u'\t')).value(5).trimmed(), c.line2name);
    }
}

// An IBAN written in groups, a name and a note longer than their columns: stored cut as the
// text rule says, and told after the file with the line, the field's caption, the text and
// what was stored.
TEST_F(ImportTold, ATextLongerThanItsColumnIsStoredCutAndTold) {
    QStringList fields = exportedFields(order(QStringLiteral("Фирма")));
    const QString name = QStringLiteral("Търговско дружество „Северозападна енергийна "
                                        "компания“ АД, клон Видин, отдел продажби и доставки");
    fields[5] = name;
    fields[6] = QStringLiteral("BG80 BNBG 9661 1020 3456 78");
    fields[25] = QString(220, QChar(u'ю'));
    writeFile(codec::toWindows1251(fields.join(QChar(u'\t')) + QStringLiteral("\r\n")));
    door.clear();
    ASSERT_TRUE(ImportKind(pln(), folder.path(), ImportMode::Append).changed);

    const auto stored = PlnDocuments().read(1);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->IBANp.full(), QStringLiteral("BG80 BNBG 9661 1020 34"));
    EXPECT_EQ(stored->Poluchatel.full(), name.left(85));
    EXPECT_EQ(stored->note.full(), QString(210, QChar(u'ю')));

    ASSERT_EQ(door.texts().size(), 1);
    const QString told = door.texts().front();
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(path()))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("по-дълги от полето си")));
    EXPECT_TRUE(told.contains(QStringLiteral("Брой: 3.")));
    EXPECT_TRUE(told.contains(
        QStringLiteral("ред 1, поле 7 „IBAN на получателя“ („BG80 BNBG 9661 1020 3456 78“ → "
                       "„BG80 BNBG 9661 1020 34“)")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("ред 1, поле 6 „Платете на - име на получателя“ („") +
                              name + QStringLiteral("“ → „") + name.left(85).trimmed() +
                              QStringLiteral("“)")));
    EXPECT_TRUE(told.contains(
        QStringLiteral("ред 1, поле 26 „Описание на икономическата същност на превода“")));
}

// A file this program wrote pads every text to its width: read back, nothing is told, and
// neither are the forms the rules read as the same value.
TEST_F(ImportTold, AnExportedFileAndFormsOfTheSameValueAreReadWithoutAWord) {
    const QStringList fields =
        exportedFields(order(QString(85, QChar(u'Я')))); // every column filled to its width
    QStringList other = fields;
    other[4] = QStringLiteral("17.12.2026");                   // the filing date as a short date
    other[10] = QStringLiteral("12,5");                        // the decimal comma
    other[18] = QStringLiteral("17/12/2026");                  // another separator
    other[6] = QStringLiteral("BG80BNBG96611020345678      "); // blanks past the width
    writeFile(codec::toWindows1251(fields.join(QChar(u'\t')) + QStringLiteral("\r\n") +
                                   other.join(QChar(u'\t')) + QStringLiteral("\r\n")));
    door.clear();
    ASSERT_TRUE(ImportKind(pln(), folder.path(), ImportMode::FromOne).changed);
    EXPECT_EQ(keys(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'\n').toStdString();
    const auto second = PlnDocuments().read(2);
    EXPECT_EQ(second->pDate.trimmed(), QStringLiteral("17 декември 2026 г."));
    EXPECT_EQ(second->workDate, QDate(2026, 12, 17));
    EXPECT_EQ(second->suma, storage::Currency::fromUnits(12, 5000));
}

// A field led by a character below the blank reads as one blank: a never-filled text (NULs
// only) silently, one that held more is told.
TEST_F(ImportTold, AFieldLedByAControlCharacterIsEmptiedAndToldWhenItHeldMore) {
    QStringList fields = exportedFields(order(QStringLiteral("Фирма")));
    fields[0] = QString(35, QChar(u'\0'));
    fields[1] = QStringLiteral("\x01Клон Видин");
    writeFile(codec::toWindows1251(fields.join(QChar(u'\t')) + QStringLiteral("\r\n")));
    door.clear();
    ASSERT_TRUE(ImportKind(pln(), folder.path(), ImportMode::Append).changed);
    const auto stored = PlnDocuments().read(1);
    EXPECT_EQ(stored->DoBanka.full(), QString(35, QChar(u' ')));
    EXPECT_EQ(stored->Clon.full(), QString(35, QChar(u' ')));
    ASSERT_EQ(door.texts().size(), 1);
    EXPECT_TRUE(door.texts().front().contains(
        QStringLiteral("ред 1, поле 2 „Клон“ („·Клон Видин“ → празно)")))
        << door.texts().front().toStdString();
    EXPECT_FALSE(door.texts().front().contains(QStringLiteral("поле 1 ")));
}

// A text in two or four bytes a character, in either byte order; without a mark.
QByteArray wideText(const QString& text, int width, bool bigEndian) {
    QByteArray out;
    for (QChar c : text) {
        QByteArray unit(width, '\0');
        unit[0] = char(c.unicode() & 0xFF);
        unit[1] = char(c.unicode() >> 8);
        if (bigEndian) {
            std::reverse(unit.begin(), unit.end());
        }
        out += unit;
    }
    return out;
}

// A file of two or four bytes a character is no transfer file: refused whole in both modes,
// with one message naming it; the table keeps what it held. Without a mark it is known by the
// pattern of the whole file, whatever a single character of it holds: a NUL character, or one
// whose low byte is NUL (U+0400, U+2500).
TEST_F(ImportTold, AUtf16OrUtf32FileIsRefusedInBothModes) {
    const QString line = QStringLiteral("Банка\tКлон\tАдрес\r\n");
    QStringList fields = exportedFields(order(QStringLiteral("Фирма")));
    fields[1] = QStringLiteral("Клон") + QChar(u'\0') + QStringLiteral("Видин");
    const QString withNul = fields.join(QChar(u'\t')) + QStringLiteral("\r\n");
    fields[1] = QStringLiteral("Ѐ Клон ─ Видин"); // U+0400 and U+2500
    const QString lowNul = fields.join(QChar(u'\t')) + QStringLiteral("\r\n");
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"UTF-16 with its mark", QByteArray("\xFF\xFE") + wideText(line, 2, false)},
        {"UTF-16 without a mark", wideText(line, 2, false)},
        {"UTF-16 big-endian", QByteArray("\xFE\xFF") + wideText(line, 2, true)},
        {"UTF-16 big-endian without a mark", wideText(line, 2, true)},
        {"UTF-32 with its mark", QByteArray("\xFF\xFE\x00\x00", 4) + wideText(line, 4, false)},
        {"UTF-32 without a mark", wideText(line, 4, false)},
        {"UTF-32 big-endian without a mark", wideText(line, 4, true)},
        {"UTF-16 without a mark, a NUL character in a field", wideText(withNul, 2, false)},
        {"UTF-16 big-endian without a mark, a NUL character in a field",
         wideText(withNul, 2, true)},
        {"UTF-16 without a mark, U+0400 and U+2500 in a field", wideText(lowNul, 2, false)},
        {"UTF-16 big-endian without a mark, U+0400 and U+2500 in a field",
         wideText(lowNul, 2, true)},
        {"UTF-16 without a mark, lines ended by LF alone",
         wideText(
             QString(withNul).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).repeated(3), 2,
             false)},
    };
    PlnDocuments().write([] {
        PlnDocument d = order(QStringLiteral("стара"));
        d.Kod = 3;
        return d;
    }());
    for (const auto& f : files) {
        for (ImportMode mode : {ImportMode::FromOne, ImportMode::Append}) {
            SCOPED_TRACE(f.name);
            writeFile(f.bytes);
            door.clear();
            const ImportResult result = ImportKind(pln(), folder.path(), mode);
            EXPECT_FALSE(result.changed);
            EXPECT_EQ(keys(), (std::vector<std::int32_t>{3}));
            ASSERT_EQ(door.texts().size(), 1);
            const QString told = door.texts().front();
            EXPECT_TRUE(told.contains(QDir::toNativeSeparators(path())));
            EXPECT_TRUE(told.contains(QStringLiteral("UTF-16 или UTF-32"))) << told.toStdString();
            EXPECT_TRUE(told.endsWith(mode == ImportMode::FromOne
                                          ? QStringLiteral("документите в таблицата остават.")
                                          : QStringLiteral("Нищо от него не е записано.")))
                << told.toStdString();
        }
    }
}

// Empty lines after the last line are the end of the file; a line of blanks there, or an empty
// line with more after it, still stops the reading as a short line.
TEST_F(ImportTold, EmptyLinesAtTheEndAreTheEndOfTheFile) {
    const QString line = exportedFields(order(QStringLiteral("Фирма"))).join(QChar(u'\t'));
    const QString two = line + QStringLiteral("\r\n") + line + QStringLiteral("\r\n");
    const struct {
        const char* name;
        QString text;
        int stopsAt; // 0: read whole
    } files[] = {
        {"one empty line", two + QStringLiteral("\r\n"), 0},
        {"two empty lines", two + QStringLiteral("\r\n\r\n"), 0},
        {"empty lines ended by LF", two + QStringLiteral("\n\n"), 0},
        {"a line of blanks", two + QStringLiteral("   \r\n"), 3},
        {"a lone TAB", two + QStringLiteral("\t\r\n"), 3},
        {"an empty line in the middle", line + QStringLiteral("\r\n\r\n") + line, 2},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        writeFile(codec::toWindows1251(f.text));
        door.clear();
        const ImportResult result = ImportKind(pln(), folder.path(), ImportMode::FromOne);
        if (f.stopsAt == 0) {
            EXPECT_EQ(result.end, ImportEnd::Whole);
            EXPECT_EQ(keys(), (std::vector<std::int32_t>{1, 2}));
            EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'\n').toStdString();
        } else {
            EXPECT_EQ(result.end, ImportEnd::Stopped);
            ASSERT_EQ(door.texts().size(), 1);
            EXPECT_TRUE(door.texts().front().contains(
                QStringLiteral("ред %1 няма всички полета").arg(f.stopsAt)));
        }
    }
}

// A file the user may not read: the reason, and the ending every refusal has.
TEST_F(ImportTold, AFileThatCannotBeReadIsToldWithItsReason) {
    exportedFields(order(QStringLiteral("Фирма")));
    PlnDocuments().write([] {
        PlnDocument d = order(QStringLiteral("стара"));
        d.Kod = 5;
        return d;
    }());
    ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::WriteOwner));
    test::RightsApply rights;
    if (QFile f(path()); f.open(QIODevice::ReadOnly)) {
        GTEST_SKIP() << "this process reads files whatever their rights (a superuser without "
                        "the right to lay that down)";
    }
    for (ImportMode mode : {ImportMode::FromOne, ImportMode::Append}) {
        door.clear();
        EXPECT_FALSE(ImportKind(pln(), folder.path(), mode).changed);
        EXPECT_EQ(keys(), (std::vector<std::int32_t>{5}));
        ASSERT_EQ(door.texts().size(), 1);
        const QString told = door.texts().front();
        EXPECT_TRUE(told.startsWith(QStringLiteral("70: Файлът ") +
                                    QDir::toNativeSeparators(path()) +
                                    QStringLiteral(" не може да бъде отворен за четене: нямате "
                                                   "право да го четете.")))
            << told.toStdString();
        EXPECT_TRUE(told.endsWith(mode == ImportMode::FromOne
                                      ? QStringLiteral("документите в таблицата остават.")
                                      : QStringLiteral("Нищо от него не е записано.")));
    }
}

TEST_F(ImportTold, AFolderThatCannotBeReadIsNoEmptyFolder) {
    const QString locked = folder.file(QStringLiteral("заключена"));
    ASSERT_TRUE(QDir().mkpath(locked));
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
    test::RightsApply rights;
    QString why;
    const int error = files::folderReadError(locked, &why);
    QFile::setPermissions(locked,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (error == 0) {
        GTEST_SKIP() << "this process lists folders whatever their rights (a superuser without "
                        "the right to lay that down)";
    }
    EXPECT_EQ(error, 70);
    EXPECT_EQ(why, QStringLiteral("нямате право да четете папката"));
    EXPECT_EQ(files::folderReadError(folder.file(QStringLiteral("няма я")), &why), 76);
}

// An export onto a read-only disk says so in Bulgarian, and says only what is true of the
// file: the one that was there stays, or none was made.
TEST_F(ImportTold, AnExportOntoAReadOnlyDiskSaysSoAndOnlyWhatIsTrue) {
    test::SmallDisk disk;
    if (!disk.whyNot().isEmpty()) {
        GTEST_SKIP() << disk.whyNot().toStdString();
    }
    PlnDocument d = order(QStringLiteral("Фирма"));
    d.Kod = 1;
    PlnDocuments().write(d);
    const QString before = disk.file(QStringLiteral("before"));
    const QString none = disk.file(QStringLiteral("none"));
    ASSERT_TRUE(QDir().mkpath(before));
    ASSERT_TRUE(QDir().mkpath(none));
    const QByteArray old("the old file");
    {
        QFile f(QDir(before).filePath(QStringLiteral("Pln.TXT")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    ASSERT_TRUE(disk.makeReadOnly()) << std::strerror(errno);

    door.clear();
    EXPECT_FALSE(ExportKind(pln(), before));
    ASSERT_EQ(door.texts().size(), 1);
    QString told = door.texts().front();
    EXPECT_EQ(told, QStringLiteral("Файлът %1 не може да бъде записан: дискът е само за четене (в "
                                   "него не може да се записва). Файлът, който беше на диска, "
                                   "остава какъвто беше преди експорта.")
                        .arg(QDir::toNativeSeparators(QDir(before).filePath("Pln.TXT"))));
    QFile f(QDir(before).filePath(QStringLiteral("Pln.TXT")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);

    door.clear();
    EXPECT_FALSE(ExportKind(pln(), none));
    ASSERT_EQ(door.texts().size(), 1);
    told = door.texts().front();
    EXPECT_TRUE(told.contains(QStringLiteral("дискът е само за четене")));
    EXPECT_TRUE(told.endsWith(QStringLiteral("Файл с това име не е създаден.")));
    EXPECT_FALSE(told.contains(QStringLiteral("остава")));
    EXPECT_FALSE(QFile::exists(QDir(none).filePath(QStringLiteral("Pln.TXT"))));
}

// An export that fills a nearly full disk says the disk is full, though the half-written file
// is gone by the time it speaks and the disk has room again; and only what is true of the
// file. The disk tells it while the lines are written, or at the last flush of a short file.
TEST_F(ImportTold, AnExportThatFillsTheDiskSaysTheDiskIsFull) {
    test::SmallDisk disk(128);
    if (!disk.whyNot().isEmpty()) {
        GTEST_SKIP() << disk.whyNot().toStdString();
    }
    const QString before = disk.file(QStringLiteral("before"));
    const QString none = disk.file(QStringLiteral("none"));
    ASSERT_TRUE(QDir().mkpath(before));
    ASSERT_TRUE(QDir().mkpath(none));
    const QString oldPath = QDir(before).filePath(QStringLiteral("Pln.TXT"));
    const QString nonePath = QDir(none).filePath(QStringLiteral("Pln.TXT"));
    const QByteArray old("the old file");
    {
        QFile f(oldPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    // Room for a part of the file only.
    disk.fill();
    {
        QFile filler(disk.file(QStringLiteral(".filler")));
        ASSERT_TRUE(filler.resize(filler.size() - 8 * 1024));
    }
    ASSERT_EQ(files::writeBlockOf(disk.path()), files::WriteBlock::None);

    const struct {
        const char* what;
        std::int32_t rows;
    } cases[] = {
        {"fails while the lines are written", 90}, // about 100 KB
        {"fails at the last flush", 12},           // about 13 KB, within one buffer
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlnDocuments().main().dropTable();
        for (std::int32_t kod = 1; kod <= c.rows; ++kod) {
            PlnDocument d = order(QStringLiteral("Фирма %1").arg(kod));
            d.Kod = kod;
            PlnDocuments().write(d);
        }
        door.clear();
        EXPECT_FALSE(ExportKind(pln(), before));
        EXPECT_EQ(door.texts(),
                  QStringList{QStringLiteral("Файлът %1 не може да бъде записан: дискът е пълен. "
                                             "Файлът, който беше на диска, остава какъвто беше "
                                             "преди експорта.")
                                  .arg(QDir::toNativeSeparators(oldPath))});
        QFile f(oldPath);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), old);
        EXPECT_EQ(QDir(before).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("Pln.TXT")});

        door.clear();
        EXPECT_FALSE(ExportKind(pln(), none));
        EXPECT_EQ(door.texts(),
                  QStringList{QStringLiteral("Файлът %1 не може да бъде записан: дискът е пълен. "
                                             "Файл с това име не е създаден.")
                                  .arg(QDir::toNativeSeparators(nonePath))});
        EXPECT_FALSE(QFile::exists(nonePath));
        EXPECT_EQ(QDir(none).entryList(QDir::Files | QDir::Hidden).size(), 0);
    }
}

// A program started on a full disk cannot take its folder: it says the disk is full, not that
// the user lacks rights.
TEST_F(ImportTold, AFullDiskAtStartUpIsToldAsAFullDisk) {
    test::SmallDisk disk(64);
    if (!disk.whyNot().isEmpty()) {
        GTEST_SKIP() << disk.whyNot().toStdString();
    }
    disk.fill();
    ASSERT_EQ(files::writeBlockOf(disk.path()), files::WriteBlock::Full);
    EXPECT_EQ(core::LockDataFolder(disk.path()), core::FolderLock::CannotWrite);
    const QString told = core::CannotWriteText(disk.path());
    EXPECT_TRUE(told.contains(QStringLiteral("е пълен"))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("право")));
    ASSERT_TRUE(disk.makeReadOnly());
    EXPECT_TRUE(core::CannotWriteText(disk.path()).contains(QStringLiteral("само за четене")));
}

} // namespace
} // namespace tandril::transfer
