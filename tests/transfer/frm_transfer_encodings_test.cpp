// Files of credit-transfer orders in UTF-8 and in Windows-1251 imported on the transfer screen
// as a user does it, adding and emptying: what is stored and what is told, the file's code
// decided from the whole of it by what each reading makes of it.
#include "support/document_store_checks.h"
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "documents/credit_transfer/pln_record.h"
#include "platform/codec.h"
#include "transfer/frm_transfer.h"
#include "transfer/transfer_kinds.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace tandril::transfer {
namespace {

using documents::PlnDocument;
using documents::PlnDocuments;

class FrmTransferEncodings : public ::testing::Test {
protected:
    void SetUp() override {
        core::CreateMainDatabase();
        RegisterKinds();
        documents::PlnRecord = {};
    }

    static PlnDocument order(const QString& bank, const QString& date, const QString& note) {
        PlnDocument d;
        d.Kod = 1;
        d.DoBanka = bank;
        d.pDate = date;
        d.Poluchatel = bank;
        d.IBANp = QStringLiteral("BG80BNBG96611020345678");
        d.suma = storage::Currency::fromUnits(12, 5000);
        d.workDate = QDate(2026, 12, 17);
        d.note = note;
        return d;
    }

    // The fields of the line the program writes for `d`, for a case to change some of them.
    QStringList exportedFields(const PlnDocument& d) {
        PlnDocuments().write(d);
        QTemporaryDir there;
        EXPECT_TRUE(ExportKind(*TransferKindOf(4), there.path()));
        QFile f(QDir(there.path()).filePath(QStringLiteral("Pln.TXT")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QString line = codec::fromWindows1251(f.readAll());
        line.chop(2);
        PlnDocuments().main().dropTable();
        return line.split(QChar(u'\t'));
    }

    // Imports the file of credit-transfer orders as a user does: ticks the kind, clicks
    // "Импорт", answers the question with `key` and the one about the file's code, where it is
    // asked, with `reading`.
    void import(const QString& key, const QString& reading = {}) {
        frmTransfer screen;
        screen.setPlace(place.path());
        screen.show();
        QCheckBox* tick = screen.tick(4);
        QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(6, tick->height() / 2));
        EXPECT_TRUE(tick->isChecked());
        door.press({key});
        if (!reading.isEmpty()) {
            door.press({reading});
        }
        QTest::mouseClick(screen.cmdImport(), Qt::LeftButton);
        EXPECT_EQ(door.choices().size(), reading.isEmpty() ? 1u : 2u);
    }

    QString path() const { return QDir(place.path()).filePath(QStringLiteral("Pln.TXT")); }
    QString shown() const { return QDir::toNativeSeparators(path()); }

    test::TempProgramFolder folder;
    QTemporaryDir place;
    test::ScriptedDoor door;
};

// A text in two bytes a character, little-endian, with its mark.
QByteArray utf16(const QString& text) {
    QByteArray out("\xFF\xFE");
    for (QChar c : text) {
        out += char(c.unicode() & 0xFF);
        out += char(c.unicode() >> 8);
    }
    return out;
}

// Every file holds credit-transfer orders; a table held one order, number 3, before each import,
// and each file is imported adding and emptying. A file is read whole in one code, decided by
// what one reading cannot produce: UTF-8 where its UTF-8 reading holds two letters past ASCII
// side by side, one right after a Latin letter, or a character from U+0800 up, a C1 control in
// it then told as any other control; Windows-1251 where the file is no UTF-8 and no line reads
// as UTF-8 by that evidence up to where it breaks the form, or where C1 controls are all its
// UTF-8 reading holds past ASCII ("В–"). Where both readings are text the user is asked before
// anything changes: valid UTF-8 whose characters past ASCII all stand alone ("С–2" is "і2", "à"
// is "Г "), shown in both readings, with a key for each; a file with that evidence that breaks
// the form somewhere (lines of each, or a name an exporter cut inside its last letter at a
// field's end, a line's end or the file's end), its first such value and its first break each
// shown in both readings, with a key for each: UTF-8 stores each break as "?" and tells it by
// line, field and caption. The evidence counts on past a break, from the next byte that can
// begin a character: a line whose first letter lost a byte is asked about as well, and so is a
// Windows-1251 line whose bytes read as such a pair past a break, never read as UTF-8 unasked.
// Each asked file is answered with each key, and with „Отказ“, which leaves the table as it
// was. A file marked as UTF-8 and not UTF-8 throughout is refused with
// the line where it breaks; a byte-order mark of UTF-16 counts only with wide characters after
// it. A NUL that leads a field empties it, told when the field held more; a control character
// further in, or DEL or a C1 control anywhere, is read as a blank and told. A byte without a
// character in the code page is stored as "?" and told.
TEST_F(FrmTransferEncodings, AFileIsReadAsWhatTheWholeOfItIs) {
    PlnDocument plain =
        order(QStringLiteral("DSK"), QStringLiteral("17.12.2026"), QStringLiteral("note"));
    const QStringList ascii = exportedFields(plain); // bytes of ASCII alone
    const QStringList cyrillic = exportedFields(order(
        QStringLiteral("Фирма"), QStringLiteral("17 декември 2026 г."), QString(210, QChar(u'ж'))));
    const auto lineOf = [](QStringList fields, const QString& first, const QString& second,
                           const QString& last = {}) {
        fields[0] = first;
        fields[1] = second;
        if (!last.isEmpty()) {
            fields.back() = last;
        }
        return fields.join(QChar(u'\t')) + QStringLiteral("\r\n");
    };
    const auto utf8 = [&](const QStringList& base, const QString& first, const QString& second) {
        return lineOf(base, first, second).toUtf8();
    };
    // A UTF-8 line cut by an exporter that counts bytes: each `cut` stands for the first byte
    // of "в" (D0 B2), the rest of the letter lost.
    const QString cut(QChar(0xE000));
    const auto utf8Cut = [&](const QStringList& base, const QString& first, const QString& second,
                             const QString& last = {}) {
        return lineOf(base, first, second, last).toUtf8().replace(cut.toUtf8(), "\xD0");
    };
    // Fields with a long text in the part two's note, cut inside its last letter: one run of
    // letters, and words.
    const Fields plnFields = TransferSourceOf(*TransferKindOf(4))->fields;
    const auto noteAt = std::find_if(plnFields.begin(), plnFields.end(), [](const auto& f) {
        return f.column == QStringLiteral("note");
    });
    ASSERT_NE(noteAt, plnFields.end());
    const qsizetype note = noteAt - plnFields.begin();
    const QString noteField =
        QStringLiteral("%1 „%2“").arg(QString::number(note + 1), noteAt->caption);
    QStringList longNote = ascii;
    longNote[note] = QString(150, QChar(u'ж')) + QStringLiteral("Христо") + cut;
    const QString words =
        QStringLiteral("Плащане по договор 12 от 2026 г. ").repeated(5) + QStringLiteral("Христо");
    QStringList longWords = ascii;
    longWords[note] = words + cut;
    // The number and caption of a line's last field.
    const QString lastField = QStringLiteral("%1 „%2“").arg(
        QString::number(ascii.size()), TransferSourceOf(*TransferKindOf(4))->fields.back().caption);
    const auto cp1251 = [&](const QStringList& base, const QString& first, const QString& second) {
        return codec::toWindows1251(lineOf(base, first, second));
    };
    // What the code page makes of a text written in UTF-8.
    const auto garbled = [](const QString& text) { return codec::fromWindows1251(text.toUtf8()); };
    const QByteArray mark("\xEF\xBB\xBF");
    const QString ledByNul = QChar(u'\0') + QStringLiteral("Клон Видин");
    // Lines of an even number of bytes: every line's NUL on the same side of a pair.
    QString evenLine = lineOf(cyrillic, QStringLiteral("Банк"), ledByNul);
    if (evenLine.size() % 2 != 0) {
        evenLine = lineOf(cyrillic, QStringLiteral("Банк"), ledByNul + QChar(u' '));
    }
    QStringList amountWithNul = ascii;
    amountWithNul[10] = QStringLiteral(" 12.5") + QChar(u'\0');
    const QString controlHead =
        QStringLiteral("Във файла %1 има полета с управляващ знак (знак под интервала след първия "
                       "знак на полето, или DEL, или знак от U+0080 до U+009F където и да е в "
                       "полето); всеки такъв знак е прочетен като интервал и полето е записано, "
                       "както сочи стрелката.")
            .arg(shown());
    // The question about a file both readings could be: its beginning, then the value.
    const QString either =
        QStringLiteral("Файлът %1 се чете като текст и в UTF-8, и в Windows-1251, и нищо в него не "
                       "показва кое от двете е вярното. Първата стойност, която се чете "
                       "различно, е на ред ")
            .arg(shown());
    const auto value = [](const QString& where, const QString& asUtf8, const QString& as1251) {
        return where +
               QStringLiteral(":\r\nв UTF-8: „%1“\r\nв Windows-1251: „%2“\r\n").arg(asUtf8, as1251);
    };
    // The question about a file with what only UTF-8 gives that breaks the form somewhere: its
    // beginning, then the first value only UTF-8 gives, then the first break.
    const QString evidenced =
        QStringLiteral("Във файла %1 има текст, който се чете само в UTF-8, и байтове, които в "
                       "UTF-8 не образуват знак (част от знак, прекъснат при рязане на поле, или "
                       "текст в друга кодова таблица). В UTF-8 на тяхно място стои „?“.\r\n"
                       "Първата стойност, която се чете само в UTF-8, е на ред ")
            .arg(shown());
    const QString brokenAt =
        QStringLiteral("Първите байтове, които в UTF-8 не образуват знак, са на ред ");
    const QString sameField = QStringLiteral(
        "В нея са и първите байтове, които в UTF-8 не образуват знак.\r\nКак да бъде "
        "прочетен целият файл? „UTF-8“ записва „?“ на мястото на байтовете, които "
        "не образуват знак, и след файла казва в кои редове и полета.");
    // What a file read as UTF-8 tells of its breaks.
    const QString brokenHead =
        QStringLiteral(
            "Във файла %1, прочетен в UTF-8, има полета с байтове, които в UTF-8 не образуват "
            "знак (част от знак, прекъснат при рязане на полето, или текст в друга кодова "
            "таблица); на мястото им е записан „?“. Брой: ")
            .arg(shown());
    // What one key of the question stores: the first line's two fields, the last line's first
    // field where the file has several lines, and a part of the message told after the file.
    struct Read {
        QString key;
        QString bank;
        QString branch;
        QString told = {};
        QString lastBank = {};
    };
    const struct {
        const char* name;
        QByteArray bytes;
        QString bank = {};   // field 1 as stored; refused: nothing stored
        QString branch = {}; // field 2 as stored
        QString told = {};   // a part of the one message; empty: nothing told
        bool refused = false;
        std::optional<storage::Currency> amount = {};
        QString question = {};       // a part of the question of the file's code; empty: not asked
        std::vector<Read> keys = {}; // asked: what each key stores, as the question offers them
    } files[] = {
        // UTF-8
        {"UTF-8: ѝ among Cyrillic",
         utf8(cyrillic, QStringLiteral("платено ѝ от фирмата"), QStringLiteral("Видин")),
         QStringLiteral("платено ѝ от фирмата"), QStringLiteral("Видин"), QString()},
        {"UTF-8: ѝ and И (D0 98, byte 0x98 in the code page)",
         utf8(cyrillic, QStringLiteral("Иванов ѝ плаща"), QStringLiteral("Ѝ")),
         QStringLiteral("Иванов ѝ плаща"), QStringLiteral("Ѝ"), QString()},
        {"UTF-8: four lines of names, one with И, one with a C1 control",
         utf8(ascii, QStringLiteral("Мария Петрова"), QStringLiteral("B")) +
             utf8(ascii, QStringLiteral("Иван Иванов"), QStringLiteral("B")) +
             utf8(ascii, QStringLiteral("Елена \u0096 Тодорова"), QStringLiteral("B")) +
             utf8(ascii, QStringLiteral("Петър Колев"), QStringLiteral("B")),
         QStringLiteral("Мария Петрова"), QStringLiteral("B"),
         controlHead + QStringLiteral(" Брой: 1. Първите: ред 3, поле 1 „До“ "
                                      "(„Елена · Тодорова“ → „Елена   Тодорова“).")},
        {"UTF-8: Latin letters with accents beside Cyrillic",
         utf8(ascii, QStringLiteral("Société Générale Клон"), QStringLiteral("Müller GmbH Видин")),
         QStringLiteral("Société Générale Клон"), QStringLiteral("Müller GmbH Видин"), QString()},
        {"UTF-8: Latin letters with accents alone",
         utf8(ascii, QStringLiteral("Société Générale"), QStringLiteral("Müller GmbH")),
         QStringLiteral("Société Générale"), QStringLiteral("Müller GmbH"), QString()},
        {"UTF-8: accents written apart from their letters",
         utf8(ascii, QStringLiteral("Socie\u0301te\u0301"), QStringLiteral("B")),
         QStringLiteral("Socie\u0301te\u0301"), QStringLiteral("B"), QString()},
        {"UTF-8: Greek words", utf8(ascii, QStringLiteral("Αθήνα Τράπεζα"), QStringLiteral("B")),
         QStringLiteral("Αθήνα Τράπεζα"), QStringLiteral("B"), QString()},
        {"UTF-8: ×, − and Cyrillic",
         utf8(ascii, QStringLiteral("2×3 −5 Кредит"), QStringLiteral("B")),
         QStringLiteral("2×3 −5 Кредит"), QStringLiteral("B"), QString()},
        {"UTF-8: × and − alone", utf8(ascii, QStringLiteral("2×3 −5"), QStringLiteral("B")),
         QStringLiteral("2×3 −5"), QStringLiteral("B"), QString()},
        {"UTF-8: ß, ½ and ë", utf8(ascii, QStringLiteral("Straße ½ Zoë"), QStringLiteral("B")),
         QStringLiteral("Straße ½ Zoë"), QStringLiteral("B"), QString()},
        {"UTF-8: €", utf8(ascii, QStringLiteral("EUR € 12"), QStringLiteral("B")),
         QStringLiteral("EUR € 12"), QStringLiteral("B"), QString()},
        {"UTF-8: « » around a Latin name",
         utf8(ascii, QStringLiteral("OOD «Alfa»"), QStringLiteral("B")),
         QStringLiteral("OOD «Alfa»"), QStringLiteral("B"), QString()},
        {"UTF-8: letters and signs Windows-1251 has",
         utf8(ascii, QStringLiteral("„ДСК“ №1 – й"), QStringLiteral("ё")),
         QStringLiteral("„ДСК“ №1 – й"), QStringLiteral("ё"), QString()},
        {"UTF-8 with its mark",
         mark + utf8(cyrillic, QStringLiteral("Банка ДСК"), QStringLiteral("Видин")),
         QStringLiteral("Банка ДСК"), QStringLiteral("Видин"), QString()},
        {"UTF-8 with its mark, a C1 control inside a field",
         mark + utf8(ascii, QStringLiteral("OOD \u0096 1"), QStringLiteral("B")),
         QStringLiteral("OOD   1"), QStringLiteral("B"),
         QStringLiteral("ред 1, поле 1 „До“ („OOD · 1“ → „OOD   1“)")},
        {"UTF-8, a field led by a C1 control",
         utf8(cyrillic, QStringLiteral("\u0085Банка"), QStringLiteral("Видин")),
         QStringLiteral("Банка"), QStringLiteral("Видин"),
         controlHead +
             QStringLiteral(" Брой: 1. Първите: ред 1, поле 1 „До“ („·Банка“ → „Банка“).")},
        // Windows-1251
        {"Windows-1251, as the program writes it",
         cp1251(cyrillic, QStringLiteral("Банка „ДСК“ №1"), QStringLiteral("Видин")),
         QStringLiteral("Банка „ДСК“ №1"), QStringLiteral("Видин"), QString()},
        {"ASCII alone", cp1251(ascii, QStringLiteral("DSK"), QStringLiteral("Vidin")),
         QStringLiteral("DSK"), QStringLiteral("Vidin"), QString()},
        {"Windows-1251 valid as UTF-8, \"В–\" a control character in it",
         cp1251(ascii, QStringLiteral("BLOK В– 2"), QStringLiteral("OOD В–1")),
         QStringLiteral("BLOK В– 2"), QStringLiteral("OOD В–1"), QString()},
        {"Windows-1251 valid as UTF-8, \"В–\" glued to a Latin word",
         cp1251(ascii, QStringLiteral("BLOKВ–2"), QStringLiteral("B")), QStringLiteral("BLOKВ–2"),
         QStringLiteral("B"), QString()},
        {"Windows-1251, lines valid as UTF-8 beside lines that are not",
         cp1251(ascii, QStringLiteral("BLOK С–2"), QStringLiteral("B")) +
             cp1251(cyrillic, QStringLiteral("Банка"), QStringLiteral("Видин")),
         QStringLiteral("BLOK С–2"), QStringLiteral("B"), QString()},
        {"Windows-1251, the first field led by \"яю\"",
         cp1251(ascii, QStringLiteral("яю OOD"), QStringLiteral("B")), QStringLiteral("яю OOD"),
         QStringLiteral("B"), QString()},
        {"Windows-1251, the first field led by \"юя\"",
         cp1251(cyrillic, QStringLiteral("юя ООД"), QStringLiteral("Видин")),
         QStringLiteral("юя ООД"), QStringLiteral("Видин"), QString()},
        {"Windows-1251, a NUL leading field 2 after an even number of bytes",
         cp1251(cyrillic, QStringLiteral("Банк"), ledByNul), QStringLiteral("Банк"), QString(),
         QStringLiteral("поле 2 „Клон“ („·Клон Видин“ → празно)")},
        {"Windows-1251, a NUL leading field 2 after an odd number of bytes",
         cp1251(cyrillic, QStringLiteral("Банка"), ledByNul), QStringLiteral("Банка"), QString(),
         QStringLiteral("поле 2 „Клон“ („·Клон Видин“ → празно)")},
        {"Windows-1251, a NUL leading field 2 of every line, on the same side of a pair",
         codec::toWindows1251(evenLine.repeated(40)), QStringLiteral("Банк"), QString(),
         QStringLiteral("Брой: 40.")},
        {"Windows-1251, NULs inside a field",
         cp1251(cyrillic, QStringLiteral("Банка"),
                QStringLiteral("Клон") + QChar(u'\0') + QStringLiteral("Видин") +
                    QString(3, QChar(u'\0'))),
         QStringLiteral("Банка"), QStringLiteral("Клон Видин"),
         controlHead + QStringLiteral(" Брой: 1. Първите: ред 1, поле 2 „Клон“ "
                                      "(„Клон·Видин···“ → „Клон Видин“).")},
        {"Windows-1251, a field led by DEL",
         cp1251(cyrillic, QStringLiteral("Банка"), QStringLiteral("\x7FКлон Видин")),
         QStringLiteral("Банка"), QStringLiteral("Клон Видин"),
         controlHead + QStringLiteral(" Брой: 1. Първите: ред 1, поле 2 „Клон“ "
                                      "(„·Клон Видин“ → „Клон Видин“).")},
        {"Windows-1251, a control character inside a field only of blanks besides",
         cp1251(cyrillic, QStringLiteral("Банка"), QStringLiteral("  \x01")),
         QStringLiteral("Банка"), QString(),
         QStringLiteral("ред 1, поле 2 „Клон“ („  ·“ → празно)")},
        {"ASCII, a NUL after an amount", amountWithNul.join(u'\t').toLatin1() + "\r\n",
         QStringLiteral("DSK"), QString(), QStringLiteral("(„ 12.5·“ → 12,5)"), false,
         storage::Currency::fromUnits(12, 5000)},
        {"Windows-1251 with byte 0x98",
         cp1251(cyrillic, QStringLiteral("Фактура"), QStringLiteral("Клон"))
             .replace(codec::toWindows1251(QStringLiteral("Фактура")),
                      codec::toWindows1251(QStringLiteral("Фактура")) + "\x98 5"),
         QStringLiteral("Фактура? 5"), QStringLiteral("Клон"),
         QStringLiteral("Във файла %1 има полета с байт, на който кодовата таблица Windows-1251 "
                        "не дава знак (0x98); на мястото му е записан „?“. Брой: 1. Първите: "
                        "ред 1, поле 1 „До“ („Фактура? 5“).")
             .arg(shown())},
        // Asked: valid UTF-8, every character past ASCII standing alone
        {.name = "Windows-1251 valid as UTF-8: \"С–\" (і)",
         .bytes = cp1251(ascii, QStringLiteral("BLOK С–2"), QStringLiteral("B")),
         .question = either + value(QStringLiteral("1, поле 1 „До“"), QStringLiteral("BLOK і2"),
                                    QStringLiteral("BLOK С–2")),
         .keys = {{QStringLiteral("UTF-8"), QStringLiteral("BLOK і2"), QStringLiteral("B")},
                  {QStringLiteral("Windows-1251"), QStringLiteral("BLOK С–2"),
                   QStringLiteral("B")}}},
        {.name = "Windows-1251 valid as UTF-8: \"Р–\" (Ж)",
         .bytes = cp1251(ascii, QStringLiteral("Р–3"), QStringLiteral("B")),
         .question = either + value(QStringLiteral("1, поле 1 „До“"), QStringLiteral("Ж3"),
                                    QStringLiteral("Р–3")),
         .keys = {{QStringLiteral("UTF-8"), QStringLiteral("Ж3"), QStringLiteral("B")},
                  {QStringLiteral("Windows-1251"), QStringLiteral("Р–3"), QStringLiteral("B")}}},
        {.name = "Windows-1251 valid as UTF-8: \"Р—\" (З) in field 2",
         .bytes = cp1251(ascii, QStringLiteral("A"), QStringLiteral("BL.12 Р—5")),
         .question = either + value(QStringLiteral("1, поле 2 „Клон“"), QStringLiteral("BL.12 З5"),
                                    QStringLiteral("BL.12 Р—5")),
         .keys = {{QStringLiteral("UTF-8"), QStringLiteral("A"), QStringLiteral("BL.12 З5")},
                  {QStringLiteral("Windows-1251"), QStringLiteral("A"),
                   QStringLiteral("BL.12 Р—5")}}},
        {.name = "Windows-1251 valid as UTF-8: \"С№\" (ѹ)",
         .bytes = cp1251(ascii, QStringLiteral("С№ 15"), QStringLiteral("B")),
         .question = QStringLiteral("„ѹ 15“"),
         .keys = {{QStringLiteral("UTF-8"), QStringLiteral("ѹ 15"), QStringLiteral("B")},
                  {QStringLiteral("Windows-1251"), QStringLiteral("С№ 15"), QStringLiteral("B")}}},
        {.name = "Windows-1251 valid as UTF-8: \"Г–\" (Ö) before a Latin letter",
         .bytes = cp1251(ascii, QStringLiteral("VH. Г–A"), QStringLiteral("B")),
         .question = QStringLiteral("„VH. ÖA“"),
         .keys = {{QStringLiteral("UTF-8"), QStringLiteral("VH. ÖA"), QStringLiteral("B")},
                  {QStringLiteral("Windows-1251"), QStringLiteral("VH. Г–A"),
                   QStringLiteral("B")}}},
        {.name = "Windows-1251 valid as UTF-8: \"В№\" (¹)",
         .bytes = cp1251(ascii, QStringLiteral("Doc В№ 12"), QStringLiteral("B")),
         .question = QStringLiteral("„Doc ¹ 12“"),
         .keys = {{QStringLiteral("UTF-8"), QStringLiteral("Doc ¹ 12"), QStringLiteral("B")},
                  {QStringLiteral("Windows-1251"), QStringLiteral("Doc В№ 12"),
                   QStringLiteral("B")}}},
        {.name = "Windows-1251 valid as UTF-8: \"Р№\" (й)",
         .bytes = cp1251(ascii, QStringLiteral("Doc Р№ 12"), QStringLiteral("B")),
         .question = QStringLiteral("„Doc й 12“"),
         .keys = {{QStringLiteral("UTF-8"), QStringLiteral("Doc й 12"), QStringLiteral("B")},
                  {QStringLiteral("Windows-1251"), QStringLiteral("Doc Р№ 12"),
                   QStringLiteral("B")}}},
        {.name = "Windows-1251 valid as UTF-8: \"Р№\" on the line after \"В–\"",
         .bytes = cp1251(ascii, QStringLiteral("BLOK В– 2"), QStringLiteral("B")) +
                  cp1251(ascii, QStringLiteral("A"), QStringLiteral("Р№")),
         .question = either + value(QStringLiteral("2, поле 2 „Клон“"), QStringLiteral("й"),
                                    QStringLiteral("Р№")),
         .keys = {{QStringLiteral("UTF-8"), QStringLiteral("BLOK   2"), QStringLiteral("B"),
                   QStringLiteral("ред 1, поле 1 „До“ („BLOK · 2“ → „BLOK   2“)"),
                   QStringLiteral("A")},
                  {QStringLiteral("Windows-1251"), QStringLiteral("BLOK В– 2"), QStringLiteral("B"),
                   QString(), QStringLiteral("A")}}},
        {.name = "UTF-8: a lone Ѝ in a file of ASCII",
         .bytes = utf8(ascii, QStringLiteral("Doc Ѝ 5"), QStringLiteral("B")),
         .question = QStringLiteral("„Doc Ѝ 5“"),
         .keys = {{QStringLiteral("UTF-8"), QStringLiteral("Doc Ѝ 5"), QStringLiteral("B")},
                  {QStringLiteral("Windows-1251"), QStringLiteral("Doc РЌ 5"),
                   QStringLiteral("B")}}},
        {.name = "UTF-8: à after a blank",
         .bytes = utf8(ascii, QStringLiteral("Transport à Domicile"), QStringLiteral("B")),
         .question = either + value(QStringLiteral("1, поле 1 „До“"),
                                    QStringLiteral("Transport à Domicile"),
                                    QStringLiteral("Transport Г\u00A0 Domicile")),
         .keys = {{QStringLiteral("UTF-8"), QStringLiteral("Transport à Domicile"),
                   QStringLiteral("B")},
                  {QStringLiteral("Windows-1251"), QStringLiteral("Transport Г\u00A0 Domicile"),
                   QStringLiteral("B")}}},
        {.name = "UTF-8: §, a no-break space, « », ° and ½, each alone",
         .bytes = utf8(ascii, QStringLiteral("Zakon § 5"), QStringLiteral("Suma 1\u00A0000")) +
                  utf8(ascii, QStringLiteral("OOD « Alfa »"), QStringLiteral("Temp 25 °")) +
                  utf8(ascii, QStringLiteral("Room ½ A"), QStringLiteral("B")),
         .question = QStringLiteral("„Zakon § 5“"),
         .keys = {{QStringLiteral("UTF-8"), QStringLiteral("Zakon § 5"),
                   QStringLiteral("Suma 1\u00A0000"), QString(), QStringLiteral("Room ½ A")},
                  {QStringLiteral("Windows-1251"), QStringLiteral("Zakon В§ 5"),
                   QStringLiteral("Suma 1В\u00A0000"), QString(), QStringLiteral("Room ВЅ A")}}},
        // Asked: what only UTF-8 gives, and bytes that are no UTF-8
        {.name = "two files joined: UTF-8 lines, then a Windows-1251 line",
         .bytes = utf8(ascii, QStringLiteral("Мария Петрова"), QStringLiteral("B")) +
                  utf8(ascii, QStringLiteral("Петър Колев"), QStringLiteral("B")) +
                  cp1251(cyrillic, QStringLiteral("Банка ДСК"), QStringLiteral("Видин")),
         .question =
             evidenced +
             value(QStringLiteral("1, поле 1 „До“"), QStringLiteral("Мария Петрова"),
                   garbled(QStringLiteral("Мария Петрова"))) +
             brokenAt +
             value(QStringLiteral("3, поле 1 „До“"), QStringLiteral("????? ???"),
                   QStringLiteral("Банка ДСК")) +
             QStringLiteral("Как да бъде прочетен целият файл? „UTF-8“ записва „?“ на "
                            "мястото на байтовете, които не образуват знак, и след файла казва "
                            "в кои редове и полета. „Windows-1251“ чете файла така, "
                            "както тази програма записва файловете си. „Отказ“ не "
                            "внася файла и не променя нищо."),
         .keys = {{QStringLiteral("UTF-8"), QStringLiteral("Мария Петрова"), QStringLiteral("B"),
                   brokenHead, QStringLiteral("????? ???")},
                  {QStringLiteral("Windows-1251"), garbled(QStringLiteral("Мария Петрова")),
                   QStringLiteral("B"), QString(), QStringLiteral("Банка ДСК")}}},
        {.name = "the program's own file of a text once stored garbled and a Cyrillic one",
         .bytes = cp1251(cyrillic, QStringLiteral("Банка"), QStringLiteral("Видин")) +
                  cp1251(ascii, garbled(QStringLiteral("Мария")), QStringLiteral("B")),
         .question = evidenced +
                     value(QStringLiteral("2, поле 1 „До“"), QStringLiteral("Мария"),
                           garbled(QStringLiteral("Мария"))) +
                     brokenAt +
                     value(QStringLiteral("1, поле 1 „До“"), QStringLiteral("?????"),
                           QStringLiteral("Банка")),
         .keys = {{QStringLiteral("UTF-8"), QStringLiteral("?????"), QStringLiteral("?????"),
                   QStringLiteral("ред 1, поле 1 „До“ („?????“)"), QStringLiteral("Мария")},
                  {QStringLiteral("Windows-1251"), QStringLiteral("Банка"), QStringLiteral("Видин"),
                   QString(), garbled(QStringLiteral("Мария"))}}},
        {.name = "UTF-8 names, one cut inside its last letter at a field's end",
         .bytes = utf8(ascii, QStringLiteral("Мария Петрова"), QStringLiteral("B")) +
                  utf8Cut(ascii, QStringLiteral("Йордан Христо") + cut, QStringLiteral("B")) +
                  utf8(ascii, QStringLiteral("Елена Тодорова"), QStringLiteral("B")),
         .question = evidenced +
                     value(QStringLiteral("1, поле 1 „До“"), QStringLiteral("Мария Петрова"),
                           garbled(QStringLiteral("Мария Петрова"))) +
                     brokenAt +
                     value(QStringLiteral("2, поле 1 „До“"), QStringLiteral("Йордан Христо?"),
                           garbled(QStringLiteral("Йордан Христо")) + QStringLiteral("Р")),
         .keys = {{QStringLiteral("UTF-8"), QStringLiteral("Мария Петрова"), QStringLiteral("B"),
                   brokenHead +
                       QStringLiteral("1. Първите: ред 2, поле 1 „До“ („Йордан Христо?“)."),
                   QStringLiteral("Елена Тодорова")},
                  {QStringLiteral("Windows-1251"), garbled(QStringLiteral("Мария Петрова")),
                   QStringLiteral("B"), QString(), garbled(QStringLiteral("Елена Тодорова"))}}},
        {.name = "a lone Ş on line 1, a name cut inside its last letter on line 2",
         .bytes = utf8(ascii, QStringLiteral("Ştefan Ionescu SRL"), QStringLiteral("B")) +
                  utf8Cut(ascii, QStringLiteral("Йордан Христо") + cut, QStringLiteral("B")),
         .question = evidenced +
                     value(QStringLiteral("2, поле 1 „До“"), QStringLiteral("Йордан Христо?"),
                           garbled(QStringLiteral("Йордан Христо")) + QStringLiteral("Р")) +
                     sameField,
         .keys = {{QStringLiteral("UTF-8"), QStringLiteral("Ştefan Ionescu SRL"),
                   QStringLiteral("B"), QStringLiteral("ред 2, поле 1 „До“ („Йордан Христо?“)"),
                   QStringLiteral("Йордан Христо?")},
                  {QStringLiteral("Windows-1251"), garbled(QStringLiteral("Ştefan Ionescu SRL")),
                   QStringLiteral("B"), QString(),
                   garbled(QStringLiteral("Йордан Христо")) + QStringLiteral("Р")}}},
        {.name = "a UTF-8 line cut inside its last letter at the line's end",
         .bytes = utf8Cut(ascii, QStringLiteral("Мария Петрова"), QStringLiteral("B"),
                          QStringLiteral("Христо") + cut) +
                  utf8(ascii, QStringLiteral("Елена Тодорова"), QStringLiteral("B")),
         .question = evidenced +
                     value(QStringLiteral("1, поле 1 „До“"), QStringLiteral("Мария Петрова"),
                           garbled(QStringLiteral("Мария Петрова"))) +
                     brokenAt +
                     value(QStringLiteral("1, поле ") + lastField, QStringLiteral("Христо?"),
                           garbled(QStringLiteral("Христо")) + QStringLiteral("Р")),
         .keys = {{QStringLiteral("UTF-8"), QStringLiteral("Мария Петрова"), QStringLiteral("B"),
                   QStringLiteral("ред 1, поле %1 („Христо?“)").arg(lastField),
                   QStringLiteral("Елена Тодорова")},
                  {QStringLiteral("Windows-1251"), garbled(QStringLiteral("Мария Петрова")),
                   QStringLiteral("B"), QString(), garbled(QStringLiteral("Елена Тодорова"))}}},
        {.name = "a UTF-8 file cut inside its last letter at the file's end",
         .bytes = utf8(ascii, QStringLiteral("Мария Петрова"), QStringLiteral("B")) +
                  utf8Cut(ascii, QStringLiteral("Елена Тодорова"), QStringLiteral("B"),
                          QStringLiteral("Христо") + cut)
                      .chopped(2),
         .question =
             brokenAt + value(QStringLiteral("2, поле ") + lastField, QStringLiteral("Христо?"),
                              garbled(QStringLiteral("Христо")) + QStringLiteral("Р")),
         .keys = {{QStringLiteral("UTF-8"), QStringLiteral("Мария Петрова"), QStringLiteral("B"),
                   QStringLiteral("ред 2, поле %1 („Христо?“)").arg(lastField),
                   QStringLiteral("Елена Тодорова")},
                  {QStringLiteral("Windows-1251"), garbled(QStringLiteral("Мария Петрова")),
                   QStringLiteral("B"), QString(), garbled(QStringLiteral("Елена Тодорова"))}}},
        {.name = "a long UTF-8 text cut inside its last letter, told where the cut is",
         .bytes = utf8Cut(longNote, QStringLiteral("Мария Петрова"), QStringLiteral("B")),
         .question = brokenAt + QStringLiteral("1, поле %1:\r\nв UTF-8: „…").arg(noteField),
         .keys = {{QStringLiteral("UTF-8"), QStringLiteral("Мария Петрова"), QStringLiteral("B"),
                   QStringLiteral("ред 1, поле %1 („…%2Христо?“)")
                       .arg(noteField, QString(24, QChar(u'ж')))},
                  {QStringLiteral("Windows-1251"), garbled(QStringLiteral("Мария Петрова")),
                   QStringLiteral("B"), QStringLiteral("по-дълги от полето си")}}},
        {.name =
             "a long UTF-8 text of words cut inside its last letter, the cut past what is shown",
         .bytes = utf8Cut(longWords, QStringLiteral("DSK"), QStringLiteral("B")),
         .question =
             evidenced +
             value(QStringLiteral("1, поле ") + noteField, words.left(100) + QStringLiteral("…"),
                   garbled(words).left(100) + QStringLiteral("…")) +
             brokenAt + QStringLiteral("1, поле %1:\r\nв UTF-8: „…").arg(noteField),
         .keys = {{QStringLiteral("UTF-8"), QStringLiteral("DSK"), QStringLiteral("B"),
                   QStringLiteral(" 2026 г. Христо?“)")},
                  {QStringLiteral("Windows-1251"), QStringLiteral("DSK"), QStringLiteral("B"),
                   QStringLiteral("по-дълги от полето си")}}},
        {.name = "Windows-1251: a capital glued to a Latin word, then a Cyrillic word",
         .bytes = cp1251(ascii, QStringLiteral("AlfaВ» Банка"), QStringLiteral("B")),
         .question = evidenced +
                     value(QStringLiteral("1, поле 1 „До“"), QStringLiteral("Alfa» ?????"),
                           QStringLiteral("AlfaВ» Банка")) +
                     sameField,
         .keys = {{QStringLiteral("UTF-8"), QStringLiteral("Alfa» ?????"), QStringLiteral("B"),
                   QStringLiteral("ред 1, поле 1 „До“ („Alfa» ?????“)")},
                  {QStringLiteral("Windows-1251"), QStringLiteral("AlfaВ» Банка"),
                   QStringLiteral("B")}}},
        // Asked: lines that break the form before their first letter past ASCII, the evidence
        // found after the break
        {.name = "a UTF-8 line whose first letter lost its second byte",
         .bytes = utf8Cut(ascii, cut + QStringLiteral("мбол"), QStringLiteral("Варна")),
         .question = evidenced +
                     value(QStringLiteral("1, поле 1 „До“"), QStringLiteral("?мбол"),
                           QStringLiteral("Р") + garbled(QStringLiteral("мбол"))) +
                     sameField,
         .keys = {{QStringLiteral("UTF-8"), QStringLiteral("?мбол"), QStringLiteral("Варна"),
                   QStringLiteral("ред 1, поле 1 „До“ („?мбол“)")},
                  {QStringLiteral("Windows-1251"),
                   QStringLiteral("Р") + garbled(QStringLiteral("мбол")),
                   garbled(QStringLiteral("Варна"))}}},
        {.name = "a UTF-8 name whose first letter lost its first byte",
         .bytes = utf8(ascii, QStringLiteral("DSK"), QStringLiteral("Мария Петрова"))
                      .replace(QStringLiteral("М").toUtf8(), "\x9C"),
         .question = evidenced +
                     value(QStringLiteral("1, поле 2 „Клон“"), QStringLiteral("?ария Петрова"),
                           QStringLiteral("њ") + garbled(QStringLiteral("ария Петрова"))) +
                     sameField,
         .keys = {{QStringLiteral("UTF-8"), QStringLiteral("DSK"), QStringLiteral("?ария Петрова"),
                   QStringLiteral("ред 1, поле 2 „Клон“ („?ария Петрова“)")},
                  {QStringLiteral("Windows-1251"), QStringLiteral("DSK"),
                   QStringLiteral("њ") + garbled(QStringLiteral("ария Петрова"))}}},
        {.name = "a UTF-8 line whose first letter lost its second byte, then a Latin line",
         .bytes = utf8Cut(ascii, cut + QStringLiteral("мбол"), QStringLiteral("Варна")) +
                  utf8(ascii, QStringLiteral("DSK"), QStringLiteral("Vidin")),
         .question = evidenced +
                     value(QStringLiteral("1, поле 1 „До“"), QStringLiteral("?мбол"),
                           QStringLiteral("Р") + garbled(QStringLiteral("мбол"))) +
                     sameField,
         .keys = {{QStringLiteral("UTF-8"), QStringLiteral("?мбол"), QStringLiteral("Варна"),
                   QStringLiteral("ред 1, поле 1 „До“ („?мбол“)"), QStringLiteral("DSK")},
                  {QStringLiteral("Windows-1251"),
                   QStringLiteral("Р") + garbled(QStringLiteral("мбол")),
                   garbled(QStringLiteral("Варна")), QString(), QStringLiteral("DSK")}}},
        {.name = "a UTF-8 file whose mark was cut to two bytes",
         .bytes = QByteArray("\xEF\xBB") +
                  utf8(ascii, QStringLiteral("Банка ДСК"), QStringLiteral("Видин")),
         .question = evidenced +
                     value(QStringLiteral("1, поле 1 „До“"), QStringLiteral("?Банка ДСК"),
                           QStringLiteral("п»") + garbled(QStringLiteral("Банка ДСК"))) +
                     sameField,
         .keys = {{QStringLiteral("UTF-8"), QStringLiteral("?Банка ДСК"), QStringLiteral("Видин"),
                   QStringLiteral("ред 1, поле 1 „До“ („?Банка ДСК“)")},
                  {QStringLiteral("Windows-1251"),
                   QStringLiteral("п»") + garbled(QStringLiteral("Банка ДСК")),
                   garbled(QStringLiteral("Видин"))}}},
        // Evidence after a break is only asked about: Windows-1251 text can hold it too.
        {.name = "Windows-1251: „Г«Г»“ (ëû in UTF-8) after a Cyrillic word",
         .bytes = cp1251(ascii, QStringLiteral("Банка Г«Г»"), QStringLiteral("B")),
         .question = evidenced +
                     value(QStringLiteral("1, поле 1 „До“"), QStringLiteral("????? ëû"),
                           QStringLiteral("Банка Г«Г»")) +
                     sameField,
         .keys = {{QStringLiteral("UTF-8"), QStringLiteral("????? ëû"), QStringLiteral("B"),
                   QStringLiteral("ред 1, поле 1 „До“ („????? ëû“)")},
                  {QStringLiteral("Windows-1251"), QStringLiteral("Банка Г«Г»"),
                   QStringLiteral("B")}}},
        // Refused
        {"the UTF-8 mark before a Windows-1251 line",
         mark + cp1251(cyrillic, QStringLiteral("Банка ДСК"), QStringLiteral("Видин")), QString(),
         QString(),
         QStringLiteral("Файлът %1 започва със знака на UTF-8, но ред 1 не е записан в UTF-8: не "
                        "е внесен. Запишете файла целия в UTF-8 или целия в Windows-1251. ")
             .arg(shown()),
         true},
        {"the UTF-8 mark, a UTF-8 line, then a Windows-1251 line",
         mark + utf8(ascii, QStringLiteral("R9L1 Банка"), QStringLiteral("B")) +
             cp1251(cyrillic, QStringLiteral("Банка ДСК"), QStringLiteral("Видин")),
         QString(), QString(), QStringLiteral("ред 2 не е записан в UTF-8"), true},
        {"the UTF-8 mark, the last character cut off",
         mark + utf8(ascii, QStringLiteral("A"), QStringLiteral("B")) +
             utf8(ascii, QStringLiteral("A"), QStringLiteral("B")) + QByteArray("\xD0"),
         QString(), QString(), QStringLiteral("ред 3 не е записан в UTF-8"), true},
        {"UTF-16 with its mark", utf16(lineOf(ascii, QStringLiteral("Банка"), QStringLiteral("B"))),
         QString(), QString(), QStringLiteral("UTF-16 или UTF-32"), true},
    };
    // The table before each import: one order, number 3.
    const auto holdOne = [&] {
        PlnDocuments().main().dropTable();
        PlnDocument held =
            order(QStringLiteral("стара"), QStringLiteral("17.12.2026"), QStringLiteral("note"));
        held.Kod = 3;
        PlnDocuments().write(held);
    };
    const auto expectUnchanged = [] {
        EXPECT_EQ(test::MainKeys(PlnDocuments()), std::vector<std::int32_t>{3});
        const auto held = PlnDocuments().read(3);
        ASSERT_TRUE(held.has_value());
        EXPECT_EQ(held->DoBanka.trimmed(), QStringLiteral("стара"));
    };
    // The one message told; none where `told` is empty.
    const auto expectTold = [&](const QString& told) {
        if (told.isEmpty()) {
            EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'\n').toStdString();
            return QString();
        }
        EXPECT_EQ(door.texts().size(), 1) << door.texts().join(u'\n').toStdString();
        const QString text = door.texts().isEmpty() ? QString() : door.texts().front();
        EXPECT_TRUE(text.contains(told)) << text.toStdString();
        return text;
    };
    // What the import stored: the first and the last line; `lastBank` empty: one line.
    const auto expectStored = [](bool emptying, const QString& bank, const QString& branch,
                                 const QString& lastBank) {
        const std::vector<std::int32_t> keys = test::MainKeys(PlnDocuments());
        ASSERT_FALSE(keys.empty());
        // Emptying numbers from 1; adding after the 3 held.
        EXPECT_EQ(keys.front(), emptying ? 1 : 3);
        const auto stored = PlnDocuments().read(emptying ? 1 : 4);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->DoBanka.trimmed(), bank);
        EXPECT_EQ(stored->Clon.trimmed(), branch);
        if (!lastBank.isEmpty()) {
            EXPECT_EQ(PlnDocuments().read(keys.back())->DoBanka.trimmed(), lastBank);
        }
    };
    for (const auto& f : files) {
        for (const QString& mode : {QStringLiteral("Добавя"), QStringLiteral("Изчиства")}) {
            SCOPED_TRACE(std::string(f.name) + ", " + mode.toStdString());
            const bool emptying = mode == QStringLiteral("Изчиства");
            ASSERT_TRUE(test::WriteBytes(path(), f.bytes));
            if (f.question.isEmpty()) {
                holdOne();
                door.clear();
                import(mode);
                if (f.refused) {
                    expectUnchanged();
                } else {
                    expectStored(emptying, f.bank, f.branch, QString());
                    if (f.amount) {
                        EXPECT_EQ(PlnDocuments().read(emptying ? 1 : 4)->suma, *f.amount);
                    }
                }
                const QString told = expectTold(f.told);
                if (f.refused) {
                    EXPECT_TRUE(told.endsWith(
                        emptying ? QStringLiteral(
                                       "Нищо не е променено: документите в таблицата остават.")
                                 : QStringLiteral("Нищо от него не е записано.")))
                        << told.toStdString();
                }
                continue;
            }
            // Asked, with the file's first value in both readings, before anything changed.
            QStringList offered;
            for (const Read& read : f.keys) {
                offered << read.key;
            }
            offered << QStringLiteral("Отказ");
            for (const QString& key : offered) {
                SCOPED_TRACE(key.toStdString());
                holdOne();
                door.clear();
                import(mode, key);
                ASSERT_EQ(door.choices().size(), 2u);
                const ui::Choice& asked = door.choices()[1];
                EXPECT_EQ(asked.keys, offered);
                EXPECT_TRUE(asked.text.contains(f.question)) << asked.text.toStdString();
                EXPECT_EQ(asked.keys[asked.escapeKey], QStringLiteral("Отказ"));
                const auto read = std::find_if(f.keys.begin(), f.keys.end(),
                                               [&](const Read& r) { return r.key == key; });
                if (read == f.keys.end()) {
                    expectUnchanged();
                    expectTold(QString());
                    continue;
                }
                expectStored(emptying, read->bank, read->branch, read->lastBank);
                expectTold(read->told);
            }
        }
    }
}

} // namespace
} // namespace tandril::transfer
