#include "transfer/transfer_file.h"

#include "platform/codec.h"
#include "platform/files.h"
#include "platform/storage/dates.h"
#include "platform/storage/sqlite.h"
#include "platform/ui/message_door.h"
#include "transfer/transfer_rules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <array>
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

// How a field of a line was stored otherwise than its text reads.
enum class NoteKind {
    Unread,    // no number of its column's range, or a number or date with more in its text
    Cut,       // a text longer than its field: the part that fits was stored
    Emptied,   // begins with a character below the blank, so it reads as one blank
    Undefined, // holds a byte to which Windows-1251 gives no character, stored as "?"
    Control,   // holds a control character further in, read as a blank
    Broken,    // read as UTF-8, holds bytes that are no character there, stored as "?"
};

struct Note {
    NoteKind kind = NoteKind::Unread;
    std::size_t field = 0;
    QString text;
    QString stored;
    int error = 0;       // Unread: 6 or 13 when no number of the range was read
    qsizetype mark = -1; // Undefined, Broken: where the first "?" stands in `text`
};

// How many characters of a text a message shows: at most `limit`, and no run of characters
// without a blank longer than a message box's line holds (it breaks lines between words only).
qsizetype shownLength(QStringView text, qsizetype limit) {
    constexpr qsizetype kLongestWord = 40;
    qsizetype shown = 0;
    qsizetype word = 0;
    while (shown < text.size() && shown < limit) {
        const bool blank = text[shown] == u' ';
        if (!blank && word == kLongestWord) {
            break;
        }
        word = blank ? 0 : word + 1;
        ++shown;
    }
    return shown;
}

// A text as a message shows it: control characters as "·", a long one shortened with "…"
// where shownLength ends it.
QString shownText(QStringView text, qsizetype limit) {
    const qsizetype shown = shownLength(text, limit);
    QString out = text.left(shown).toString();
    std::replace_if(out.begin(), out.end(), IsControlCharacter, QChar(u'·'));
    return shown < text.size() ? out + QStringLiteral("…") : out;
}

// A text with a "?" stored for bytes without a character at `mark`, blanks at both ends cut,
// shown so that the "?" is seen: a long text from a little before it, fewer characters than a
// run without a blank may take.
QString shownAround(QStringView text, qsizetype mark, qsizetype limit) {
    constexpr qsizetype kBeforeMark = 30;
    const QStringView trimmed = text.trimmed();
    mark -= trimmed.isEmpty() ? 0 : trimmed.data() - text.data();
    if (mark < shownLength(trimmed, limit)) {
        return shownText(trimmed, limit);
    }
    return QStringLiteral("…") + shownText(trimmed.sliced(mark - kBeforeMark), limit);
}

// "поле 7 „IBAN на получателя“"; a field past the kind's list by its number alone.
QString fieldNameOf(const Fields& fields, std::size_t field) {
    const QString number = QStringLiteral("поле %1").arg(field + 1);
    const QString caption = field < fields.size() ? fields[field].caption : QString();
    return caption.isEmpty() ? number : number + QStringLiteral(" „%1“").arg(caption);
}

// What the lines stored did not give as written, told once after the file: values that are
// no number of their column's range (stored as 0; the box carries the error number of the
// first), texts not wholly a number or a date (stored as the rules read them), texts cut to
// their field, fields emptied by a leading control character, fields holding a byte without a
// character (stored as "?"), fields with a control character further in (read as a blank), and
// lines with more fields than the kind's list (stored from the listed ones). A field is named by
// its number and the caption of its box.
class UnreadValues {
public:
    explicit UnreadValues(const Fields& fields) : m_fields(fields) {}

    void add(int lineNumber, const Note& note) {
        Group& group = m_groups[std::size_t(note.kind)];
        if (group.first.size() < kShown) {
            const QString where = QStringLiteral("ред %1, %2")
                                      .arg(QString::number(lineNumber), fieldName(note.field));
            const QString quoted = QStringLiteral(" („%1“");
            switch (note.kind) {
            case NoteKind::Unread:
                group.first << where + quoted.arg(note.text.trimmed().left(kTextShown)) +
                                   QStringLiteral(" → %1)").arg(note.stored);
                break;
            case NoteKind::Cut:
                // Both texts shortened alike: a message box wraps a line only between words.
                group.first
                    << where + quoted.arg(shownText(note.text, kLongTextShown)) +
                           QStringLiteral(" → „%1“)").arg(shownText(note.stored, kLongTextShown));
                break;
            case NoteKind::Emptied:
                group.first << where + quoted.arg(shownText(note.text, kLongTextShown)) +
                                   QStringLiteral(" → %1)").arg(note.stored);
                break;
            case NoteKind::Undefined:
            case NoteKind::Broken:
                group.first << where +
                                   quoted.arg(shownAround(note.text, note.mark, kLongTextShown)) +
                                   QStringLiteral(")");
                break;
            case NoteKind::Control:
                group.first << where + quoted.arg(shownText(note.text, kLongTextShown)) +
                                   QStringLiteral(" → %1)").arg(note.stored);
                break;
            }
        }
        if (m_error == 0) {
            m_error = note.error;
        }
        ++group.count;
    }

    void moreFields(int lineNumber) {
        if (m_longerLines == 0) {
            m_firstLonger = lineNumber;
        }
        ++m_longerLines;
    }

