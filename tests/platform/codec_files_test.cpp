#include "support/disk_states.h"
#include "support/file_size_limit.h"

#include "platform/codec.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace tandril;

TEST(Codec, BulgarianTextRoundTripsThroughTheCodePage) {
    const QString text = QStringLiteral("Тандрил: АБВ абв ЪЬЮЯ ъьюя № „“ – 1234,50");
    int unmapped = -1;
    const QByteArray bytes = codec::toWindows1251(text, &unmapped);
    EXPECT_EQ(unmapped, 0);
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(static_cast<unsigned char>(bytes.at(0)), 0xD2); // Т
    EXPECT_EQ(codec::fromWindows1251(bytes), text);
}

TEST(Codec, CharactersWithoutAByteBecomeQuestionMarksAndAreCounted) {
    const QChar high = QChar::highSurrogate(0x1F600);
    const struct {
        const char* what;
        QString text;
        QByteArray bytes;
        int unmapped;
    } cases[] = {
        {"letters of other scripts", QStringLiteral("a€bẞc中"),
         QByteArray("a\x88"
                    "b?c?"),
         2},
        // Two halves in the text, one character: one "?" and counted once.
        {"an emoji", QStringLiteral("Банка 😀!"), QByteArray("\xC1\xE0\xED\xEA\xE0 ?!"), 1},
        {"two emoji side by side", QStringLiteral("😀😁"), QByteArray("??"), 2},
        {"a half without its other half", QString(high) + QStringLiteral("x") + high,
         QByteArray("?x?"), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int unmapped = -1;
        EXPECT_EQ(codec::toWindows1251(c.text, &unmapped), c.bytes);
        EXPECT_EQ(unmapped, c.unmapped);
    }
}

namespace {

// What the check makes of these bytes fed in blocks of `block` bytes.
struct Checked {
    bool whole;
    qint64 evidenceAt;
    qint64 textAt;
    bool control;
};
Checked checked(const QByteArray& bytes, qsizetype block) {
    codec::Utf8Check check;
    for (qsizetype at = 0; at < bytes.size(); at += block) {
        check.feed(bytes.constData() + at, std::min(block, bytes.size() - at));
    }
    return {check.whole(), check.evidenceAt(), check.textAt(), check.holdsControl()};
}

} // namespace

// What only a UTF-8 text gives: two letters past ASCII side by side, a character past ASCII
// right after a Latin letter (an accent written apart included), a character from U+0800 up.
// A Windows-1251 text valid as UTF-8 gives none of these but where a Cyrillic capital is glued
// to a Latin word, nor a text stored garbled before, exported again (the UTF-8 of a word).
// What stands before a break of the form counts: a name cut inside a letter is told by what
// came before the cut; and so does what stands after it, from the next byte that can begin a
// character: a line whose first letter lost a byte is told by the letters after it. Where it
// begins is the same whatever the blocks the bytes come in.
TEST(Codec, TheUtf8ReadingTellsWhatOnlyUtf8Gives) {
    const auto utf8 = [](const char16_t* text) { return QString::fromUtf16(text).toUtf8(); };
    const auto cp1251 = [](const char16_t* text) {
        return codec::toWindows1251(QString::fromUtf16(text));
    };
    const struct {
        const char* name;
        QByteArray bytes;
        bool whole;
        qint64 evidenceAt; // -1: none
        qint64 textAt;     // -1: none
        bool control = false;
    } cases[] = {
        {"ASCII", QByteArray("Banka DSK 12.50"), true, -1, -1},
        {"Cyrillic letters", utf8(u"1 Мария"), true, 4, 2},
        {"Greek letters", utf8(u"Αθήνα"), true, 2, 0},
        {"a letter with an accent after a Latin one", utf8(u"Müller"), true, 1, 1},
        {"a sign after a Latin letter", utf8(u"Alfa»"), true, 4, 4},
        {"an accent written apart", utf8(u"e\u0301"), true, 1, 1},
        {"a sign from U+0800 up", utf8(u"EUR € 5"), true, 4, 4},
        {"a lone sign", utf8(u"Zakon § 5"), true, -1, 6},
        {"a lone letter before a Latin one", utf8(u"VH. ÖA"), true, -1, 4},
        {"a lone Cyrillic letter", utf8(u"Doc й 1"), true, -1, 4},
        {"a C1 control after a Latin letter", utf8(u"OOD\u0096"), true, -1, -1, true},
        {"Windows-1251: С–", cp1251(u"BLOK С–2"), true, -1, 5},
        {"Windows-1251: В– (a control)", cp1251(u"BLOK В– 2"), true, -1, -1, true},
        {"Windows-1251: a capital glued to a Latin word", cp1251(u"AlfaВ»"), true, 4, 4},
        {"Windows-1251: a text stored garbled before", cp1251(u"РњР°СЂРёСЏ"), true, 2, 0},
        {"Windows-1251: two letters", cp1251(u"Доc"), false, -1, -1},
        {"Windows-1251: А starts no character", cp1251(u"А1"), false, -1, -1},
        {"a character cut off at the end", QByteArray("ab\xD0"), false, -1, -1},
        {"a name cut inside its last letter", utf8(u"Христо") + "\xD0", false, 2, 0},
        {"a lone letter cut inside the next", utf8(u"Ş ") + "\xD0", false, -1, 0},
        {"a UTF-8 word, then a Windows-1251 one", utf8(u"Мария ") + cp1251(u"Банка"), false, 2, 0},
        {"Windows-1251: a capital glued to a Latin word, then a letter", cp1251(u"AlfaВ» Банка"),
         false, 4, 4},
        {"a C1 control, then a break", utf8(u"OOD\u0096") + "\xFF", false, -1, -1, true},
        // Past a break the look for evidence takes up again at the next byte that can begin a
        // character; what is read there counts for evidence alone, and a byte of the broken
        // stretch stands before it as no letter.
        {"a first letter that lost its second byte", "\xD0" + utf8(u"мбол Варна"), false, 3, -1},
        {"a first letter that lost its first byte", "\x9C" + utf8(u"ария"), false, 3, -1},
        {"a name whose first letter lost its second byte, after Latin words",
         "DSK Vidin \xD0" + utf8(u"мбол"), false, 13, -1},
        {"the UTF-8 mark cut to two bytes", "\xEF\xBB" + utf8(u"Банка"), false, 4, -1},
        {"Windows-1251: „Г«Г»“ after a Cyrillic word", cp1251(u"Банка Г«Г»"), false, 8, -1},
        {"Windows-1251: Cyrillic words alone past a break", cp1251(u"Банка ДСК „Изток“ ООД"), false,
         -1, -1},
        {"a letter past a broken byte does not stand after the Latin letter before it",
         "Ab\x80" + utf8(u"é"), false, -1, -1},
        {"a lone letter after a break, then a Latin word", "\xD0 " + utf8(u"ж Alfa"), false, -1,
         -1},
    };
    for (const auto& c : cases) {
        for (const qsizetype block : {qsizetype(1), qsizetype(3), qsizetype(1 << 16)}) {
            SCOPED_TRACE(std::string(c.name) + ", blocks of " + std::to_string(block));
            const Checked got = checked(c.bytes, block);
            EXPECT_EQ(got.whole, c.whole);
            EXPECT_EQ(got.evidenceAt, c.evidenceAt);
            EXPECT_EQ(got.textAt, c.textAt);
            EXPECT_EQ(got.control, c.control);
        }
    }
    // Every capital В..Я before a byte 80..BF, standing alone, is a character of its own in
    // UTF-8 and never one only UTF-8 gives; glued to a Latin word it is, unless a control.
    for (unsigned char capital = 0xC2; capital <= 0xDF; ++capital) {
        for (unsigned char sign = 0x80; sign <= 0xBF; ++sign) {
            const QByteArray pair = QByteArray(1, char(capital)) + char(sign);
            SCOPED_TRACE(codec::fromWindows1251(pair).toStdString());
            const Checked alone = checked("BLOK " + pair + " 5", 1 << 16);
            EXPECT_TRUE(alone.whole);
            EXPECT_EQ(alone.evidenceAt, -1);
            const bool control = capital == 0xC2 && sign <= 0x9F;
            EXPECT_EQ(checked("OOD" + pair, 1 << 16).evidenceAt, control ? -1 : 3);
        }
    }
}

// A UTF-8 text that breaks the form reads as written but for each break, which is one "?":
// the bytes of a character cut off, or one byte that begins none. A text that does not break
// reads as Qt reads UTF-8.
TEST(Codec, TheUtf8ReadingOfBrokenBytesMarksEachBreak) {
    const auto utf8 = [](const char16_t* text) { return QString::fromUtf16(text).toUtf8(); };
    const struct {
        const char* name;
        QByteArray bytes;
        QString text;
        std::vector<qsizetype> replaced;
    } cases[] = {
        {"a name cut inside its last letter",
         utf8(u"Христо") + "\xD0",
         QStringLiteral("Христо?"),
         {6}},
        {"a cut at a field's end", utf8(u"Мария") + "\xD0\tB", QStringLiteral("Мария?\tB"), {5}},
        {"a sign of three bytes cut after two",
         QByteArray("EUR \xE2\x82") + "5",
         QStringLiteral("EUR ?5"),
         {4}},
        {"an emoji cut after three bytes",
         QByteArray("\xF0\x9F\x98 A"),
         QStringLiteral("? A"),
         {0}},
        {"Windows-1251 letters",
         codec::toWindows1251(QStringLiteral("Банка ДСК")),
         QStringLiteral("????? ???"),
         {0, 1, 2, 3, 4, 6, 7, 8}},
        {"bytes that continue nothing",
         QByteArray("a\x80\xBF"
                    "b"),
         QStringLiteral("a??b"),
         {1, 2}},
        {"an overlong form", QByteArray("\xC0\xAF"), QStringLiteral("??"), {0, 1}},
        {"a surrogate", QByteArray("\xED\xA0\x80"), QStringLiteral("???"), {0, 1, 2}},
        {"past U+10FFFF", QByteArray("\xF4\x90\x80\x80"), QStringLiteral("????"), {0, 1, 2, 3}},
        {"whole", utf8(u"Müller € 😀 Ştefan"), QString::fromUtf16(u"Müller € 😀 Ştefan"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<qsizetype> replaced;
        EXPECT_EQ(codec::fromUtf8Marked(c.bytes, &replaced), c.text);
        EXPECT_EQ(replaced, c.replaced);
        if (c.replaced.empty()) {
            EXPECT_EQ(codec::fromUtf8Marked(c.bytes), QString::fromUtf8(c.bytes));
        }
    }
}

TEST(Files, LinesAreWrittenIn1251WithCrLfAndReadBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Pln.TXT"));
    const QStringList lines{QStringLiteral("1\tИван\t12.50"), QString(),
                            QStringLiteral("2\tМария")};
    ASSERT_TRUE(files::writeLines(path, lines));
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    EXPECT_TRUE(bytes.startsWith(QByteArray("1\t\xC8\xE2\xE0\xED\t12.50\r\n")));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QStringList back;
    ASSERT_TRUE(files::readLines(path, back));
    EXPECT_EQ(back, lines);
}

TEST(Files, LinesThatDoNotAllFitOnTheDiskLeaveTheOldFileAndNoOther) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Pln.TXT"));
    const QStringList old{QStringLiteral("стар ред")};
    ASSERT_TRUE(files::writeLines(path, old));
    // 3000 bytes against a limit of 1000: far less than the writer's buffer, so the failure
    // comes at the last flush, and 150000 bytes, which fail while they are written.
    for (int lines : {100, 5000}) {
        SCOPED_TRACE(lines);
        const QStringList many(lines, QStringLiteral("1234567890123456789012345678"));
        bool written = true;
        {
            test::FileSizeLimit limit(1000);
            ASSERT_TRUE(limit.set());
            written = files::writeLines(path, many);
        }
        EXPECT_FALSE(written);
        QStringList back;
        ASSERT_TRUE(files::readLines(path, back));
        EXPECT_EQ(back, old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Pln.TXT")});
    }
}

// Whatever the error number of the call that failed, the user reads why in Bulgarian: the
// system's own words are English.
TEST(Files, EveryReasonAWriteFailsIsToldInBulgarian) {
    const struct {
        int error;
        const char* text;
    } reasons[] = {
        {ENOSPC, "дискът е пълен"},
        {EDQUOT, "мястото, отредено за вас на диска, е изчерпано"},
        {EROFS, "дискът е само за четене (в него не може да се записва)"},
        {EACCES, "нямате право да записвате в папката"},
        {EIO, "дискът не можа да запише данните (грешка на устройството: повреден или изваден "
              "носител)"},
        {EFBIG, "файлът стана по-голям, отколкото може да се запише на този диск"},
        {ENOENT, "папката не е намерена"},
        {EPROTO, "системата отказа записа (грешка 71)"},
    };
    for (const auto& r : reasons) {
        EXPECT_EQ(files::writeFailureOf(r.error).text(), QString::fromUtf8(r.text)) << r.error;
    }
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    for (int error = 0; error < 140; ++error) {
        const QString text = files::writeFailureOf(error).text();
        EXPECT_FALSE(text.isEmpty()) << error;
        EXPECT_FALSE(text.contains(latin)) << error << ": " << text.toStdString();
    }
}

// A write cut short, at whichever call: the reason is that call's own (a file grown past what
// may be written fails as such, not as a disk that is full), and the old file stays alone.
TEST(Files, AWriteCutShortKeepsTheReasonOfTheCallThatFailed) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Pln.TXT"));
    ASSERT_TRUE(files::writeLines(path, {QStringLiteral("стар ред")}));
    const struct {
        const char* what;
        int size;
    } cases[] = {
        {"fails while writing", 300000},
        {"fails at the last flush", 3000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        files::WholeFileWriter file(path);
        ASSERT_TRUE(file.open());
        bool written = true;
        {
            test::FileSizeLimit limit(1000);
            ASSERT_TRUE(limit.set());
            written = file.write(QByteArray(c.size, 'x')) && file.commit();
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(file.failure().error, EFBIG);
        EXPECT_EQ(
            file.failure().text(),
            QStringLiteral("файлът стана по-голям, отколкото може да се запише на този диск"));
        QStringList back;
        ASSERT_TRUE(files::readLines(path, back));
        EXPECT_EQ(back, QStringList{QStringLiteral("стар ред")});
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Pln.TXT")});
    }
}

// The replaced file keeps its rights, a link keeps pointing at it, and a file the user may not
// change is not replaced behind the rights' back, though its folder would let a rename do it.
TEST(Files, AReplacedFileKeepsItsRightsItsLinksAndItsProtection) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Pln.TXT"));
    const QString link = dir.filePath(QStringLiteral("връзка.TXT"));
    ASSERT_TRUE(files::writeLines(path, {QStringLiteral("стар ред")}));
    const auto rights = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, rights));
    ASSERT_TRUE(QFile::link(path, link));
    // A hard link is another name of the old file itself: it keeps the old content.
    const QString hard = dir.filePath(QStringLiteral("друго име.TXT"));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(hard).constData()), 0);
    ASSERT_TRUE(files::writeLines(link, {QStringLiteral("нов ред")}));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    QStringList back;
    ASSERT_TRUE(files::readLines(path, back));
    EXPECT_EQ(back, QStringList{QStringLiteral("нов ред")});
    ASSERT_TRUE(files::readLines(hard, back));
    EXPECT_EQ(back, QStringList{QStringLiteral("стар ред")});
    ASSERT_TRUE(QFile::remove(hard));
    struct stat made {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0640u);

    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
    test::RightsApply applied;
    files::WholeFileWriter file(path);
    if (QFile f(path); f.open(QIODevice::Append)) {
        GTEST_SKIP() << "this process writes files whatever their rights (a superuser without "
                        "the right to lay that down)";
    }
    EXPECT_FALSE(file.open());
    EXPECT_EQ(file.failure().text(), QStringLiteral("файлът е защитен срещу запис"));
    ASSERT_TRUE(files::readLines(path, back));
    EXPECT_EQ(back, QStringList{QStringLiteral("нов ред")});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("Pln.TXT"), QStringLiteral("връзка.TXT")}));
}

