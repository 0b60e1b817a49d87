#include "reference/paragraf_directory.h"

#include "core/leading_number.h"
#include "core/numbering.h"
#include "core/print_text.h"
#include "core/storage_calls.h"
#include "core/text_trim.h"

#include <limits>
#include <optional>

namespace tandril::reference {

namespace {

const ParagrafRow& entryOf(int line) {
    return ParagrafPage[std::size_t(line) + 1];
}

QString trimBlanksLeft(const QString& text) {
    qsizetype begin = 0;
    while (begin < text.size() && text.at(begin) == QChar(u' ')) {
        ++begin;
    }
    return text.mid(begin);
}

} // namespace

double ParagrafCodeValue(const QString& code) {
    return core::leadingNumberValue(code);
}

bool IsParagrafHeading(const QString& code) {
    return ParagrafCodeValue(code) == 0;
}

QString ParagrafDirectory::shownCode(int line) {
    const ParagrafRow& e = entryOf(line);
    // An empty line shows nothing at all: a blank in it would take one of the characters the
    // box lets the user type.
    return e.row > 0 ? e.kod.trimmed() : QString();
}

QString ParagrafDirectory::shownText(int line) {
    const ParagrafRow& e = entryOf(line);
    return e.row > 0 ? e.ime.trimmed() : QString();
}

namespace {

// The row on line 0 as the table finds it, 0 when the table no longer holds it.
std::int32_t topThere(storage::TableStore<ParagrafRow>& table) {
    const std::int32_t top = entryOf(0).row;
    return top > 0 && table.contains(top) ? top : 0;
}

} // namespace

bool ParagrafDirectory::readPage(const PageStart<ParagrafRow>& from, bool countAnEmptyTable) {
    const auto read = m_reads.read<ParagrafRow>(ParagrafTable(), kParagrafPageRows, from);
    if (!read) {
        return false;
    }
    if (read->count != 0 || countAnEmptyTable) {
        m_countText = QStringLiteral(" %1").arg(read->count);
    }
    FillParagrafPage(read->rows);
    m_seen.read(ParagrafPage);
    return true;
}

bool ParagrafDirectory::reload() {
    // An empty table with no row on the page gives nothing to count from: the count box keeps
    // its last text, so it stays empty when the window first shows.
    return readPage([](auto& table) { return topThere(table); }, entryOf(0).row > 0);
}

bool ParagrafDirectory::refresh() {
    // The count box keeps the row number a store put there.
    return m_seen.refresh(ParagrafPage, m_countText, [this] { reload(); });
}

bool ParagrafDirectory::navigate(ParagrafMove move) {
    return readPage([move](auto& t) -> std::optional<std::int32_t> {
        const std::int32_t top = topThere(t);
        switch (move) {
        case ParagrafMove::Stay:
            return top;
        case ParagrafMove::FromLine1:
            // The row on line 0 is gone: the next one on, or the last when none follows.
            return t.keyStepsFrom(entryOf(0).row, 0).value_or(0);
        case ParagrafMove::First:
            return t.keyStepsFrom(0, 0).value_or(0);
        case ParagrafMove::Last:
            return t.keyStepsFrom(std::numeric_limits<std::int32_t>::max(), 0).value_or(0);
        case ParagrafMove::Previous:
        case ParagrafMove::Next:
        case ParagrafMove::PagePrevious:
        case ParagrafMove::PageNext:
            break;
        }
        const int steps = move == ParagrafMove::Previous       ? -1
                          : move == ParagrafMove::Next         ? 1
                          : move == ParagrafMove::PagePrevious ? -kParagrafPageStep
                                                               : kParagrafPageStep;
        // A top row that is gone gives no place to step from: start again at the first.
        return (top > 0 ? t.keyStepsFrom(top, steps) : t.keyStepsFrom(0, 0)).value_or(0);
    });
}

bool ParagrafDirectory::changed(int line, const QString& code, const QString& text) const {
    const ParagrafRow& e = entryOf(line);
    return core::trimBlanks(code) != e.kod.trimmed() || core::trimBlanks(text) != e.ime.trimmed();
}

LineStore ParagrafDirectory::storeLine(int line, const QString& code, const QString& text) {
    ParagrafRow& e = ParagrafPage[std::size_t(line) + 1];
    const QString kod = core::trimBlanks(code);
    const QString ime = trimBlanksLeft(text);
    if (e.row <= 0 && kod.isEmpty() && core::trimBlanks(ime).isEmpty()) {
        return LineStore::Nothing;
    }
    ParagrafRow stored = e;
    if (stored.row <= 0 &&
        !core::WithErrorBox([&] { stored.row = core::FindFreeNumber(core::kParagraf); })) {
        return LineStore::Refused;
    }
    stored.kod = kod;
    stored.ime = ime;
    const ParagrafRow before = e;
    e = stored;
    if (!WriteParagrafRow(line + 1)) {
        e = before;
        return LineStore::Refused;
    }
    m_seen.stored(e);
    m_countText = QStringLiteral(" %1").arg(e.row);
    return LineStore::Stored;
}

bool ParagrafDirectory::removeLine(int line) {
    const std::int32_t row = entryOf(line).row;
    bool removed = false;
    if (row <= 0 || !core::WithErrorBox([&] { removed = ParagrafTable().remove(row); }) ||
        !removed) {
        return false;
    }
    navigate(line != 0 ? ParagrafMove::Stay : ParagrafMove::FromLine1);
    return true;
}

bool ParagrafDirectory::showFrom(std::int32_t row) {
    // A row no longer in the table leaves the page as it was.
    return row > 0 && readPage([row](auto& t) -> std::optional<std::int32_t> {
               if (!t.contains(row)) {
                   return std::nullopt;
               }
               return row;
           });
}

QStringList ParagrafListLines() {
    const QString margin(10, QChar(u' '));
    QStringList lines{margin + QStringLiteral("        СПИСЪК параграфи"), QString()};
    core::SkippingErrors([&] {
        ParagrafTable().walk([&](const ParagrafRow& r) {
            QString line = margin + r.kod.full() + QStringLiteral(" ") + r.ime.full();
            // A field never filled holds NULs, which a printer must not get.
            core::BlankControlChars(line);
            lines << line;
            return true;
        });
    });
    return lines;
}

} // namespace tandril::reference