    void tell(const QString& shown) const {
        static const char* const kHeads[] = {
            "Във файла %1 има стойности, които не се четат цели като число или дата в "
            "границите на полето си; записани са както сочи стрелката.",
            "Във файла %1 има текстове, по-дълги от полето си; записана е само частта, която се "
            "побира, както сочи стрелката.",
            "Във файла %1 има полета, които започват със знак под интервала; такова поле се "
            "чете като празно и е записано празно.",
            "Във файла %1 има полета с байт, на който кодовата таблица Windows-1251 не дава "
            "знак (0x98); на мястото му е записан „?“.",
            "Във файла %1 има полета с управляващ знак (знак под интервала след първия знак на "
            "полето, или DEL, или знак от U+0080 до U+009F където и да е в полето); всеки такъв "
            "знак е прочетен като интервал и полето е записано, както сочи стрелката.",
            "Във файла %1, прочетен в UTF-8, има полета с байтове, които в UTF-8 не образуват знак "
            "(част от знак, прекъснат при рязане на полето, или текст в друга кодова таблица); на "
            "мястото им е записан „?“.",
        };
        QStringList parts;
        for (std::size_t i = 0; i < m_groups.size(); ++i) {
            const Group& group = m_groups[i];
            if (group.count == 0) {
                continue;
            }
            QString first = group.first.join(QStringLiteral("; "));
            if (group.count > group.first.size()) {
                first += QStringLiteral("; ...");
            }
            parts << QString::fromUtf8(kHeads[i]).arg(shown) +
                         QStringLiteral(" Брой: %1. Първите: %2.")
                             .arg(QString::number(group.count), first);
        }
        if (m_longerLines > 0) {
            parts << QStringLiteral("Във файла %1 има редове с повече от %2 полета: %3, първият "
                                    "е ред %4. Записани са първите %2 полета; останалите не са "
                                    "прочетени.")
                         .arg(shown, QString::number(m_fields.size()),
                              QString::number(m_longerLines), QString::number(m_firstLonger));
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
    struct Group {
        QStringList first;
        qsizetype count = 0;
    };
    static constexpr qsizetype kShown = 5;
    static constexpr qsizetype kTextShown = 30;
    static constexpr qsizetype kLongTextShown = 100;

    QString fieldName(std::size_t field) const { return fieldNameOf(m_fields, field); }

    const Fields& m_fields;
    std::array<Group, 6> m_groups;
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
        m_control = false;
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
            // One pass finds the line's end and whether a control character stands before it.
            const char* data = m_buffer.constData();
            const char* stop = data + m_buffer.size();
            const char* end = data + m_at;
            for (;;) {
                end = std::find_if(end, stop, [](char c) {
                    const auto b = static_cast<unsigned char>(c);
                    return b < 0x80 && c != '\t' && IsControlCharacter(QChar(b));
                });
                if (end == stop || *end == '\r' || *end == '\n') {
                    break;
                }
                m_control = true;
                ++end;
            }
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

    // The line read last holds a byte of an ASCII control character other than TAB (the same
    // character in Windows-1251 and in UTF-8, whose other bytes all lie past ASCII).
    bool heldControl() const { return m_control; }

private:
    QFile& m_file;
    qsizetype m_byteLimit;
    QByteArray m_buffer;
    qsizetype m_at = 0;
    bool m_skipLf = false;
    bool m_control = false;
};

// How a file's bytes become text, decided for the whole file only by what one reading cannot
// produce (codec::Utf8Check). A file marked as UTF-8 is UTF-8, and the rest must bear the mark out:
// one that breaks the form later is two files in one, refused rather than read half garbled. A file
// whose UTF-8 reading holds what no Windows-1251 text gives (two letters past ASCII side by side,
// one right after a Latin letter, a character from U+0800 up) is UTF-8; a C1 control in it is told
// as any other control. A file that is no UTF-8 throughout, where no line reads as UTF-8 by that
// evidence before or after where it breaks the form, is Windows-1251, and so is one whose UTF-8
// reading holds nothing past ASCII but C1 controls ("В–" reads as U+0096): ASCII alone reads the
// same either way. Everything else holds real text in both readings, and only the user can tell
// which is meant: valid UTF-8 whose characters past ASCII all stand alone ("С–2" is "і2", "Г–A" is
// "ÖA", "à" is "Г "), or a file with that evidence that breaks the form somewhere. The break may be
// a character an exporter cut where it counted bytes ("Христо" and the first byte of "в"), which
// UTF-8 reads but for that character, or a line of the code page, which UTF-8 reads as little but
// breaks: the evidence before a break counts, since a cut line shows it up to the cut, and so does
// the evidence after one, since a line whose first letter lost a byte shows it only past the cut.
// Evidence in a file that breaks the form is only ever asked about: a Windows-1251 text can hold
// such pairs. Nothing is held but one block. A file of two or four bytes a character (UTF-16,
// UTF-32) is none of them: read as Windows-1251 it would give one document of control characters.
enum class Encoding {
    Windows1251,
    Utf8,
    Wide,
    BrokenUtf8, // marked as UTF-8, but not UTF-8 as a whole
    Either,     // UTF-8 throughout, each character past ASCII alone: text in both readings
    Mixed,      // what only UTF-8 gives, and bytes that are no UTF-8
};

// A byte of a file: its line, from 1, where that line begins, and the byte.
struct FileSpot {
    int line = 0;
    qint64 lineStart = 0;
    qint64 at = -1; // -1: no such byte
};

struct FoundEncoding {
    Encoding encoding = Encoding::Windows1251;
    bool c1Controls = false; // the UTF-8 reading holds a C1 control
    // BrokenUtf8, Mixed: where the first line that is no UTF-8 breaks the form. A Mixed file
    // read as UTF-8 keeps it: its lines are read with a "?" for each break.
    FileSpot broken;
    // Either: the first character past ASCII, not a control; Mixed: the first that only UTF-8
    // gives, before or after a break of its line.
    FileSpot text;
};

// Whether a sample's bytes are characters two bytes wide (UTF-16), or four (UTF-32, whose high
// halves are NUL pairs), in this byte order, decided from the pattern of the whole sample and
// never by one byte. In such a file every ASCII character (a blank, a digit, a TAB, a line end)
// is a pair with a lone NUL on the same side, and they are a good part of any transfer file; a
// character whose other byte is NUL (U+0400, U+2500) puts one on the other side now and then,
// and a NUL character is a pair of NULs, on neither side. A Windows-1251 or UTF-8 file holds
// NULs only now and then (a field led by one) or in runs (a text never filled), which leave at
// most one lone NUL at either end, on no side in particular; and its lines end in 0D 0A. So:
// lone NULs on the one side at least twice, more than four times as many as on the other and
// in one pair of the text in sixteen, and line ends, where there are any, in the wide form (0D
// 00 0A 00, or 00 0D 00 0A) no less often than in the narrow one.
bool holdsWideCharacters(QByteArrayView bytes, bool bigEndian) {
    const QByteArrayView wideEnd =
        bigEndian ? QByteArrayView("\0\r\0\n", 4) : QByteArrayView("\r\0\n\0", 4);
    qsizetype text = 0;  // pairs that are not both NUL
    qsizetype same = 0;  // pairs with a lone NUL where ASCII in this order has it
    qsizetype other = 0; // pairs with a lone NUL on the other side
    qsizetype wideEnds = 0;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const bool first = bytes[i] == '\0';
        const bool second = bytes[i + 1] == '\0';
        if (first && second) {
            continue;
        }
        ++text;
        if (first != second) {
            ++(first == bigEndian ? same : other);
        }
        if (bytes.sliced(i).startsWith(wideEnd)) {
            ++wideEnds;
        }
    }
    qsizetype narrowEnds = 0;
    for (qsizetype i = 0; i + 1 < bytes.size(); ++i) {
        if (bytes[i] == '\r' && bytes[i + 1] == '\n') {
            ++narrowEnds;
        }
    }
    return same >= 2 && same > 4 * other && 16 * same >= text && wideEnds >= narrowEnds;
}

// A UTF-16 or UTF-32 file: a first block of such characters. A byte-order mark counts for
// nothing by itself: "яю" and "юя" (FF FE, FE FF) begin a Windows-1251 text as well; a file
// that is wide shows it by the characters after its mark.
bool isWide(const QByteArray& first) {
    return holdsWideCharacters(first, false) || holdsWideCharacters(first, true);
}

// Reads the whole file once, a line at a time, each line judged by itself: a line ends at CR,
// CR LF or LF, none of which stands inside a character of several bytes. Reading stops once
// the answer is known (a marked file that breaks the form; a file of lines of each).
std::optional<FoundEncoding> encodingOf(QFile& file) {
    FoundEncoding found;
    bool first = true;
    bool marked = false;
    bool whole = true;     // every line read so far is UTF-8
    FileSpot evidence;     // the first character only UTF-8 gives, a break or none before it
    FileSpot text;         // the first character past ASCII, not a control, in a whole line
    codec::Utf8Check line; // of the line being read
    FileSpot lineStart{.line = 1};
    bool afterCr = false;
    qint64 fed = 0; // the bytes of the file before the block
    const auto spot = [&](qint64 inLine) {
        return FileSpot{lineStart.line, lineStart.lineStart, lineStart.lineStart + inLine};
    };
    const auto endLine = [&](qint64 next) {
        if (evidence.at < 0 && line.evidenceAt() >= 0) {
            evidence = spot(line.evidenceAt());
        }
        if (!line.whole()) {
            if (whole) {
                whole = false;
                found.broken = spot(line.brokenAt());
            }
        } else {
            if (text.at < 0 && line.textAt() >= 0) {
                text = spot(line.textAt());
            }
            found.c1Controls = found.c1Controls || line.holdsControl();
        }
        line = codec::Utf8Check();
        lineStart = FileSpot{.line = lineStart.line + 1, .lineStart = next};
    };
    const auto known = [&] { return !whole && (marked || evidence.at >= 0); };
    while (!known()) {
        const QByteArray block = file.read(1 << 16);
        if (block.isEmpty()) {
            if (file.error() != QFileDevice::NoError) {
                return std::nullopt;
            }
            endLine(fed); // the last line, or the nothing after the last line end
            break;
        }
        qsizetype i = 0;
        if (first) {
            if (isWide(block)) {
                found.encoding = Encoding::Wide;
                return found;
            }
            marked = block.startsWith("\xEF\xBB\xBF");
            i = marked ? 3 : 0;
            lineStart.lineStart = i;
        }
        first = false;
        const char* data = block.constData();
        while (i < block.size() && !known()) {
            if (afterCr) {
                afterCr = false;
                if (data[i] == '\n') {
                    lineStart.lineStart = fed + ++i;
                    continue;
                }
            }
            const char* end = std::find_if(data + i, data + block.size(),
                                           [](char c) { return c == '\r' || c == '\n'; });
            line.feed(data + i, (end - data) - i);
            i = end - data;
            if (i < block.size()) {
                afterCr = *end == '\r';
                endLine(fed + ++i);
            }
        }
        fed += block.size();
    }
    if (!file.seek(0)) {
        return std::nullopt;
    }
    if (marked) {
        found.encoding = whole ? Encoding::Utf8 : Encoding::BrokenUtf8;
    } else if (whole) {
        found.encoding = evidence.at >= 0 ? Encoding::Utf8
                         : text.at >= 0   ? Encoding::Either
                                          : Encoding::Windows1251;
        found.text = text;
    } else if (evidence.at >= 0) {
        found.encoding = Encoding::Mixed;
        found.text = evidence;
    }
    return found;
}

// The field that holds the byte at `spot`: its place in the line, from 0, and its bytes from
// at most kBefore bytes before that byte (where a character of either reading begins) to the
// field's end, at most kAfter bytes on.
struct SpotField {
    std::size_t field = 0;
    bool cutBefore = false; // the field begins further back
    QByteArray bytes;
};
std::optional<SpotField> fieldAt(QFile& file, const FileSpot& spot) {
    constexpr qint64 kBefore = 40;
    constexpr qint64 kAfter = 400;
    if (!file.seek(spot.lineStart)) {
        return std::nullopt;
    }
    SpotField out;
    qint64 fieldStart = spot.lineStart;
    for (qint64 at = spot.lineStart; at < spot.at;) {
        const QByteArray block = file.read(std::min<qint64>(1 << 16, spot.at - at));
        if (block.isEmpty()) {
            return std::nullopt;
        }
        for (qsizetype i = 0; i < block.size(); ++i) {
            if (block[i] == '\t') {
                ++out.field;
                fieldStart = at + i + 1;
            }
        }
        at += block.size();
    }
    const qint64 from = std::max(fieldStart, spot.at - kBefore);
    if (!file.seek(from)) {
        return std::nullopt;
    }
    out.bytes = file.read(spot.at - from + kAfter);
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    // A short read (the file cut meanwhile) shows what there is.
    const qsizetype atSpot = std::min<qsizetype>(spot.at - from, out.bytes.size());
    // A stretch taken from inside the field begins at a character; a field that begins with a
    // byte of a broken one shows it.
    qsizetype begin = 0;
    while (from > fieldStart && begin < atSpot &&
           (static_cast<unsigned char>(out.bytes[begin]) & 0xC0) == 0x80) {
        ++begin;
    }
    qsizetype end = atSpot;
    while (end < out.bytes.size() && out.bytes[end] != '\t' && out.bytes[end] != '\r' &&
           out.bytes[end] != '\n') {
        ++end;
    }
    out.bytes = out.bytes.sliced(begin, end - begin);
    out.cutBefore = from + begin > fieldStart;
    return out;
}

enum class Answered { Utf8, Windows1251, Refused, Failed };

// The characters of a value the question shows.
constexpr qsizetype kValueShown = 100;

// Asks how a file that both readings could be is read, before anything changes: the first
// value that reads otherwise in each reading, shown in both, with its line, field and caption.
// For a file that breaks the form somewhere, the first value that only UTF-8 gives and the
// first break, each shown in both readings: a line cut inside a character reads in UTF-8 as
// written up to a "?", and in the code page as what it is not; a line of the code page the
// other way round. The user sees both and picks the one that reads; the code page is the one
// in which this program writes its files (its own export of a text once stored garbled reads
// back as it was).
Answered askEncoding(QFile& file, const FoundEncoding& found, const Fields& fields,
                     const QString& shown) {
    const QString title = QStringLiteral("Импорт на документи");
    const QString refusal = QStringLiteral("„Отказ“ не внася файла и не променя нищо.");
    // "ред 2, поле 1 „До“:\r\nв UTF-8: „…“\r\nв Windows-1251: „…“"
    const auto readings = [&](const FileSpot& spot, const SpotField& f) {
        const QString before = f.cutBefore ? QStringLiteral("…") : QString();
        return QStringLiteral("ред %1, %2:\r\nв UTF-8: „%3“\r\nв Windows-1251: „%4“")
            .arg(QString::number(spot.line), fieldNameOf(fields, f.field),
                 before + shownText(codec::fromUtf8Marked(f.bytes), kValueShown),
                 before + shownText(codec::fromWindows1251(f.bytes), kValueShown));
    };
    const std::optional<SpotField> text = fieldAt(file, found.text);
    if (!text) {
        return Answered::Failed;
    }
    const QStringList keys{QStringLiteral("UTF-8"), QStringLiteral("Windows-1251"),
                           QStringLiteral("Отказ")};
    enum { kUtf8, kWindows1251, kRefuse };
    const auto answered = [](int answer) {
        return answer == kUtf8          ? Answered::Utf8
               : answer == kWindows1251 ? Answered::Windows1251
                                        : Answered::Refused;
    };
    if (found.encoding == Encoding::Either) {
        return answered(ui::choose(
            QStringLiteral("Файлът %1 се чете като текст и в UTF-8, и в Windows-1251, и нищо в "
                           "него не показва кое от двете е вярното. Първата стойност, която се "
                           "чете различно, е на %2\r\nКак да бъде прочетен целият файл? %3")
                .arg(shown, readings(found.text, *text), refusal),
            title, keys, kRefuse, kRefuse));
    }
    const std::optional<SpotField> broken = fieldAt(file, found.broken);
    if (!broken) {
        return Answered::Failed;
    }
    // One value where the first break is seen in the value that shows UTF-8 first (a name cut
    // inside its last letter); a long one shows its break apart.
    std::vector<qsizetype> breaks;
    const QString textAsUtf8 = codec::fromUtf8Marked(text->bytes, &breaks);
    const bool oneField = found.text.line == found.broken.line && text->field == broken->field &&
                          !breaks.empty() && breaks.front() < shownLength(textAsUtf8, kValueShown);
    QString values = QStringLiteral("Първата стойност, която се чете само в UTF-8, е на ") +
                     readings(found.text, *text);
    values +=
        oneField
            ? QStringLiteral("\r\nВ нея са и първите байтове, които в UTF-8 не образуват знак.")
            : QStringLiteral("\r\nПървите байтове, които в UTF-8 не образуват знак, са на ") +
                  readings(found.broken, *broken);
    return answered(ui::choose(
        QStringLiteral(
            "Във файла %1 има текст, който се чете само в UTF-8, и байтове, които в UTF-8 не "
            "образуват знак (част от знак, прекъснат при рязане на поле, или текст в друга "
            "кодова таблица). В UTF-8 на тяхно място стои „?“.\r\n%2\r\nКак да бъде прочетен "
            "целият файл? „UTF-8“ записва „?“ на мястото на байтовете, които не образуват знак, "
            "и след файла казва в кои редове и полета. „Windows-1251“ чете файла така, както "
            "тази програма записва файловете си. %3")
            .arg(shown, values, refusal),
        title, keys, kRefuse, kRefuse));
}

// The lines of a transfer file as text, numbered from 1. Empty lines after the last line that
// holds anything are the end of the file (an editor adds one); an empty line with more after
// it is a line as any other, and so is an empty first line.
class TransferLines {
public:
    TransferLines(QFile& file, const FoundEncoding& found)
        : m_reader(file, found.encoding == Encoding::Utf8 ? 4 * kLineLimit : kLineLimit),
          m_utf8(found.encoding == Encoding::Utf8), m_broken(m_utf8 && found.broken.at >= 0),
          // The look for controls stopped at the first break; past it a line may hold any.
          m_c1Controls(found.c1Controls || m_broken) {}

