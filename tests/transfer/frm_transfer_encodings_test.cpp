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
    // "Импорт" and answers the question with `key`.
    void import(const QString& key) {
        frmTransfer screen;
        screen.setPlace(place.path());
        screen.show();
        QCheckBox* tick = screen.tick(4);
        QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(6, tick->height() / 2));
        EXPECT_TRUE(tick->isChecked());
        door.press({key});
        QTest::mouseClick(screen.cmdImport(), Qt::LeftButton);
        EXPECT_EQ(door.choices().size(), 1u);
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

// Every file holds credit-transfer orders; a table held one order, number 3, before each import.
// A file that is UTF-8 throughout and reads as text is UTF-8 whatever characters it holds (ѝ, a
// Latin letter with an accent, ß, ×, −; a Cyrillic letter, a sign from U+2000 on, a Latin one
// next to a letter decide it); a C1 control in the UTF-8 reading ("В–") is a Windows-1251 text,
// and where nothing decides (ASCII, a lone "¹" that is "В№" in the code page, a lone "½") the
// code page holds. A file marked as UTF-8 and not UTF-8 throughout is refused with the line
// where it breaks, nothing appended and nothing emptied; a byte-order mark of UTF-16 counts only
// with wide characters after it. A NUL that leads a field empties it, told when the field held
// more; a control character further in is read as a blank and told. A byte without a character
// in the code page is stored as "?" and told.
TEST_F(FrmTransferEncodings, AFileIsReadAsWhatTheWholeOfItIs) {
    PlnDocument plain =
        order(QStringLiteral("DSK"), QStringLiteral("17.12.2026"), QStringLiteral("note"));
    const QStringList ascii = exportedFields(plain); // bytes of ASCII alone
    const QStringList cyrillic = exportedFields(order(
        QStringLiteral("Фирма"), QStringLiteral("17 декември 2026 г."), QString(210, QChar(u'ж'))));
    const auto lineOf = [](QStringList fields, const QString& first, const QString& second) {
        fields[0] = first;
        fields[1] = second;
        return fields.join(QChar(u'\t')) + QStringLiteral("\r\n");
    };
    const auto utf8 = [&](const QStringList& base, const QString& first, const QString& second) {
        return lineOf(base, first, second).toUtf8();
    };
    const auto cp1251 = [&](const QStringList& base, const QString& first, const QString& second) {
        return codec::toWindows1251(lineOf(base, first, second));
    };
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
        QStringLiteral("Във файла %1 има полета със знак под интервала или друг управляващ знак "
                       "след началото им; всеки такъв знак е прочетен като интервал и полето е "
                       "записано, както сочи стрелката.")
            .arg(shown());
    const struct {
        const char* name;
        QByteArray bytes;
        QString bank;   // field 1 as stored; refused: nothing stored
        QString branch; // field 2 as stored
        QString told;   // a part of the one message; empty: nothing told
        bool refused = false;
        std::optional<storage::Currency> amount = {};
    } files[] = {
        // UTF-8
        {"UTF-8: ѝ among Cyrillic",
         utf8(cyrillic, QStringLiteral("платено ѝ от фирмата"), QStringLiteral("Видин")),
         QStringLiteral("платено ѝ от фирмата"), QStringLiteral("Видин"), QString()},
        {"UTF-8: ѝ and И (D0 98, byte 0x98 in the code page)",
         utf8(cyrillic, QStringLiteral("Иванов ѝ плаща"), QStringLiteral("Ѝ")),
         QStringLiteral("Иванов ѝ плаща"), QStringLiteral("Ѝ"), QString()},
        {"UTF-8: a lone Ѝ in a file of ASCII",
         utf8(ascii, QStringLiteral("Doc Ѝ 5"), QStringLiteral("B")), QStringLiteral("Doc Ѝ 5"),
         QStringLiteral("B"), QString()},
        {"UTF-8: Latin letters with accents beside Cyrillic",
         utf8(ascii, QStringLiteral("Société Générale Клон"), QStringLiteral("Müller GmbH Видин")),
         QStringLiteral("Société Générale Клон"), QStringLiteral("Müller GmbH Видин"), QString()},
        {"UTF-8: Latin letters with accents alone",
         utf8(ascii, QStringLiteral("Société Générale"), QStringLiteral("Müller GmbH")),
         QStringLiteral("Société Générale"), QStringLiteral("Müller GmbH"), QString()},
        {"UTF-8: accents written apart from their letters",
         utf8(ascii, QStringLiteral("Socie\u0301te\u0301"), QStringLiteral("B")),
         QStringLiteral("Socie\u0301te\u0301"), QStringLiteral("B"), QString()},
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
        {"Windows-1251 valid as UTF-8, \"Р№\" a Cyrillic letter in it: read as UTF-8",
         cp1251(ascii, QStringLiteral("Doc Р№ 12"), QStringLiteral("B")),
         QStringLiteral("Doc й 12"), QStringLiteral("B"), QString()},
        // Windows-1251
        {"Windows-1251, as the program writes it",
         cp1251(cyrillic, QStringLiteral("Банка „ДСК“ №1"), QStringLiteral("Видин")),
         QStringLiteral("Банка „ДСК“ №1"), QStringLiteral("Видин"), QString()},
        {"ASCII alone", cp1251(ascii, QStringLiteral("DSK"), QStringLiteral("Vidin")),
         QStringLiteral("DSK"), QStringLiteral("Vidin"), QString()},
        {"Windows-1251 valid as UTF-8, \"В–\" a control character in it",
         cp1251(ascii, QStringLiteral("BLOK В– 2"), QStringLiteral("OOD В–1")),
         QStringLiteral("BLOK В– 2"), QStringLiteral("OOD В–1"), QString()},
        {"Windows-1251 valid as UTF-8, \"В–\" beside Cyrillic that UTF-8 would read",
         cp1251(ascii, QStringLiteral("BLOK В– 2"), QStringLiteral("Р№")),
         QStringLiteral("BLOK В– 2"), QStringLiteral("Р№"), QString()},
        {"Windows-1251 valid as UTF-8, a lone \"В№\" (¹): nothing decides",
         cp1251(ascii, QStringLiteral("Doc В№ 12"), QStringLiteral("B")),
         QStringLiteral("Doc В№ 12"), QStringLiteral("B"), QString()},
        {"UTF-8 of a lone ½: nothing decides, read in the code page",
         utf8(ascii, QStringLiteral("Room ½ A"), QStringLiteral("B")), QStringLiteral("Room ВЅ A"),
         QStringLiteral("B"), QString()},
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
    // One import of one file; an assertion that fails ends this import only.
    const auto importAndCheck = [&](const auto& f, const QString& key) {
        const bool emptying = key == QStringLiteral("Изчиства");
        PlnDocuments().main().dropTable();
        PlnDocument held =
            order(QStringLiteral("стара"), QStringLiteral("17.12.2026"), QStringLiteral("note"));
        held.Kod = 3;
        PlnDocuments().write(held);
        ASSERT_TRUE(test::WriteBytes(path(), f.bytes));
        door.clear();

        import(key);

        const std::vector<std::int32_t> keys = test::MainKeys(PlnDocuments());
        ASSERT_FALSE(keys.empty());
        if (f.refused) {
            EXPECT_EQ(keys, std::vector<std::int32_t>{3});
            EXPECT_EQ(PlnDocuments().read(3)->DoBanka.trimmed(), QStringLiteral("стара"));
        } else {
            // Emptying numbers from 1; adding after the 3 held.
            EXPECT_EQ(keys.front(), emptying ? 1 : 3);
            const auto stored = PlnDocuments().read(emptying ? 1 : 4);
            ASSERT_TRUE(stored.has_value());
            EXPECT_EQ(stored->DoBanka.trimmed(), f.bank);
            EXPECT_EQ(stored->Clon.trimmed(), f.branch);
            if (f.amount) {
                EXPECT_EQ(stored->suma, *f.amount);
            }
        }
        if (f.told.isEmpty()) {
            EXPECT_TRUE(door.texts().isEmpty()) << door.texts().join(u'\n').toStdString();
            return;
        }
        ASSERT_EQ(door.texts().size(), 1) << door.texts().join(u'\n').toStdString();
        const QString told = door.texts().front();
        EXPECT_TRUE(told.contains(f.told)) << told.toStdString();
        if (f.refused) {
            EXPECT_TRUE(told.endsWith(
                emptying ? QStringLiteral("Нищо не е променено: документите в таблицата остават.")
                         : QStringLiteral("Нищо от него не е записано.")))
                << told.toStdString();
        }
    };
    for (const auto& f : files) {
        for (const QString& key : {QStringLiteral("Добавя"), QStringLiteral("Изчиства")}) {
            SCOPED_TRACE(std::string(f.name) + ", " + key.toStdString());
            importAndCheck(f, key);
        }
    }
}

} // namespace
} // namespace tandril::transfer
