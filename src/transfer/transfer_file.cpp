#include "transfer/transfer_file.h"

#include "platform/codec.h"
#include "platform/files.h"
#include "platform/storage/dates.h"
#include "platform/storage/sqlite.h"
#include "platform/ui/message_door.h"
#include "transfer/transfer_rules.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <variant>

namespace tandril::transfer {

namespace {

using documents::TransferRule;
using storage::ColumnType;
using storage::ColumnValue;

QStringList columnsOf(const Fields& fields) {
    QStringList out;
    for (const auto& f : fields) {
        out << f.column;
    }
    return out;
}

QString fieldText(const ColumnValue& value) {
    if (const auto* text = std::get_if<QString>(&value)) {
        return TextField(*text);
    }
    if (const auto* n = std::get_if<std::int64_t>(&value)) {
        return NumberField(*n);
    }
    if (const auto* amount = std::get_if<storage::Currency>(&value)) {
        return NumberField(*amount);
    }
    if (const auto* date = std::get_if<QDate>(&value)) {
        return DateField(*date);
    }
    if (const auto* when = std::get_if<QDateTime>(&value)) {
        return DateField(when->date());
    }
    if (const auto* x = std::get_if<double>(&value)) {
        return NumberField(
            storage::Currency::fromRaw(std::llround(*x * double(storage::Currency::scale))));
    }
    return QStringLiteral(" ");
}

// What the lines stored did not give whole, told once after the file: values that are no number
// of their column's range (stored as 0; the box carries the error number of the first), texts
// not wholly a number or a date (stored as the rules read them), and lines with more fields
// than the kind's list (stored from the listed ones).
class UnreadValues {
public:
    void add(int lineNumber, std::size_t field, const QString& text, const QString& stored,
             int error) {
        if (m_first.size() < kShown) {
            m_first << QStringLiteral("ред %1, поле %2 (\"%3\" → %4)")
                           .arg(QString::number(lineNumber), QString::number(field + 1),
                                text.trimmed().left(kTextShown), stored);
        }
        if (m_error == 0) {
            m_error = error;
        }
        ++m_count;
    }

    void moreFields(int lineNumber) {
        if (m_longerLines == 0) {
            m_firstLonger = lineNumber;
        }
        ++m_longerLines;
    }