    // The number of the line read last, or of the one that was too long.
    int number() const { return m_number; }
    // Where the line read last holds bytes to which its reading gives no character (read as
    // "?"), in ascending order: a byte Windows-1251 has no character for, or bytes that break
    // the form of a line read as UTF-8.
    const std::vector<qsizetype>& undefinedAt() const { return m_undefined; }
    // How a field holding such bytes is told.
    NoteKind undefinedKind() const { return m_utf8 ? NoteKind::Broken : NoteKind::Undefined; }
    // The line read last holds a control character other than TAB.
    bool heldControl() const { return m_control; }

    LineRead next(QString& line) {
        LineRead read = m_reader.next(m_bytes);
        ++m_number;
        if (read != LineRead::Line) {
            if (read == LineRead::End) {
                --m_number;
            }
            return read;
        }
        if (m_bytes.isEmpty() && m_number > 1 && onlyEmptyLinesFollow()) {
            --m_number;
            return LineRead::End;
        }
        m_undefined.clear();
        m_control = m_reader.heldControl();
        if (!m_utf8) {
            codec::fromWindows1251(m_bytes, line);
            for (qsizetype at = m_bytes.indexOf(kUndefinedByte); at >= 0;
                 at = m_bytes.indexOf(kUndefinedByte, at + 1)) {
                m_undefined.push_back(at);
            }
            return LineRead::Line;
        }
        // The mark some editors put first is no part of the first field.
        const bool marked = m_number == 1 && m_bytes.startsWith("\xEF\xBB\xBF");
        const QByteArrayView bytes =
            marked ? QByteArrayView(m_bytes).sliced(3) : QByteArrayView(m_bytes);
        line = m_broken ? codec::fromUtf8Marked(bytes, &m_undefined) : QString::fromUtf8(bytes);
        m_control = m_reader.heldControl() ||
                    (m_c1Controls && std::any_of(line.begin(), line.end(), [](QChar c) {
                         return c.unicode() >= 0x80 && IsControlCharacter(c);
                     }));
        return line.size() >= kLineLimit ? LineRead::TooLong : LineRead::Line;
    }

private:
    // Reads on past empty lines: the reading stops at this empty line whatever follows, so
    // nothing read here is lost.
    bool onlyEmptyLinesFollow() {
        QByteArray more;
        LineRead read = LineRead::Line;
        while ((read = m_reader.next(more)) == LineRead::Line && more.isEmpty()) {
        }
        return read == LineRead::End;
    }

