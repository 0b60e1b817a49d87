#include "transfer/transfer_file.h"

#include "platform/codec.h"
#include "platform/files.h"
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

// The values of one file that could not be read (no number, or one outside its column's
// range): each is stored as 0, and the user is told of them once, after the file, under the
// error number of the first of them.
class BadValues {
public:
    void add(int lineNumber, std::size_t field, const QString& text, int error) {
        if (m_first.size() < kShown) {
            m_first << QStringLiteral("ред %1, поле %2 (\"%3\")")
                           .arg(QString::number(lineNumber), QString::number(field + 1),
                                text.trimmed().left(kTextShown));
        }
        if (m_count == 0) {
            m_error = error;
        }
        ++m_count;
    }

    void tell(const QString& shown) const {
        if (m_count == 0) {
            return;
        }
        QString first = m_first.join(QStringLiteral("; "));
        if (m_count > m_first.size()) {
            first += QStringLiteral("; ...");
        }
        ui::showError(m_error,
                      QStringLiteral("Във файла %1 има стойности, които не се четат като число в "
                                     "границите на полето си; записани са като 0. Брой: %2. "
                                     "Първите: %3.")
                          .arg(shown, QString::number(m_count), first));
    }

private:
    static constexpr qsizetype kShown = 5;
    static constexpr qsizetype kTextShown = 30;
    QStringList m_first;
    qsizetype m_count = 0;
    int m_error = 0;
};

// A field that could not be read: the error number to tell (6 overflow, 13 no number).
struct Unreadable {
    int error;
};

// The value of a field read from its text by its rule, for a column of this type; Unreadable
// when the text is no number of the column's range (the field then stores 0).
std::variant<ColumnValue, Unreadable> fieldValue(QStringView text, TransferRule rule,
                                                 ColumnType type) {
    constexpr Unreadable kOutOfRange{storage::kOverflow};
    if (rule == TransferRule::WholeNumber &&
        (type == ColumnType::Integer || type == ColumnType::Long)) {
        const WholeNumberRead read = ReadWholeNumberField(text.toString());
        if (read.error != 0) {
            return Unreadable{read.error};
        }
        return ColumnValue(std::int64_t(read.value));
    }
    switch (type) {
    case ColumnType::Text:
        return ColumnValue(rule == TransferRule::LongDate ? ReadLongDateField(text)
                                                          : text.toString());
    case ColumnType::Integer: {
        const auto n = ReadIntegerField(text);
        if (!n) {
            return kOutOfRange;
        }
        return ColumnValue(std::int64_t(*n));
    }
    case ColumnType::Long: {
        const auto amount = ReadCurrencyField(text);
        if (!amount) {
            return kOutOfRange;
        }
        const std::int64_t n = amount->raw() / storage::Currency::scale;
        if (n < std::numeric_limits<std::int32_t>::min() ||
            n > std::numeric_limits<std::int32_t>::max()) {
            return kOutOfRange;
        }
        return ColumnValue(n);
    }
    case ColumnType::Currency: {
        const auto amount = ReadCurrencyField(text);
        if (!amount) {
            return kOutOfRange;
        }
        return ColumnValue(*amount);
    }
    case ColumnType::Date:
        return ColumnValue(ReadDateField(text));
    case ColumnType::Double: {
        const auto amount = ReadCurrencyField(text);
        if (!amount) {
            return kOutOfRange;
        }
        return ColumnValue(amount->raw() / double(storage::Currency::scale));
    }
    case ColumnType::DateTime:
        return ColumnValue(QDateTime(ReadDateField(text), QTime(0, 0)));
    }
    return ColumnValue(text.toString());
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
    explicit LineReader(QFile& file) : m_file(file) {}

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
            if (line.size() + length >= kLineLimit) {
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
    QByteArray m_buffer;
    qsizetype m_at = 0;
    bool m_skipLf = false;
};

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

bool ImportTransferFile(storage::TableStoreBase& table, const Fields& fields, const QString& path,
                        ImportMode mode, const Progress& progress) {
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ui::showError(
            53, QStringLiteral("Файлът %1 не е намерен или не може да бъде отворен.").arg(shown));
        return false;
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
        storage::Transaction t(c);
        // A whole file is one transaction: a page cache of a fixed size large enough that the
        // rows rarely spill to disk before the commit; the memory does not grow with the file.
        // The connection keeps that size afterwards: its 16 000 pages, given back at once,
        // left the heap in pieces that doubled the processor time of the next import (the next
        // kind of a transfer run).
        c.exec(QStringLiteral("PRAGMA cache_size = -65536"));
        std::int32_t number = 0;
        if (mode == ImportMode::FromOne) {
            table.dropTable();
            table.open();
        } else {
            number = table.greatestKey();
        }
        const storage::TableStoreBase::ValueWriter write = table.valueWriter(columns);
        LineReader reader(file);
        QByteArray bytes;
        LineRead read = LineRead::End;
        int lineNumber = 0;
        std::vector<ColumnValue> values(fields.size());
        BadValues bad;
        struct BadHere {
            std::size_t field;
            QString text;
            int error;
        };
        std::vector<BadHere> badHere; // of the line being read
        // The lines before `lineNumber` are kept; the user learns where the file stopped.
        const auto stopAt = [&](const QString& why) {
            t.commit();
            forget.committed = true;
            ui::message(QStringLiteral("Във файла %1 ред %2 %3: четенето спира на него. "
                                       "Записаните преди него остават.")
                            .arg(shown, QString::number(lineNumber), why));
            bad.tell(shown);
            return true;
        };
        QString line; // one buffer for every line
        while ((read = reader.next(bytes)) == LineRead::Line) {
            ++lineNumber;
            codec::fromWindows1251(bytes, line);
            int position = 0;
            bool atEnd = false;
            badHere.clear();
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
                auto value = fieldValue(token, fields[i].rule, types[i]);
                if (const auto* unreadable = std::get_if<Unreadable>(&value)) {
                    badHere.push_back({i, token.toString(), unreadable->error});
                    values[i] = zeroOf(types[i]);
                } else {
                    values[i] = std::move(std::get<ColumnValue>(value));
                }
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
            for (const BadHere& b : badHere) {
                bad.add(lineNumber, b.field, b.text, b.error);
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
            const QString reason = file.error() != QFileDevice::NoError
                                       ? file.errorString()
                                       : QStringLiteral("грешка при четене");
            ui::showError(62, QStringLiteral("Файлът %1 не може да бъде прочетен докрай: %2. "
                                             "Нищо от него не е записано.")
                                  .arg(shown, reason));
            return false;
        }
        t.commit();
        forget.committed = true;
        bad.tell(shown);
        return true;
    } catch (const storage::StorageError& e) {
        // The user must learn which file failed and that the table kept what it held.
        ui::showError(
            e, QStringLiteral("\r\nФайлът %1 не е внесен: нищо от него не е записано.").arg(shown));
        return false;
    }
}

} // namespace tandril::transfer