    void tell(const QString& shown, std::size_t fields) const {
        QStringList parts;
        if (m_count > 0) {
            QString first = m_first.join(QStringLiteral("; "));
            if (m_count > m_first.size()) {
                first += QStringLiteral("; ...");
            }
            parts << QStringLiteral("Във файла %1 има стойности, които не се четат цели като "
                                    "число или дата в границите на полето си; записани са както "
                                    "сочи стрелката. Брой: %2. Първите: %3.")
                         .arg(shown, QString::number(m_count), first);
        }
        if (m_longerLines > 0) {
            parts << QStringLiteral("Във файла %1 има редове с повече от %2 полета: %3, първият "
                                    "е ред %4. Записани са първите %2 полета; останалите не са "
                                    "прочетени.")
                         .arg(shown, QString::number(fields), QString::number(m_longerLines),
                              QString::number(m_firstLonger));
        }
        if (parts.isEmpty()) {
            return;
        }
        const QString text = parts.join(QStringLiteral("\r\n"));
        if (m_error != 0) {
            ui::showError(m_error, text);
        } else {
            ui::message(text);
        }
    }

private:
    static constexpr qsizetype kShown = 5;
    static constexpr qsizetype kTextShown = 30;
    QStringList m_first;
    qsizetype m_count = 0;
    int m_error = 0;
    int m_longerLines = 0;
    int m_firstLonger = 0;
};

// A stored value as the message after the file shows it: amounts with the decimal comma.
QString storedText(const ColumnValue& value) {
    if (const auto* date = std::get_if<QDate>(&value)) {
        return storage::isZeroDate(*date) ? QStringLiteral("без дата") : DateField(*date);
    }
    if (const auto* when = std::get_if<QDateTime>(&value)) {
        return storage::isZeroDate(when->date()) ? QStringLiteral("без дата")
                                                 : DateField(when->date());
    }
    if (const auto* text = std::get_if<QString>(&value)) {
        return text->trimmed().isEmpty() ? QStringLiteral("празно") : text->trimmed();
    }
    return fieldText(value).trimmed().replace(QChar(u'.'), QChar(u','));
}

// A field as read from its text by its rule, for a column of this type.
struct FieldRead {
    ColumnValue value;
    int error = 0;     // no number of the column's range (6 overflow, 13 no number): 0 stored
    bool whole = true; // the whole text was read (no letters after a number, no date lost)
};

FieldRead fieldValue(QStringView text, TransferRule rule, ColumnType type) {
    const auto outOfRange = [] { return FieldRead{{}, storage::kOverflow, false}; };
    // The number rule reads what a text begins with; the rest of a text is told.
    const auto number = [&](ColumnValue value) {
        return FieldRead{std::move(value), 0, NumberFieldReadsWhole(text)};
    };
    if (rule == TransferRule::WholeNumber &&
        (type == ColumnType::Integer || type == ColumnType::Long)) {
        const WholeNumberRead read = ReadWholeNumberField(text.toString());
        if (read.error != 0) {
            return FieldRead{{}, read.error, false};
        }
        return FieldRead{ColumnValue(std::int64_t(read.value))};
    }
    switch (type) {
    case ColumnType::Text:
        if (rule == TransferRule::LongDate) {
            QString field = ReadLongDateField(text);
            const bool whole = !field.isEmpty() || LongDateFieldReadsWhole(text);
            return FieldRead{ColumnValue(std::move(field)), 0, whole};
        }
        return FieldRead{ColumnValue(text.toString())};
    case ColumnType::Integer: {
        const auto n = ReadIntegerField(text);
        if (!n) {
            return outOfRange();
        }
        return number(std::int64_t(*n));
    }
    case ColumnType::Long: {
        const auto amount = ReadCurrencyField(text);
        if (!amount) {
            return outOfRange();
        }
        const std::int64_t n = amount->raw() / storage::Currency::scale;
        if (n < std::numeric_limits<std::int32_t>::min() ||
            n > std::numeric_limits<std::int32_t>::max()) {
            return outOfRange();
        }
        return number(n);
    }
    case ColumnType::Currency: {
        const auto amount = ReadCurrencyField(text);
        if (!amount) {
            return outOfRange();
        }
        return number(*amount);
    }
    case ColumnType::Date: {
        const auto date = ReadDateFieldStrict(text);
        return FieldRead{ColumnValue(date.value_or(storage::zeroDate())), 0, date.has_value()};
    }
    case ColumnType::Double: {
        const auto amount = ReadCurrencyField(text);
        if (!amount) {
            return outOfRange();
        }
        return number(amount->raw() / double(storage::Currency::scale));
    }
    case ColumnType::DateTime: {
        const auto date = ReadDateFieldStrict(text);
        return FieldRead{ColumnValue(QDateTime(date.value_or(storage::zeroDate()), QTime(0, 0))), 0,
                         date.has_value()};
    }
    }
    return FieldRead{ColumnValue(text.toString())};
}

// The 0 a column of this type stores for a value that could not be read.
ColumnValue zeroOf(ColumnType type) {
    switch (type) {
    case ColumnType::Currency:
        return storage::Currency();
    case ColumnType::Double:
        return 0.0;
    default:
        return std::int64_t(0);
    }
}

// A line must stay below this many characters (one byte each in Windows-1251).
constexpr qsizetype kLineLimit = 32767;

enum class LineRead {
    Line,    // a line, without its end
    End,     // the end of the file
    Failed,  // the file could not be read
    TooLong, // the line reached kLineLimit characters: reading stops there
};

// Lines of a file read a block at a time; a line ends at CR, at CR LF or at LF, and a last line
// without its end is a line all the same. A line is never held longer than the limit, so the
// memory stays the same whatever the file holds.
class LineReader {
public:
    // `byteLimit`: a line of this many bytes or more is too long (a character of a UTF-8 file
    // may take several).
    LineReader(QFile& file, qsizetype byteLimit) : m_file(file), m_byteLimit(byteLimit) {}