    // The one byte of the code page without a character.
    static constexpr char kUndefinedByte = '\x98';

    LineReader m_reader;
    bool m_utf8;
    bool m_broken;     // read as UTF-8, though the form breaks somewhere
    bool m_c1Controls; // a line may hold a C1 control, which no byte of its own shows
    bool m_control = false;
    QByteArray m_bytes;
    std::vector<qsizetype> m_undefined;
    int m_number = 0;
};

// Reads the fields of one line by their rules into `values`, noting what was not stored as
// written; false when the line holds fewer fields than the list. `undefined`: where the line
// holds a "?" read for bytes without a character in its reading, in ascending order, each field
// holding one told as `undefinedKind`. `controls`: the
// line holds a control character other than TAB (most hold none, and their fields need no look
// for one). `moreFields`: the line holds fields past the list.
bool ReadLineFields(QStringView line, const std::vector<qsizetype>& undefined,
                    NoteKind undefinedKind, bool controls, const Fields& fields,
                    const std::vector<ColumnType>& types, std::vector<ColumnValue>& values,
                    std::vector<Note>& notes, bool& moreFields) {
    int position = 0;
    bool atEnd = false;
    notes.clear();
    auto nextUndefined = undefined.begin();
    QString cleaned;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int from = position;
        QStringView token = NextImportTokenView(line, position, atEnd);
        if (atEnd) {
            return false;
        }
        const QStringView raw = line.sliced(
            from, std::max<qsizetype>(0, std::min<qsizetype>(position - 1, line.size()) - from));
        // A field read as one blank for a control character first; told when it held more.
        const bool emptied = !raw.isEmpty() && IsBelowBlank(raw[0]);
        if (emptied &&
            std::any_of(raw.begin(), raw.end(), [](QChar c) { return !IsBelowBlank(c); })) {
            notes.push_back({NoteKind::Emptied, i, raw.toString(), QStringLiteral("празно")});
        }
        // A byte without a character in what the field stores: stored as "?", and told.
        const bool plainText =
            types[i] == ColumnType::Text && fields[i].rule != TransferRule::LongDate;
        const qsizetype storedEnd = from + (plainText && fields[i].width > 0
                                                ? std::min<qsizetype>(raw.size(), fields[i].width)
                                                : raw.size());
        while (nextUndefined != undefined.end() && *nextUndefined < from) {
            ++nextUndefined;
        }
        if (!emptied && nextUndefined != undefined.end() && *nextUndefined < storedEnd) {
            notes.push_back({.kind = undefinedKind,
                             .field = i,
                             .text = line.sliced(from, storedEnd - from).toString(),
                             .stored = QString(),
                             .error = 0,
                             .mark = *nextUndefined - from});
        }
        // A control character further in (a NUL a fixed-width text was padded with, a stray
        // byte) is read as a blank and told: stored, it would be a character nobody sees on a
        // screen or a form, and an export would write it back.
        const bool controlled =
            controls && !emptied && std::any_of(token.begin(), token.end(), IsControlCharacter);
        if (controlled) {
            cleaned = token.toString();
            std::replace_if(cleaned.begin(), cleaned.end(), IsControlCharacter, QChar(u' '));
            token = cleaned;
        }
        if (plainText) {
            // The text goes into the buffer the field's value held for the line before, which
            // the stored record has let go of by now: no allocation per field.
            QString* text = std::get_if<QString>(&values[i]);
            if (text == nullptr) {
                text = &values[i].emplace<QString>();
            }
            text->resize(token.size());
            std::copy(token.begin(), token.end(), text->begin());
            // The record keeps the field's width; blanks past it are no loss (a file of this
            // program pads every text to its width).
            const int width = fields[i].width;
            if (width > 0 && token.size() > width) {
                qsizetype kept = token.size();
                while (kept > width && token[kept - 1] == u' ') {
                    --kept;
                }
                if (kept > width) {
                    notes.push_back({NoteKind::Cut, i, token.left(kept).toString(),
                                     token.left(width).trimmed().toString()});
                }
            }
            if (controlled) {
                const QStringView kept = QStringView(*text).left(width > 0 ? width : text->size());
                notes.push_back({NoteKind::Control, i, raw.toString(),
                                 kept.trimmed().isEmpty()
                                     ? QStringLiteral("празно")
                                     : QStringLiteral("„%1“").arg(kept.trimmed())});
            }
            continue;
        }
        FieldRead field = fieldValue(token, fields[i].rule, types[i]);
        if (field.error != 0) {
            field.value = zeroOf(types[i]);
        }
        // One note a field: the control's note shows what the rule read of the rest.
        if (controlled) {
            notes.push_back(
                {NoteKind::Control, i, raw.toString(), storedText(field.value), field.error});
        } else if (field.error != 0 || !field.whole) {
            notes.push_back(
                {NoteKind::Unread, i, token.toString(), storedText(field.value), field.error});
        }
        values[i] = std::move(field.value);
    }
    // Fields past the kind's list (another installation's longer line, or a TAB too many) are
    // not read; the line is stored from its listed fields and told.
    moreFields = position <= line.size();
    return true;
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

namespace {

// Where the first character the code page lacks stood in an export: the line, from 1, and the
// field, from 0.
struct LostCharacter {
    int line = 0;
    std::size_t field = 0;
};

// What an export tells of the characters it wrote as "?", naming where the first stood as the
// import's messages name a field: "ред 3, поле 7 „IBAN на получателя“".
QString unmappedText(const QString& shown, int count, const LostCharacter& first,
                     const Fields& fields) {
    QString where = QStringLiteral("ред %1, поле %2")
                        .arg(QString::number(first.line), QString::number(first.field + 1));
    if (first.field < fields.size() && !fields[first.field].caption.isEmpty()) {
        where += QStringLiteral(" „%1“").arg(fields[first.field].caption);
    }
    if (count == 1) {
        return QStringLiteral("Във файла %1 1 знак няма място в кодовата таблица Windows-1251 и "
                              "е записан като „?“: %2.")
            .arg(shown, where);
    }
    return QStringLiteral("Във файла %1 %2 знака нямат място в кодовата таблица Windows-1251 и "
                          "са записани като „?“. Първият е на %3.")
        .arg(shown, QString::number(count), where);
}

// A stored text as the file carries it. An empty one is a field this program never filled
// (its storage keeps that state as no text at all), which holds its width of blanks as every
// other field does: written so, it reads back as it went out, and the next export writes the
// same bytes.
QString storedField(const QString& stored, const documents::TransferField& field) {
    if (stored.isEmpty() && field.width > 0) {
        return QString(field.width, QChar(u' '));
    }
    return TextField(stored);
}

} // namespace

bool ExportTransferFile(storage::TableStoreBase& table, const Fields& fields, const QString& path,
                        const Progress& progress) {
    const QString shown = QDir::toNativeSeparators(path);
    const bool existed = QFileInfo::exists(path);
    // One message for every way the file fails to be written, in the user's words where the
    // disk tells why; what it says of the file is true of the one that was there, or was not.
    const auto notWritten = [&](const files::WriteFailure& failure) {
        ui::message(
            QStringLiteral("Файлът %1 не може да бъде записан: %2. ").arg(shown, failure.text()) +
            (existed ? QStringLiteral("Файлът, който беше на диска, остава какъвто беше "
                                      "преди експорта.")
                     : QStringLiteral("Файл с това име не е създаден.")));
        return false;
    };
    files::WholeFileWriter file(path);
    if (!file.open()) {
        // Nothing was written: the disk and the folder are as the open found them.
        return notWritten(file.failure());
    }
    const QStringList columns = columnsOf(fields);
    const bool stored = !fields.empty() &&
                        std::all_of(fields.begin(), fields.end(),
                                    [](const auto& f) { return f.rule == TransferRule::Stored; });
    std::int32_t count = 0;
    int unmapped = 0;
    LostCharacter firstLost;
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
        if (!file.write(codec::toWindows1251(line, &lost))) {
            written = false;
            return false;
        }
        if (lost > 0 && unmapped == 0) {
            // Looked for once, in the one line that holds the first.
            firstLost.line = count + 1;
            for (int i = 0; i < n; ++i) {
                int inField = 0;
                codec::toWindows1251(fieldAt(i), &inField);
                if (inField > 0) {
                    firstLost.field = std::size_t(i);
                    break;
                }
            }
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
                return put(int(texts.size()),
                           [&](int i) { return storedField(texts[i], fields[std::size_t(i)]); });
            });
        } else {
            table.walkValues(columns, [&](const std::vector<ColumnValue>& values) {
                return put(int(values.size()), [&](int i) { return fieldText(values[i]); });
            });
        }
    } catch (const storage::StorageError& e) {
        file.cancel();
        ui::showError(e, QStringLiteral("Файлът %1 не е записан; нищо не е променено.").arg(shown));
        return false;
    }
    // The new file takes the old one's name only once it is whole.
    if (!written || !file.commit()) {
        return notWritten(file.failure());
    }
    if (unmapped > 0) {
        ui::message(unmappedText(shown, unmapped, firstLost, fields));
    }
    return true;
}

