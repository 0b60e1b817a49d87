#include "transfer/transfer_file.h"

#include "platform/codec.h"
#include "platform/files.h"
#include "platform/storage/sqlite.h"
#include "platform/ui/message_door.h"
#include "transfer/transfer_rules.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <limits>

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

QString where(int lineNumber, const QString& path) {
    return QStringLiteral("ред %1 във файла %2")
        .arg(lineNumber)
        .arg(QDir::toNativeSeparators(path));
}

// The value of a field read from its text by its rule, for a column of this type. An integer
// out of range is told and reads as 0.
ColumnValue fieldValue(const QString& text, TransferRule rule, ColumnType type, const QString& path,
                       int lineNumber) {
    if (rule == TransferRule::WholeNumber &&
        (type == ColumnType::Integer || type == ColumnType::Long)) {
        const WholeNumberRead read = ReadWholeNumberField(text);
        if (read.error != 0) {
            ui::showError(read.error, QStringLiteral("\"%1\" (%2) не е цяло число; записано е 0.")
                                          .arg(text.trimmed(), where(lineNumber, path)));
        }
        return std::int64_t(read.value);
    }
    switch (type) {
    case ColumnType::Text:
        return rule == TransferRule::LongDate ? ReadLongDateField(text) : text;
    case ColumnType::Long:
    case ColumnType::Integer: {
        const auto n = ReadIntegerField(text);
        if (type == ColumnType::Integer && !n) {
            ui::showError(storage::kOverflow,
                          QStringLiteral("Числото \"%1\" (%2) е извън границите; записано е 0.")
                              .arg(text.trimmed(), where(lineNumber, path)));
        }
        if (type == ColumnType::Long) {
            return std::int64_t(ReadCurrencyField(text).raw() / storage::Currency::scale);
        }
        return std::int64_t(n.value_or(0));
    }
    case ColumnType::Currency:
        return ReadCurrencyField(text);
    case ColumnType::Date:
        return ReadDateField(text);
    case ColumnType::Double:
        return ReadCurrencyField(text).raw() / double(storage::Currency::scale);
    case ColumnType::DateTime:
        return QDateTime(ReadDateField(text), QTime(0, 0));
    }
    return text;
}

// Lines of a file read a buffer at a time; a line ends at CR or at CR LF, and a last line
// without its end is a line all the same.
class LineReader {
public:
    explicit LineReader(QFile& file) : m_file(file) {}

    // False at the end of the file; `failed` tells a read error from the end.
    bool next(QByteArray& line, bool& failed) {
        line.clear();
        failed = false;
        for (;;) {
            if (m_at == m_buffer.size()) {
                if (m_skipLf && m_file.atEnd()) {
                    m_skipLf = false;
                }
                // Each block read is a step a test can make fail as a failing disk would.
                if (!files::step(QStringLiteral("read ") + m_file.fileName())) {
                    failed = true;
                    return false;
                }
                m_buffer = m_file.read(1 << 16);
                m_at = 0;
                if (m_buffer.isEmpty()) {
                    if (m_file.error() != QFileDevice::NoError) {
                        failed = true;
                        return false;
                    }
                    if (!line.isEmpty()) {
                        return true;
                    }
                    return false;
                }
            }
            if (m_skipLf) {
                m_skipLf = false;
                if (m_buffer.at(m_at) == '\n') {
                    ++m_at;
                    continue;
                }
            }
            const qsizetype cr = m_buffer.indexOf('\r', m_at);
            if (cr < 0) {
                line += m_buffer.mid(m_at);
                m_at = m_buffer.size();
                continue;
            }
            line += m_buffer.mid(m_at, cr - m_at);
            m_at = cr + 1;
            m_skipLf = true;
            return true;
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        ui::message(
            QStringLiteral("Файлът %1 не може да бъде записан: %2").arg(shown, file.errorString()));
        return false;
    }
    const QStringList columns = columnsOf(fields);
    const bool stored = !fields.empty() &&
                        std::all_of(fields.begin(), fields.end(),
                                    [](const auto& f) { return f.rule == TransferRule::Stored; });
    std::int32_t count = 0;
    int unmapped = 0;
    bool written = true;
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
        if (file.write(codec::toWindows1251(line, &lost)) < 0) {
            written = false;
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
    if (!written || !file.commit()) {
        ui::message(
            QStringLiteral("Файлът %1 не може да бъде записан: %2").arg(shown, file.errorString()));
        return false;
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
        storage::Connection& c = table.connection();
        storage::Transaction t(c);
        // A whole file is one transaction: a page cache of a fixed size large enough that the
        // rows rarely spill to disk before the commit; the memory does not grow with the file.
        struct CacheForImport {
            storage::Connection& c;
            std::int64_t before;
            explicit CacheForImport(storage::Connection& connection)
                : c(connection), before(pragma(connection)) {
                c.exec(QStringLiteral("PRAGMA cache_size = -65536"));
            }
            ~CacheForImport() {
                try {
                    c.exec(QStringLiteral("PRAGMA cache_size = %1").arg(before));
                } catch (const storage::StorageError&) {
                }
            }
            static std::int64_t pragma(storage::Connection& connection) {
                storage::Statement st = connection.prepare(QStringLiteral("PRAGMA cache_size"));
                return st.step() ? st.int64(0) : -2000;
            }
        } cache(c);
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
        bool failed = false;
        int lineNumber = 0;
        std::vector<ColumnValue> values(fields.size());
        while (reader.next(bytes, failed)) {
            ++lineNumber;
            const QString line = codec::fromWindows1251(bytes);
            int position = 0;
            bool atEnd = false;
            for (std::size_t i = 0; i < fields.size(); ++i) {
                const QString token = NextImportToken(line, position, atEnd);
                if (atEnd) {
                    break;
                }
                values[i] = fieldValue(token, fields[i].rule, types[i], path, lineNumber);
            }
            if (atEnd) {
                // The lines before it are kept; the user learns where the file stopped.
                t.commit();
                forget.committed = true;
                ui::message(QStringLiteral("Във файла %1 ред %2 няма всички полета: четенето "
                                           "спира на него. Записаните преди него остават.")
                                .arg(shown)
                                .arg(lineNumber));
                return true;
            }
            if (number == std::numeric_limits<std::int32_t>::max()) {
                throw storage::StorageError(
                    storage::kOverflow, QStringLiteral("Няма свободен номер след %1.").arg(number));
            }
            ++number;
            write(number, values);
            if (progress) {
                progress(number);
            }
        }
        if (failed) {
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
        return true;
    } catch (const storage::StorageError& e) {
        // The user must learn which file failed and that the table kept what it held.
        ui::showError(
            e, QStringLiteral("\r\nФайлът %1 не е внесен: нищо от него не е записано.").arg(shown));
        return false;
    }
}

} // namespace tandril::transfer