    LineRead next(QByteArray& line) {
        line.clear();
        for (;;) {
            if (m_at == m_buffer.size()) {
                // Each block read is a step a test can make fail as a failing disk would.
                if (!files::step(QStringLiteral("read ") + m_file.fileName())) {
                    return LineRead::Failed;
                }
                m_buffer = m_file.read(1 << 16);
                m_at = 0;
                if (m_buffer.isEmpty()) {
                    if (m_file.error() != QFileDevice::NoError) {
                        return LineRead::Failed;
                    }
                    return line.isEmpty() ? LineRead::End : LineRead::Line;
                }
            }
            if (m_skipLf) {
                m_skipLf = false;
                if (m_buffer.at(m_at) == '\n') {
                    ++m_at;
                    continue;
                }
            }
            const char* data = m_buffer.constData();
            const char* end = std::find_if(data + m_at, data + m_buffer.size(),
                                           [](char c) { return c == '\r' || c == '\n'; });
            const qsizetype length = (end - data) - m_at;
            if (line.size() + length >= m_byteLimit) {
                return LineRead::TooLong;
            }
            line.append(data + m_at, length);
            m_at += length;
            if (m_at == m_buffer.size()) {
                continue;
            }
            m_skipLf = *end == '\r';
            ++m_at;
            return LineRead::Line;
        }
    }

private:
    QFile& m_file;
    qsizetype m_byteLimit;
    QByteArray m_buffer;
    qsizetype m_at = 0;
    bool m_skipLf = false;
};

// How a file's bytes become text: UTF-8 when the whole file is UTF-8 and holds more than ASCII
// (an editor's file today), Windows-1251 otherwise (the program's own files, and every file
// of ASCII alone, which reads the same either way). A Windows-1251 text with Cyrillic letters
// is never UTF-8 as a whole, so no file of this program is taken for one. Reading stops at
// the first byte that is no UTF-8; nothing is held but one block.
enum class Encoding { Windows1251, Utf8 };

std::optional<Encoding> encodingOf(QFile& file) {
    codec::Utf8Check check;
    for (;;) {
        const QByteArray block = file.read(1 << 16);
        if (block.isEmpty()) {
            if (file.error() != QFileDevice::NoError) {
                return std::nullopt;
            }
            break;
        }
        if (!check.feed(block.constData(), block.size())) {
            break;
        }
    }
    if (!file.seek(0)) {
        return std::nullopt;
    }
    return check.whole() && check.beyondAscii() ? Encoding::Utf8 : Encoding::Windows1251;
}

// "Добавени са 3 документа."
QString addedText(std::int32_t added) {
    if (added == 0) {
        return QStringLiteral("Не е добавен нито един документ.");
    }
    if (added == 1) {
        return QStringLiteral("Добавен е 1 документ.");
    }
    return QStringLiteral("Добавени са %1 документа.").arg(added);
}

} // namespace

bool ExportTransferFile(storage::TableStoreBase& table, const Fields& fields, const QString& path,
                        const Progress& progress) {
    const QString shown = QDir::toNativeSeparators(path);
    // One message for every way the file fails to be written; the old file stays.
    const auto notWritten = [&](const QString& why) {
        ui::message(QStringLiteral("Файлът %1 не може да бъде записан: %2. Файлът на диска "
                                   "остава какъвто беше преди експорта.")
                        .arg(shown, why));
        return false;
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return notWritten(file.errorString());
    }
    const QStringList columns = columnsOf(fields);
    const bool stored = !fields.empty() &&
                        std::all_of(fields.begin(), fields.end(),
                                    [](const auto& f) { return f.rule == TransferRule::Stored; });
    std::int32_t count = 0;
    int unmapped = 0;
    bool written = true;
    QString failure; // why a write failed
    QString line;
    // One line: its fields joined by TABs, CR LF, in Windows-1251.
    const auto put = [&](int n, const auto& fieldAt) {
        line.resize(0); // keeps its room for the next line
        for (int i = 0; i < n; ++i) {
            if (i > 0) {
                line += QChar(u'\t');
            }
            line += fieldAt(i);
        }
        line += QStringLiteral("\r\n");
        int lost = 0;
        if (!files::writeWhole(file, codec::toWindows1251(line, &lost))) {
            written = false;
            failure = file.errorString();
            return false;
        }
        unmapped += lost;
        ++count;
        if (progress) {
            progress(count);
        }
        return true;
    };
    try {
        if (stored) {
            table.walkStoredTexts(columns, [&](const QStringList& texts) {
                return put(int(texts.size()), [&](int i) { return TextField(texts[i]); });
            });
        } else {
            table.walkValues(columns, [&](const std::vector<ColumnValue>& values) {
                return put(int(values.size()), [&](int i) { return fieldText(values[i]); });
            });
        }
    } catch (const storage::StorageError& e) {
        file.cancelWriting();
        ui::showError(e, QStringLiteral("Файлът %1 не е записан; нищо не е променено.").arg(shown));
        return false;
    }
    // The new file takes the old one's name only once it is whole.
    if (!written) {
        file.cancelWriting();
        files::commitWhole(file); // removes the new file
        return notWritten(failure);
    }
    if (!files::commitWhole(file, &failure)) {
        return notWritten(failure);
    }
    if (unmapped > 0) {
        ui::message(QStringLiteral("Във файла %1 %2 знака нямат място в кодовата таблица "
                                   "Windows-1251 и са записани като \"?\".")
                        .arg(shown)
                        .arg(unmapped));
    }
    return true;
}

ImportResult ImportTransferFile(storage::TableStoreBase& table, const Fields& fields,
                                const QString& path, ImportMode mode, const Progress& progress) {
    const QString shown = QDir::toNativeSeparators(path);
    const bool emptying = mode == ImportMode::FromOne;
    // What stands after a failure, said the same way whichever step failed.
    const QString kept = emptying ? QStringLiteral("Нищо не е променено: документите в "
                                                   "таблицата остават.")
                                  : QStringLiteral("Нищо от него не е записано.");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ui::showError(
            53, QStringLiteral("Файлът %1 не е намерен или не може да бъде отворен.").arg(shown));
        return {};
    }
    const auto readFailed = [&] {
        const QString reason = file.error() != QFileDevice::NoError
                                   ? file.errorString()
                                   : QStringLiteral("грешка при четене");
        ui::showError(62, QStringLiteral("Файлът %1 не може да бъде прочетен докрай: %2. %3")
                              .arg(shown, reason, kept));
        return ImportResult{};
    };
    const std::optional<Encoding> encoding = encodingOf(file);
    if (!encoding) {
        return readFailed();
    }
    const QStringList columns = columnsOf(fields);
    // After a rollback the table is what it was: the store reads its columns afresh.
    struct Forget {
        storage::TableStoreBase& table;
        bool committed = false;
        ~Forget() {
            if (!committed) {
                table.file().forget(table.table());
            }
        }
    } forget{table};
    try {
        const std::vector<ColumnType> types = table.columnTypes(columns);
        if (mode == ImportMode::Append) {
            // A repair of repeated numbers is a change of its own, final before the file is
            // read: the screen that follows its document, and the user told of it, never see
            // it undone by a file that fails.
            table.open();
        }
        storage::Connection& c = table.connection();
        // Emptying the table and reading the file are one change: it stands only once the
        // whole file has been read, and otherwise is undone with everything in it.
        storage::Transaction t(c);
        // A whole file is one transaction: a page cache of a fixed size large enough that the
        // rows rarely spill to disk before the commit; the memory does not grow with the file.
        // The connection keeps that size afterwards: its 16 000 pages, given back at once,
        // left the heap in pieces that doubled the processor time of the next import (the next
        // kind of a transfer run).
        c.exec(QStringLiteral("PRAGMA cache_size = -65536"));
        std::int32_t number = 0;
        std::int64_t held = 0; // the documents an emptying import takes away
        if (emptying) {
            held = table.count();
            table.dropTable();
            table.open();
        } else {
            number = table.greatestKey();
        }
        const std::int32_t start = number;
        const storage::TableStoreBase::ValueWriter write = table.valueWriter(columns);
        const bool utf8 = *encoding == Encoding::Utf8;
        LineReader reader(file, utf8 ? 4 * kLineLimit : kLineLimit);
        QByteArray bytes;
        LineRead read = LineRead::End;
        int lineNumber = 0;
        std::vector<ColumnValue> values(fields.size());
        UnreadValues unread;
        struct UnreadHere {
            std::size_t field;
            QString text;
            QString stored;
            int error;
        };
        std::vector<UnreadHere> unreadHere; // of the line being read
        const auto commit = [&] {
            t.commit();
            forget.committed = true;
        };
        // A line the file cannot go on past: an append keeps the lines before it, an emptying
        // import changes nothing.
        const auto stopAt = [&](const QString& why) {
            const QString where = QStringLiteral("Във файла %1 ред %2 %3")
                                      .arg(shown, QString::number(lineNumber), why);
            if (emptying) {
                ui::message(where + QStringLiteral(". Файлът не е внесен. ") + kept);
                return ImportResult{ImportEnd::Stopped, false, 0};
            }
            commit();
            ui::message(
                where + QStringLiteral(": четенето спира на него. ") + addedText(number - start) +
                (number > start ? QStringLiteral(" Записаните преди него остават.") : QString()));
            unread.tell(shown, fields.size());
            return ImportResult{ImportEnd::Stopped, number > start, number > start ? number : 0};
        };
        QString line; // one buffer for every line
        while ((read = reader.next(bytes)) == LineRead::Line) {
            ++lineNumber;
            if (utf8) {
                // The mark some editors put first is no part of the first field.
                const bool marked = lineNumber == 1 && bytes.startsWith("\xEF\xBB\xBF");
                line = QString::fromUtf8(marked ? QByteArrayView(bytes).sliced(3)
                                                : QByteArrayView(bytes));
                if (line.size() >= kLineLimit) {
                    read = LineRead::TooLong;
                    --lineNumber;
                    break;
                }
            } else {
                codec::fromWindows1251(bytes, line);
            }
            int position = 0;
            bool atEnd = false;
            unreadHere.clear();
            for (std::size_t i = 0; i < fields.size(); ++i) {
                const QStringView token = NextImportTokenView(line, position, atEnd);
                if (atEnd) {
                    break;
                }
                if (types[i] == ColumnType::Text && fields[i].rule != TransferRule::LongDate) {
                    // The text goes into the buffer the field's value held for the line before,
                    // which the stored record has let go of by now: no allocation per field.
                    QString* text = std::get_if<QString>(&values[i]);
                    if (text == nullptr) {
                        text = &values[i].emplace<QString>();
                    }
                    text->resize(token.size());
                    std::copy(token.begin(), token.end(), text->begin());
                    continue;
                }
                FieldRead field = fieldValue(token, fields[i].rule, types[i]);
                if (field.error != 0) {
                    field.value = zeroOf(types[i]);
                }
                if (field.error != 0 || !field.whole) {
                    unreadHere.push_back(
                        {i, token.toString(), storedText(field.value), field.error});
                }
                values[i] = std::move(field.value);
            }
            if (atEnd) {
                return stopAt(QStringLiteral("няма всички полета"));
            }
            if (number == std::numeric_limits<std::int32_t>::max()) {
                throw storage::StorageError(
                    storage::kOverflow, QStringLiteral("Няма свободен номер след %1.").arg(number));
            }
            ++number;
            write(number, values);
            for (const UnreadHere& u : unreadHere) {
                unread.add(lineNumber, u.field, u.text, u.stored, u.error);
            }
            // Fields past the kind's list (another installation's longer line, or a TAB too
            // many) are not read; the line is stored from its listed fields and told.
            if (position <= line.size()) {
                unread.moreFields(lineNumber);
            }
            if (progress) {
                progress(number);
            }
        }
        if (read == LineRead::TooLong) {
            ++lineNumber;
            return stopAt(QStringLiteral("е дълъг %1 знака или повече").arg(kLineLimit));
        }
        if (read == LineRead::Failed) {
            return readFailed();
        }
        commit();
        if (emptying && lineNumber == 0) {
            // No bytes at all: how a table without documents travels.
            ui::message(QStringLiteral("Файлът %1 е празен: таблицата вече няма документи. "
                                       "Изтрити документи: %2.")
                            .arg(shown, QString::number(held)));
        }
        unread.tell(shown, fields.size());
        return ImportResult{ImportEnd::Whole, emptying || number > start,
                            number > start ? number : 0};
    } catch (const storage::StorageError& e) {
        // The user must learn which file failed and that the table kept what it held.
        ui::showError(e, QStringLiteral("\r\nФайлът %1 не е внесен. %2").arg(shown, kept));
        return {};
    }
}

} // namespace tandril::transfer