namespace {

// What stands after an import that stored nothing, said the same way whichever step failed.
QString keptText(bool emptying) {
    return emptying ? QStringLiteral("Нищо не е променено: документите в таблицата остават.")
                    : QStringLiteral("Нищо от него не е записано.");
}

// The one change an import makes, and the rule by which it stands: emptying the table and
// storing the lines are one transaction, committed only once the file reads whole, or, when
// appending, up to a line the file cannot go on past. Everything the user is told after the
// file is said here.
class ImportRun {
public:
    ImportRun(storage::TableStoreBase& table, const Fields& fields, QString shown, ImportMode mode)
        : m_table(table), m_shown(std::move(shown)), m_emptying(mode == ImportMode::FromOne),
          m_unread(fields), m_transaction(table.connection()) {
        // A whole file is one transaction: a page cache of a fixed size large enough that the
        // rows rarely spill to disk before the commit; the memory does not grow with the file.
        // The connection keeps that size afterwards: its 16 000 pages, given back at once,
        // left the heap in pieces that doubled the processor time of the next import (the next
        // kind of a transfer run).
        table.connection().exec(QStringLiteral("PRAGMA cache_size = -65536"));
        if (m_emptying) {
            m_held = table.count();
            table.dropTable();
            table.open();
        } else {
            m_number = m_start = table.greatestKey();
        }
    }
    // After a rollback the table is what it was: the store reads its columns afresh.
    ~ImportRun() {
        if (!m_committed) {
            m_table.file().forget(m_table.table());
        }
    }
    ImportRun(const ImportRun&) = delete;
    ImportRun& operator=(const ImportRun&) = delete;