// The rights of the user's new files, set for a test and put back after it.
class Umask {
public:
    explicit Umask(mode_t mask) : m_was(::umask(mask)) {}
    ~Umask() { ::umask(m_was); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t m_was;
};

mode_t rightsOf(const QString& path) {
    struct stat s {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &s), 0) << path.toStdString();
    return s.st_mode & 07777;
}

// The file that replaces the old one is the user's alone while it is written, until it has the
// old file's rights, whatever rights the user's new files get: nobody the old file kept out can
// open it meanwhile and read what is written after. A file with no old one in its place has the
// rights of every new file of the user from the start.
TEST(Files, AFileMadeToReplaceAnotherIsTheUsersAloneUntilItHasTheOldOnesRights) {
    const struct {
        const char* name;
        std::optional<mode_t> old; // none: no file there
        mode_t umask;
        mode_t after;
    } cases[] = {
        {"read by all", 0644, 0, 0644},
        {"read and written by its group", 0664, 0, 0664},
        {"read by its group", 0640, 022, 0640},
        {"the user's alone", 0600, 0, 0600},
        {"no old file, every new file readable by all", std::nullopt, 022, 0644},
        {"no old file, every new file written by all", std::nullopt, 0, 0666},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Pln.TXT"));
        if (c.old) {
            ASSERT_TRUE(files::writeLines(path, {QStringLiteral("стар ред")}));
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), *c.old), 0);
        }
        Umask mask(c.umask);
        // The new file beside the old one as its rights are about to be set.
        std::optional<mode_t> made;
        files::setRightsHook([&](const QString& step) {
            if (step == QStringLiteral("rights ") + path) {
                const QStringList beside =
                    QDir(dir.path())
                        .entryList({QStringLiteral("Pln.TXT.*")}, QDir::Files | QDir::Hidden);
                EXPECT_EQ(beside.size(), 1);
                if (!beside.isEmpty()) {
                    made = rightsOf(dir.filePath(beside.first()));
                }
            }
            return true;
        });
        const bool written = files::writeLines(path, {QStringLiteral("нов ред")});
        files::setRightsHook({});
        ASSERT_TRUE(written);
        if (c.old) {
            ASSERT_TRUE(made.has_value());
            EXPECT_EQ(*made, 0600u);
        } else {
            EXPECT_FALSE(made.has_value());
        }
        EXPECT_EQ(rightsOf(path), c.after);
    }
}

