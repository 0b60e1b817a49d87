// The thirteen transfer files, one table of kinds: each kind's table, filled with two rows
// (one with a value in every field, one never filled), is written byte for byte as the file in
// tests/fixtures/transfer/ that other installations read, and that file read back into an
// emptied table gives the same rows numbered 1 and 2. Then what only the list of kinds
// decides: the numbering when appending, emptying a table, files found whatever their letter
// case, and the rules that differ by kind.
#include "support/scripted_door.h"
#include "support/temp_folder.h"

#include "app/kinds.h"
#include "core/database.h"
#include "documents/budget_transfer4/plnb4_record.h"
#include "documents/direct_debit/sdd_record.h"
#include "documents/mass_payment/mass_record.h"
#include "platform/codec.h"
#include "platform/regional.h"
#include "reference/klient_table.h"
#include "transfer/transfer_kinds.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace tandril::transfer {
namespace {

using documents::TransferRule;
using storage::ColumnType;
using storage::ColumnValue;

const QDate kMarch15(2008, 3, 15);

// A value in every field of the first row, chosen by the field's type and rule: Cyrillic texts
// (cut to their width when stored), BICs at 11 characters, a negative whole number, an amount
// with decimals, the date of the kind's own form.
ColumnValue sampleValue(const documents::TransferField& field, ColumnType type) {
    const QString name = field.column;
    if (name.startsWith(QStringLiteral("BIC"), Qt::CaseInsensitive)) {
        return QStringLiteral("UNCRBGSFXXX");
    }
    if (name.startsWith(QStringLiteral("IBAN"), Qt::CaseInsensitive)) {
        return QStringLiteral("BG80BNBG96611020345678");
    }
    switch (type) {
    case ColumnType::Text:
        if (field.rule == TransferRule::LongDate) {
            return regional::longDate(kMarch15).trimmed();
        }
        if (name.compare(QStringLiteral("pDate"), Qt::CaseInsensitive) == 0) {
            return regional::shortDate(kMarch15);
        }
        return QStringLiteral("%1 Банка „Юг“ ООД, ул. Шипка 1, гр. София, България").arg(name);
    case ColumnType::Integer:
    case ColumnType::Long:
        return std::int64_t(-1);
    case ColumnType::Currency:
        return storage::Currency::fromUnits(1234, 5000);
    case ColumnType::Date:
        return kMarch15;
    default:
        return QString();
    }
}

QStringList columnsOf(const Fields& fields) {
    QStringList out;
    for (const auto& f : fields) {
        out << f.column;
    }
    return out;
}

std::vector<std::vector<ColumnValue>> rowsOf(storage::TableStoreBase& table,
                                             const QStringList& columns) {
    std::vector<std::vector<ColumnValue>> rows;
    table.walkValues(columns, [&](const std::vector<ColumnValue>& values) {
        rows.push_back(values);
        return true;
    });
    return rows;
}

std::vector<std::int32_t> keysOf(storage::TableStoreBase& table) {
    std::vector<std::int32_t> keys;
    for (std::int32_t k = table.greatestKey(); k > 0; --k) {
        if (table.contains(k)) {
            keys.insert(keys.begin(), k);
        }
    }
    return keys;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class TransferKindFiles : public ::testing::Test {
protected:
    void SetUp() override {
        core::CreateMainDatabase();
        RegisterKinds();
    }

    static TransferSource source(std::int16_t code) {
        const TransferKind* kind = TransferKindOf(code);
        EXPECT_NE(kind, nullptr);
        const auto found = kind ? TransferSourceOf(*kind) : std::nullopt;
        EXPECT_TRUE(found.has_value());
        return found.value_or(TransferSource{});
    }

    // Stores the first sample row under `key` and an empty row under `key` + 4.
    static void fill(std::int16_t code, std::int32_t key) {
        const TransferSource s = source(code);
        storage::TableStoreBase& table = s.table();
        const QStringList columns = columnsOf(s.fields);
        const auto types = table.columnTypes(columns);
        std::vector<ColumnValue> values;
        for (std::size_t i = 0; i < s.fields.size(); ++i) {
            values.push_back(sampleValue(s.fields[i], types[i]));
        }
        table.writeValues(key, columns, values);
        table.writeValues(key + 4, {}, {});
    }

    test::TempProgramFolder folder;
    test::ScriptedDoor door;
};

TEST_F(TransferKindFiles, EachKindWritesItsFileByteForByteAndReadsItBack) {
    const struct {
        std::int16_t code;
        const char* file;
        int fields;
    } kinds[] = {
        {1, "PLNB.TXT", 30},     {2, "PlnB4.TXT", 59},   {3, "BPLN.TXT", 23}, {4, "Pln.TXT", 27},
        {5, "ISK.TXT", 27},      {6, "SDD.TXT", 11},     {7, "Mass.TXT", 16}, {8, "RAZ.TXT", 13},
        {9, "VNOS.TXT", 12},     {10, "KLIENT.TXT", 12}, {11, "PKO.TXT", 7},  {12, "RKO.TXT", 12},
        {13, "PARAGRAF.TXT", 2},
    };
    ASSERT_EQ(std::size(kinds), TransferKinds().size());
    const QDir golden(QStringLiteral(TANDRIL_FIXTURES "/transfer"));
    // TANDRIL_WRITE_GOLDEN=1 writes the files anew, for a reader to check against the layout.
    const bool writeGolden = qEnvironmentVariableIntValue("TANDRIL_WRITE_GOLDEN") == 1;
    for (const auto& k : kinds) {
        const QString file = QString::fromLatin1(k.file);
        SCOPED_TRACE(k.file);
        const TransferSource s = source(k.code);
        EXPECT_EQ(s.file, file);
        EXPECT_EQ(int(s.fields.size()), k.fields);
        fill(k.code, 3);
        const QStringList columns = columnsOf(s.fields);
        const auto before = rowsOf(s.table(), columns);

        std::vector<std::int32_t> counts;
        ASSERT_TRUE(ExportKind(*TransferKindOf(k.code), folder.path(),
                               [&](std::int32_t n) { counts.push_back(n); }));
        EXPECT_EQ(counts, (std::vector<std::int32_t>{1, 2}));
        const QByteArray bytes = readAll(folder.file(file));
        EXPECT_EQ(bytes.count('\t'), 2 * (k.fields - 1));
        EXPECT_EQ(bytes.count("\r\n"), 2);
        if (writeGolden) {
            QDir().mkpath(golden.path());
            QFile out(golden.filePath(file));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
        EXPECT_EQ(bytes, readAll(golden.filePath(file)));

        // Read back from the golden file into an emptied table.
        QFile::remove(folder.file(file));
        ASSERT_TRUE(QFile::copy(golden.filePath(file), folder.file(file)));
        std::vector<std::int32_t> numbers;
        ASSERT_TRUE(ImportKind(*TransferKindOf(k.code), folder.path(), ImportMode::FromOne,
                               [&](std::int32_t n) { numbers.push_back(n); })
                        .changed);
        EXPECT_EQ(numbers, (std::vector<std::int32_t>{1, 2}));
        EXPECT_EQ(keysOf(s.table()), (std::vector<std::int32_t>{1, 2}));
        EXPECT_TRUE(rowsOf(s.table(), columns) == before);
    }
    EXPECT_TRUE(door.messages().empty()) << door.texts().join(QChar(u'\n')).toStdString();
}

// What travels comes back as it went: every kind's file, read back into its emptied table and
// written again, is the same to the byte. The rows are the sample row and a row never filled,
// whose texts the table holds as no text at all (as a screen stores a field it has no box
// for, the counterparties' BAE).
TEST_F(TransferKindFiles, AnExportReadBackAndExportedAgainGivesTheSameBytes) {
    for (const TransferKind& kind : TransferKinds()) {
        const TransferSource s = source(kind.code);
        SCOPED_TRACE(s.file.toStdString());
        fill(kind.code, 3);
        ASSERT_TRUE(ExportKind(kind, folder.path()));
        const QByteArray first = readAll(folder.file(s.file));
        ASSERT_TRUE(ImportKind(kind, folder.path(), ImportMode::FromOne).changed);
        ASSERT_TRUE(ExportKind(kind, folder.path()));
        EXPECT_EQ(readAll(folder.file(s.file)), first);
        EXPECT_EQ(first.count("\r\n"), 2);
    }
    EXPECT_TRUE(door.messages().empty()) << door.texts().join(QChar(u'\n')).toStdString();
}

TEST_F(TransferKindFiles, AppendingNumbersAfterTheGreatestNumberAndEmptyingStartsFromOne) {
    const TransferKind& pko = *TransferKindOf(11);
    const TransferSource s = source(11);
    fill(11, 3); // numbers 3 and 7
    ASSERT_TRUE(ExportKind(pko, folder.path()));
    ASSERT_TRUE(ImportKind(pko, folder.path(), ImportMode::Append).changed);
    EXPECT_EQ(keysOf(s.table()), (std::vector<std::int32_t>{3, 7, 8, 9}));
    ASSERT_TRUE(ImportKind(pko, folder.path(), ImportMode::FromOne).changed);
    EXPECT_EQ(keysOf(s.table()), (std::vector<std::int32_t>{1, 2}));
    // Into a table that is not there: it is made, and the documents numbered from 1.
    s.table().dropTable();
    ASSERT_TRUE(ImportKind(pko, folder.path(), ImportMode::Append).changed);
    EXPECT_EQ(keysOf(s.table()), (std::vector<std::int32_t>{1, 2}));
}

// The import's messages name a field by the caption of its box: every field of every kind has
// one, and a text field the width its record cuts a text to. That the caption is the one its box
// has on the kind's screen is checked on the screens (TransferCaptions).
TEST_F(TransferKindFiles, EveryFieldIsNamedByItsCaptionAndKnowsItsWidth) {
    for (const TransferKind& kind : TransferKinds()) {
        const TransferSource s = source(kind.code);
        for (const auto& field : s.fields) {
            SCOPED_TRACE((s.file + QStringLiteral(" ") + field.column).toStdString());
            EXPECT_FALSE(field.caption.isEmpty());
            const bool text =
                s.table().columnTypes({field.column}).front() == storage::ColumnType::Text;
            EXPECT_EQ(field.width > 0, text);
        }
    }
    // The mass payment's carrier entries are cut to the record's 20 characters, not to their
    // 85-character columns.
    for (const auto& field : source(7).fields) {
        if (field.column == QStringLiteral("paper")) {
            EXPECT_EQ(field.width, 20);
        }
    }
}

TEST_F(TransferKindFiles, AFileIsFoundWhateverTheCaseOfItsName) {
    const TransferKind& pln = *TransferKindOf(4);
    QFile f(folder.file(QStringLiteral("PLN.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(TransferFileIn(pln, folder.path()), folder.file(QStringLiteral("PLN.txt")));
    EXPECT_EQ(TransferFileIn(*TransferKindOf(5), folder.path()), QString());
    // A missing file is told, naming it, and leaves the table as it was.
    fill(5, 1);
    EXPECT_FALSE(ImportKind(*TransferKindOf(5), folder.path(), ImportMode::FromOne).changed);
    ASSERT_EQ(door.texts().size(), 1);
    EXPECT_TRUE(door.texts().front().contains(QStringLiteral("ISK.TXT")));
    EXPECT_EQ(source(5).table().count(), 2);
}

TEST_F(TransferKindFiles, DatesAndTaxCodesComeBackByTheRulesOfTheirKinds) {
    struct Case {
        std::int16_t code;
        const char* line; // the fields before the one tested are blanks
        int field;        // 1-based place of the tested field
        const char* token;
    };
    const auto lineOf = [](int fields, int at, const QString& token) {
        QStringList parts;
        for (int i = 1; i <= fields; ++i) {
            parts << (i == at ? token : QStringLiteral(" "));
        }
        return parts.join(QChar(u'\t')) + QStringLiteral("\r\n");
    };
    const auto importLine = [&](std::int16_t code, int at, const QString& token) {
        const TransferSource s = source(code);
        QFile f(QDir(folder.path()).filePath(s.file));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(codec::toWindows1251(lineOf(int(s.fields.size()), at, token)));
        f.close();
        EXPECT_TRUE(ImportKind(*TransferKindOf(code), folder.path(), ImportMode::FromOne).changed);
    };
    const QString longMarch15 = regional::longDate(kMarch15).trimmed();

    // The consent's date comes back as the long date of its day; a blank one stays blank.
    importLine(6, 5, QStringLiteral("15.03.2008"));
    EXPECT_EQ(documents::SDDDocuments().read(1)->pDate.trimmed(), longMarch15);
    importLine(6, 5, QStringLiteral("   "));
    EXPECT_EQ(documents::SDDDocuments().read(1)->pDate.trimmed(), QString());
    // The mass payment's short date comes back as it went.
    importLine(7, 5, QStringLiteral("15.03.2008"));
    EXPECT_EQ(documents::MassDocuments().read(1)->pDate.trimmed(), QStringLiteral("15.03.2008"));
    // A date token with a blank before it is read whole, on every kind.
    for (std::int16_t code : {8, 9, 11, 12}) {
        const int at = code >= 11 ? 4 : 5;
        importLine(code, at, QStringLiteral(" 15.03.2008"));
        const auto rows = rowsOf(source(code).table(), {QStringLiteral("pDate")});
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_TRUE(rows[0][0] == ColumnValue(kMarch15)) << code;
    }
    EXPECT_TRUE(door.messages().empty());

    // The four-payment order's tax code is read only as a whole number; otherwise the box
    // says so and the order is stored with 0.
    const struct {
        const char* token;
        std::int16_t tax;
        int error; // 0: no box
    } taxes[] = {{" 1", 1, 0}, {"2 ", 2, 0},    {" 2a", 0, 13},
                 {"", 0, 13},  {"40000", 0, 6}, {"-3", -3, 0}};
    for (const auto& t : taxes) {
        SCOPED_TRACE(t.token);
        door.clear();
        importLine(2, 57, QString::fromLatin1(t.token));
        const auto order = documents::PlnB4Documents().read(1);
        ASSERT_TRUE(order.has_value());
        EXPECT_EQ(order->tax, t.tax);
        if (t.error == 0) {
            EXPECT_TRUE(door.messages().empty());
        } else {
            ASSERT_EQ(door.texts().size(), 1);
            EXPECT_TRUE(door.texts().front().startsWith(QStringLiteral("%1: ").arg(t.error)));
            EXPECT_TRUE(door.texts().front().contains(QStringLiteral("PlnB4.TXT")));
        }
    }
    // The budget transfer order reads the same text by the number rule: 2, and the letter
    // left unread is told after the file.
    door.clear();
    importLine(1, 28, QStringLiteral(" 2a"));
    const auto rows = rowsOf(source(1).table(), {QStringLiteral("tax")});
    EXPECT_TRUE(rows.at(0).at(0) == ColumnValue(std::int64_t(2)));
    ASSERT_EQ(door.texts().size(), 1);
    EXPECT_TRUE(door.texts().front().contains(QStringLiteral("ред 1, поле 28 „Такси“ („2a“ → 2)")))
        << door.texts().front().toStdString();
}

TEST_F(TransferKindFiles, CounterpartiesGoOutAsTheTableHoldsThem) {
    const TransferKind& klient = *TransferKindOf(10);
    storage::TableStoreBase& table = reference::KlientTable();
    table.open();
    // A row another tool wrote: a short name, a Null phone, a BIC longer than its column, and
    // fields with no text, as this program keeps a field it never filled: those go out as
    // their width of blanks, every other value as the table holds it.
    storage::Statement st = table.connection().prepare(
        QStringLiteral("INSERT INTO KlientTable (kod, KlIme, Grad, street, Bulstat, MOL, phone, "
                       "BankIme, IBAN, BIC, BAE, bgrad, bstreet) VALUES (4, 'Иван', 'В', '', "
                       "'1', 'M', NULL, 'Б', 'BG', 'UNCRBGSFXXX-EXTRA', '', '', 'ул')"));
    st.run();
    ASSERT_TRUE(ExportKind(klient, folder.path()));
    const auto blanks = [](int n) { return QString(n, QChar(u' ')); };
    const QStringList fields{QStringLiteral("Иван"),
                             QStringLiteral("В"),
                             blanks(35),
                             QStringLiteral("1"),
                             QStringLiteral("M"),
                             blanks(85),
                             QStringLiteral("Б"),
                             QStringLiteral("BG"),
                             QStringLiteral("UNCRBGSFXXX-EXTRA"),
                             blanks(15),
                             blanks(85),
                             QStringLiteral("ул")};
    EXPECT_EQ(readAll(folder.file(QStringLiteral("KLIENT.TXT"))),
              codec::toWindows1251(fields.join(QChar(u'\t')) + QStringLiteral("\r\n")));
    ASSERT_TRUE(ImportKind(klient, folder.path(), ImportMode::FromOne).changed);
    const auto row = reference::KlientTable().read(1);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->KlIme.full(), QStringLiteral("Иван").leftJustified(85));
    EXPECT_EQ(row->BIC.full(), QStringLiteral("UNCRBGSFXXX-EXT"));
    EXPECT_EQ(row->Phone.full(), QString(85, QChar(u' ')));
}

// A counterparties' file another program wrote in UTF-8, counting bytes: a name whose only
// character past ASCII stands alone, then a name cut inside its last letter. The cut name shows
// it is UTF-8 up to the cut, so the user is asked, and „UTF-8“ stores both names as written,
// the cut letter as "?", told by its line and field.
TEST_F(TransferKindFiles, ACounterpartyNameCutInsideALetterIsAskedAboutAndReadAsUtf8) {
    const TransferKind& klient = *TransferKindOf(10);
    const auto line = [](const QString& name) {
        QStringList fields(12, QStringLiteral("A"));
        fields[0] = name;
        return (fields.join(QChar(u'\t')) + QStringLiteral("\r\n")).toUtf8();
    };
    // "Йордан Христов" with the first byte of its "в" alone: U+E000 stands for it.
    const QByteArray cut = line(QStringLiteral("Йордан Христо") + QChar(0xE000))
                               .replace(QString(QChar(0xE000)).toUtf8(), "\xD0");
    ASSERT_TRUE(test::WriteBytes(folder.file(QStringLiteral("KLIENT.TXT")),
                                 line(QStringLiteral("Ştefan Ionescu SRL")) + cut));
    door.press({QStringLiteral("UTF-8")});
    ASSERT_TRUE(ImportKind(klient, folder.path(), ImportMode::FromOne).changed);
    ASSERT_EQ(door.choices().size(), 1u);
    EXPECT_EQ(door.choices().front().keys,
              (QStringList{QStringLiteral("UTF-8"), QStringLiteral("Windows-1251"),
                           QStringLiteral("Отказ")}));
    EXPECT_TRUE(door.choices().front().text.contains(QStringLiteral("в UTF-8: „Йордан Христо?“")))
        << door.choices().front().text.toStdString();
    EXPECT_EQ(reference::KlientTable().read(1)->KlIme.trimmed(),
              QStringLiteral("Ştefan Ionescu SRL"));
    EXPECT_EQ(reference::KlientTable().read(2)->KlIme.trimmed(), QStringLiteral("Йордан Христо?"));
    ASSERT_EQ(door.texts().size(), 1);
    EXPECT_TRUE(door.texts().front().contains(QStringLiteral("ред 2, поле 1 ")) &&
                door.texts().front().contains(QStringLiteral("(„Йордан Христо?“)")))
        << door.texts().front().toStdString();
}

// What an import stores, to the byte, and what it tells: for each kind its file from
// tests/fixtures/transfer/ followed by lines whose fields run through a table of awkward
// tokens (each token in every field), the last line short. The rows as the table holds them
// (each column's storage class and text) are summed up in one hash per kind, taken before the
// import told cut texts and control characters (which changed no stored value): any change of
// a stored value shows here. The messages are checked by what they say.
TEST_F(TransferKindFiles, EachKindStoresItsLinesToTheByteAsBefore) {
    const QString tokens[] = {
        QString(),
        QStringLiteral("\"\""),
        QStringLiteral(" 13.5"),
        QStringLiteral("12.5"),
        QStringLiteral("-12.75"),
        QStringLiteral(" 1234.5678"),
        QStringLiteral("99999999999999999"),
        QStringLiteral("abc"),
        QStringLiteral(" 2a"),
        QStringLiteral("1e3"),
        QStringLiteral("-0.00005"),
        QStringLiteral(" 25.12.2008"),
        QStringLiteral("1.2.2008"),
        QStringLiteral("2008-03-15"),
        QStringLiteral("31.02.2008"),
        QStringLiteral("15 март 2008 г."),
        QStringLiteral("  15.03.2008  "),
        QStringLiteral("Банка „Юг“ ООД"),
        QString(300, QChar(u'ж')),
        QStringLiteral("\x01под бланк"),
        QStringLiteral("   "),
        QStringLiteral("40000"),
    };
    const qsizetype n = qsizetype(std::size(tokens));
    const struct {
        std::int16_t code;
        const char* hash;
    } kinds[] = {
        {1, "0cac76954418c8e0fd3dc512a7894fa8cfe7ecef"},
        {2, "d17a34070e4be38574a6cff3fc1f56e14efb1c93"},
        {3, "105babb7668b72d89183cd2fa19bf35620d9ccde"},
        {4, "031b0b84959c45883247c5a9117b15c6a6b83633"},
        {5, "a99f2a6f9b93d2567453d30308369249832aa73b"},
        {6, "de4e53887be232de550b62f8f205f1d5af6cb020"},
        {7, "453d6a7e976d3c165282c25e2b3cc5994a96eefe"},
        {8, "b0b4335a5ec3a5e4b678d309774d4fa542e9a9b5"},
        {9, "5f6e3b64657a3fabed7456aa85771638f85f6820"},
        {10, "ed948a1fc467d313aecc6ee77798245ea04f4175"},
        {11, "e496d0bd0a132ee7d51ff10e5e825b67bca03a1c"},
        {12, "0c66daa6c5e1e793d1a8eb077e507d966f60acb4"},
        {13, "2efe7e0edb4e73840398ccd5d8e57d30c1b60248"},
    };
    const QDir golden(QStringLiteral(TANDRIL_FIXTURES "/transfer"));
    for (const auto& k : kinds) {
        const TransferSource s = source(k.code);
        SCOPED_TRACE(s.file.toStdString());
        const int fields = int(s.fields.size());
        QByteArray bytes = readAll(golden.filePath(s.file));
        QString shortLine;
        for (qsizetype line = 0; line <= n; ++line) {
            QStringList parts;
            // The last line lacks its last field.
            const int count = line == n ? fields - 1 : fields;
            for (int i = 0; i < count; ++i) {
                parts << tokens[(line + i) % n];
            }
            bytes += codec::toWindows1251(parts.join(QChar(u'\t')) + QStringLiteral("\r\n"));
            shortLine = parts.join(QChar(u'\t'));
        }
        QFile f(folder.file(s.file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        door.clear();
        // Added to an emptied table: the lines before the short one stay.
        s.table().dropTable();
        ImportKind(*TransferKindOf(k.code), folder.path(), ImportMode::Append);

        QCryptographicHash hash(QCryptographicHash::Sha1);
        storage::TableStoreBase& table = s.table();
        storage::Statement st = table.connection().prepare(
            QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table.table()));
        int rows = 0;
        while (st.step()) {
            ++rows;
            for (int c = 0; c < st.columnCount(); ++c) {
                const QString kind = st.isNull(c)      ? QStringLiteral("N")
                                     : st.isInteger(c) ? QStringLiteral("I")
                                                       : QStringLiteral("T");
                hash.addData((st.columnName(c) + kind + st.text(c) + QChar(u'\n')).toUtf8());
            }
        }
        EXPECT_EQ(rows, 2 + n);
        EXPECT_EQ(hash.result().toHex().toStdString(), k.hash) << k.code;
        // The short line stops the reading; after it, one message tells what was stored
        // otherwise than written: the 300 letters cut, the field led by a control character
        // emptied, and, where the kind has numbers or dates, the values not read whole. The
        // paragraphs' short line is one empty field: an empty last line, the end of the file.
        QStringList texts = door.texts();
        if (!shortLine.isEmpty()) {
            ASSERT_FALSE(texts.isEmpty());
            EXPECT_TRUE(texts.takeFirst().contains(
                QStringLiteral("ред %1 няма всички полета: четенето спира на него. Добавени са "
                               "%2 документа.")
                    .arg(n + 3)
                    .arg(n + 2)));
        }
        ASSERT_EQ(texts.size(), 1);
        const QString told = texts.front();
        const bool numbers = std::any_of(s.fields.begin(), s.fields.end(), [&](const auto& f) {
            return table.columnTypes({f.column}).front() != storage::ColumnType::Text ||
                   f.rule == documents::TransferRule::LongDate;
        });
        EXPECT_TRUE(told.contains(QStringLiteral("по-дълги от полето си")));
        EXPECT_TRUE(told.contains(QStringLiteral("(„·под бланк“ → празно)")));
        EXPECT_EQ(told.contains(QStringLiteral("не се четат цели")), numbers) << told.toStdString();
    }
}

} // namespace
} // namespace tandril::transfer