    // The number the next line takes.
    std::int32_t nextNumber() {
        if (m_number == std::numeric_limits<std::int32_t>::max()) {
            throw storage::StorageError(
                storage::kOverflow, QStringLiteral("Няма свободен номер след %1.").arg(m_number));
        }
        return ++m_number;
    }
    UnreadValues& unread() { return m_unread; }

    // A line the file cannot go on past: an append keeps the lines before it, an emptying
    // import changes nothing.
    ImportResult stopAt(int lineNumber, const QString& why) {
        const QString where =
            QStringLiteral("Във файла %1 ред %2 %3").arg(m_shown, QString::number(lineNumber), why);
        if (m_emptying) {
            ui::message(where + QStringLiteral(". Файлът не е внесен. ") + keptText(true));
            return ImportResult{ImportEnd::Stopped, false, 0};
        }
        commit();
        const bool added = m_number > m_start;
        ui::message(where + QStringLiteral(": четенето спира на него. ") +
                    addedText(m_number - m_start) +
                    (added ? QStringLiteral(" Записаните преди него остават.") : QString()));
        m_unread.tell(m_shown);
        return ImportResult{ImportEnd::Stopped, added, added ? m_number : 0};
    }

    // The whole file was read.
    ImportResult finish(int lines) {
        commit();
        if (m_emptying && lines == 0) {
            // No bytes at all: how a table without documents travels.
            ui::message(QStringLiteral("Файлът %1 е празен: таблицата вече няма документи. "
                                       "Изтрити документи: %2.")
                            .arg(m_shown, QString::number(m_held)));
        }
        m_unread.tell(m_shown);
        const bool added = m_number > m_start;
        return ImportResult{ImportEnd::Whole, m_emptying || added, added ? m_number : 0};
    }

private:
    void commit() {
        m_transaction.commit();
        m_committed = true;
    }