// A disk whose files have the rights it was mounted with (FAT, exFAT, NTFS mounted for every
// user, a network share) refuses to set them for a user who does not own its files: the file
// is replaced all the same, and has what the disk gives it (here the rights it was made with).
TEST(Files, ADiskThatRefusesTheOldRightsTakesTheNewFileAllTheSame) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Pln.TXT"));
    ASSERT_TRUE(files::writeLines(path, {QStringLiteral("стар ред")}));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    int refused = 0;
    files::setRightsHook([&](const QString& step) {
        if (step.startsWith(QStringLiteral("rights "))) {
            ++refused;
            return false;
        }
        return true;
    });
    const bool written = files::writeLines(path, {QStringLiteral("нов ред")});
    files::setRightsHook({});
    EXPECT_EQ(refused, 1);
    ASSERT_TRUE(written);
    QStringList back;
    ASSERT_TRUE(files::readLines(path, back));
    EXPECT_EQ(back, QStringList{QStringLiteral("нов ред")});
    EXPECT_EQ(rightsOf(path), 0600u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Pln.TXT")});
}

// The rights the old file gave its group go to that group, not to the user's own, where the
// user may keep it: a group the user is a member of (every group, for the superuser).
TEST(Files, AReplacedFileKeepsItsGroupWhereTheUserMayKeepIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Pln.TXT"));
    ASSERT_TRUE(files::writeLines(path, {QStringLiteral("стар ред")}));
    const QByteArray native = QFile::encodeName(path);
    std::vector<gid_t> groups(std::size_t(::getgroups(0, nullptr)));
    groups.resize(std::size_t(::getgroups(int(groups.size()), groups.data())));
    const auto other =
        std::find_if(groups.begin(), groups.end(), [](gid_t g) { return g != ::getegid(); });
    const gid_t kept = other != groups.end() ? *other : gid_t(54321);
    if (::chown(native.constData(), static_cast<uid_t>(-1), kept) != 0) {
        GTEST_SKIP() << "the user may keep no group but the own one";
    }
    ASSERT_EQ(::chmod(native.constData(), 0640), 0);
    ASSERT_TRUE(files::writeLines(path, {QStringLiteral("нов ред")}));
    struct stat s {};
    ASSERT_EQ(::stat(native.constData(), &s), 0);
    EXPECT_EQ(s.st_gid, kept);
    EXPECT_EQ(s.st_mode & 07777, 0640u);
}