    storage::TableStoreBase& m_table;
    QString m_shown;
    bool m_emptying;
    UnreadValues m_unread;
    storage::Transaction m_transaction;
    bool m_committed = false;
    std::int32_t m_start = 0;
    std::int32_t m_number = 0;
    std::int64_t m_held = 0; // the documents an emptying import takes away
};

} // namespace

ImportResult ImportTransferFile(storage::TableStoreBase& table, const Fields& fields,
                                const QString& path, ImportMode mode, const Progress& progress) {
    const QString shown = QDir::toNativeSeparators(path);
    const QString kept = keptText(mode == ImportMode::FromOne);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (!QFileInfo::exists(path)) {
            ui::showError(53, QStringLiteral("Файлът %1 не е намерен. %2").arg(shown, kept));
        } else {
            ui::showError(70,
                          QStringLiteral("Файлът %1 не може да бъде отворен за четене: %2. %3")
                              .arg(shown, files::whyNotReadable(path, file.errorString()), kept));
        }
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
    const std::optional<FoundEncoding> found = encodingOf(file);
    if (!found) {
        return readFailed();
    }
    if (found->encoding == Encoding::Wide) {
        ui::message(QStringLiteral("Файлът %1 е записан в Unicode (UTF-16 или UTF-32), а файл за "
                                   "трансфер е в Windows-1251 или UTF-8: не е внесен. %2")
                        .arg(shown, kept));
        return {};
    }
    // Told before the table is touched: an emptying import leaves it as it was.
    if (found->encoding == Encoding::BrokenUtf8) {
        ui::message(QStringLiteral("Файлът %1 започва със знака на UTF-8, но ред %2 не е записан "
                                   "в UTF-8: не е внесен. Запишете файла целия в UTF-8 или целия "
                                   "в Windows-1251. %3")
                        .arg(shown, QString::number(found->broken.line), kept));
        return {};
    }
    // Asked before the table is touched: „Отказ“ leaves it as it was.
    FoundEncoding reading = *found;
    if (reading.encoding == Encoding::Either || reading.encoding == Encoding::Mixed) {
        switch (askEncoding(file, reading, fields, shown)) {
        case Answered::Utf8:
            reading.encoding = Encoding::Utf8;
            break;
        case Answered::Windows1251:
            reading.encoding = Encoding::Windows1251;
            break;
        case Answered::Refused:
            return {};
        case Answered::Failed:
            return readFailed();
        }
        if (!file.seek(0)) {
            return readFailed();
        }
    }
    const QStringList columns = columnsOf(fields);
    try {
        const std::vector<ColumnType> types = table.columnTypes(columns);
        if (mode == ImportMode::Append) {
            // A repair of repeated numbers is a change of its own, final before the file is
            // read: the screen that follows its document, and the user told of it, never see
            // it undone by a file that fails.
            table.open();
        }
        ImportRun run(table, fields, shown, mode);
        const storage::TableStoreBase::ValueWriter write = table.valueWriter(columns);
        TransferLines lines(file, reading);
        QString line; // one buffer for every line
        std::vector<ColumnValue> values(fields.size());
        std::vector<Note> notes; // of the line being read
        LineRead read = LineRead::End;
        while ((read = lines.next(line)) == LineRead::Line) {
            bool moreFields = false;
            if (!ReadLineFields(line, lines.undefinedAt(), lines.undefinedKind(),
                                lines.heldControl(), fields, types, values, notes, moreFields)) {
                return run.stopAt(lines.number(), QStringLiteral("няма всички полета"));
            }
            const std::int32_t number = run.nextNumber();
            write(number, values);
            for (const Note& note : notes) {
                run.unread().add(lines.number(), note);
            }
            if (moreFields) {
                run.unread().moreFields(lines.number());
            }
            if (progress) {
                progress(number);
            }
        }
        if (read == LineRead::TooLong) {
            return run.stopAt(lines.number(),
                              QStringLiteral("е дълъг %1 знака или повече").arg(kLineLimit));
        }
        if (read == LineRead::Failed) {
            return readFailed();
        }
        return run.finish(lines.number());
    } catch (const storage::StorageError& e) {
        // The user must learn which file failed and that the table kept what it held.
        ui::showError(e, QStringLiteral("\r\nФайлът %1 не е внесен. %2").arg(shown, kept));
        return {};
    }
}

} // namespace tandril::transfer