// Where the old file's group cannot be kept (the user is no member of it), the new file is in
// the user's own group, which gets what everyone else had, never more and never less; the user
// and everyone else keep theirs.
TEST(Files, AReplacedFileWhoseGroupCannotBeKeptGivesTheOwnGroupWhatOthersHad) {
    const struct {
        mode_t old;
        mode_t after;
    } cases[] = {
        {0640, 0600}, {0660, 0600}, {0664, 0644}, {0644, 0644}, {0604, 0644},
        {0606, 0666}, {0600, 0600}, {0755, 0755}, {0750, 0700}, {02775, 0755},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.old);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Pln.TXT"));
        ASSERT_TRUE(files::writeLines(path, {QStringLiteral("стар ред")}));
        const QByteArray native = QFile::encodeName(path);
        struct stat own {};
        ASSERT_EQ(::stat(native.constData(), &own), 0);
        // Any group but the one a new file of the user gets there.
        std::vector<gid_t> groups(std::size_t(::getgroups(0, nullptr)));
        groups.resize(std::size_t(::getgroups(int(groups.size()), groups.data())));
        const auto other =
            std::find_if(groups.begin(), groups.end(), [&](gid_t g) { return g != own.st_gid; });
        const gid_t kept = other != groups.end() ? *other : gid_t(54321);
        if (::chown(native.constData(), static_cast<uid_t>(-1), kept) != 0) {
            GTEST_SKIP() << "the user may keep no group but the own one";
        }
        ASSERT_EQ(::chmod(native.constData(), c.old), 0);
        int refused = 0;
        files::setRightsHook([&](const QString& step) {
            if (step == QStringLiteral("group ") + path) {
                ++refused;
                return false;
            }
            return true;
        });
        const bool written = files::writeLines(path, {QStringLiteral("нов ред")});
        files::setRightsHook({});
        ASSERT_TRUE(written);
        EXPECT_EQ(refused, 1);
        struct stat s {};
        ASSERT_EQ(::stat(native.constData(), &s), 0);
        EXPECT_EQ(s.st_gid, own.st_gid);
        EXPECT_EQ(s.st_mode & 07777, c.after);
        QStringList back;
        ASSERT_TRUE(files::readLines(path, back));
        EXPECT_EQ(back, QStringList{QStringLiteral("нов ред")});
    }
}

TEST(Files, MissingFileCannotBeRead) {
    QStringList lines;
    EXPECT_FALSE(files::readLines(QStringLiteral("/nonexistent/Pln.TXT"), lines));
}

TEST(Files, ThePlacesStartAtARemovableVolumeElseTheLastChosenFolderElseHome) {
    QTemporaryDir chosen;
    const QString vanished = chosen.path() + QStringLiteral("/няма");
    const files::Volume stick{QStringLiteral("/media/user/USB"), QStringLiteral("USB"), true};
    const files::Volume root{QStringLiteral("/"), QStringLiteral("/"), false};
    const struct {
        const char* name;
        std::vector<files::Volume> volumes;
        QString lastChosen;
        QString start;
    } cases[] = {
        {"a removable volume comes first", {stick, root}, chosen.path(), stick.root},
        {"none: the folder chosen last", {root}, chosen.path(), chosen.path()},
        {"none and nothing chosen: home", {root}, {}, QDir::homePath()},
        {"the folder chosen last is gone: home", {root}, vanished, QDir::homePath()},
        {"the root folder chosen last: home", {root}, QStringLiteral("/"), QDir::homePath()},
        {"no volume at all: home", {}, {}, QDir::homePath()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files::startPlace(c.volumes, c.lastChosen), c.start);
    }
}
