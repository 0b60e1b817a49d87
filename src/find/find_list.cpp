/*
 * Loads the list that FindKind names and keeps its header labels, count text and selection. load
 * resets the labels, FillFindList settles the starting line, and runLoader fetches the lines and
 * writes LastLine and CurrentLine into the shared FindWindow, from which selectCurrent derives the
 * selection. The move keys change that same state. FindKind has to stay set while the list is in
 * use, since the detail looks the kind up again.
 */
#include "find/find_list.h"

#include "core/dialogs/search_state.h"
#include "core/storage_calls.h"
#include "find/find_kind.h"
#include "find/list_line.h"
#include "find/load_frame.h"
#include "platform/regional.h"
#include "platform/ui/message_door.h"

#include <algorithm>

namespace tandril::find {

std::int16_t FindKind = kFindNone;
FindWindowState FindWindow;

HeaderLabel DesignHeaderLabel(int label) {
    switch (label) {
    case 2:
        return {QStringLiteral("До банка"), 810, 480, 1935, 255, true};
    case 3:
        return {QStringLiteral("Получател"), 2700, 480, 2415, 255, true};
    case 4:
        return {QStringLiteral("Наредител"), 5100, 480, 2415, 255, true};
    case 5:
        return {QStringLiteral("Основание"), 7500, 480, 1815, 255, true};
    case 6:
        return {QStringLiteral("No:"), 105, 480, 705, 285, true};
    case 7:
        return {QStringLiteral("Сума"), 9300, 480, 1215, 255, false};
    default:
        return {};
    }
}

// Takes the index of the last line, not a count: -1 means an empty list, and 4 gives "Прочетени 5
// записа."
QString CountLabelText(int lastLine) {
    if (lastLine < 0) {
        return QStringLiteral("Няма записи.");
    }
    return QStringLiteral("Прочетени ") + QString::number(lastLine + 1) +
           QStringLiteral(" записа.");
}

FindList::FindList() : m_source(std::make_unique<StoredLines>(QStringList(), 0)) {
    for (int n = kFirstHeaderLabel; n <= kLastHeaderLabel; ++n) {
        m_labels[std::size_t(n)] = DesignHeaderLabel(n);
    }
}

// The labels go back to their design first, because a kind's header changes only the values it
// names; the rest would otherwise keep those of the list shown before.
void FindList::load() {
    for (int n = kFirstHeaderLabel; n <= kLastHeaderLabel; ++n) {
        m_labels[std::size_t(n)] = DesignHeaderLabel(n);
    }
    const FindListKind* kind = FindListOf(FindKind);
    m_expandVisible = kind != nullptr && bool(kind->detail);
    // Set between the reset and the fill: it replaces the design width of 1815, and the kind's
    // header can still override it.
    m_labels[5].width = 3015;
    FillFindList();
}

void FindList::FillFindList() {
    const FindListKind* kind = FindListOf(FindKind);
    const StartingLine start = kind ? kind->start : StartingLine::Current;
    // Settled before the load, because runLoader passes CurrentLine on to the loader. An unknown
    // kind counts as Current, so RememberedLine is indexed only by a registered FindKind.
    if (start == StartingLine::DocumentElseRemembered) {
        FindWindow.CurrentLine = FindWindow.RememberedLine[FindKind];
    } else if (start == StartingLine::FirstLine) {
        FindWindow.CurrentLine = 0;
    }
    runLoader(kind);
    // Tested after the load, when LastLine is known. With five lines LastLine is 4: a CurrentLine
    // of 7 or -1 becomes 0, while 4 stays.
    if (start == StartingLine::CurrentElseFirst && FindWindow.LastLine >= 0 &&
        (FindWindow.CurrentLine < 0 || FindWindow.CurrentLine > FindWindow.LastLine)) {
        FindWindow.CurrentLine = 0;
    }
    // Remembers the line the loader settled on, which may differ from the one it was given.
    if (start == StartingLine::DocumentElseRemembered) {
        FindWindow.RememberedLine[FindKind] = FindWindow.CurrentLine;
    }
    m_countLabel = CountLabelText(FindWindow.LastLine);
    selectCurrent();
}

QStringList FindList::lines() const {
    QStringList out;
    for (int i = 0; i < lineCount(); ++i) {
        out << line(i);
    }
    return out;
}

void FindList::runLoader(const FindListKind* kind) {
    // An empty source stands in until the load is done; for an unknown kind it remains, and
    // LastLine of -1 then leaves nothing selected.
    m_source = std::make_unique<StoredLines>(QStringList(), FindWindow.CurrentLine);
    m_selected = -1;
    if (kind == nullptr) {
        FindWindow.LastLine = -1;
        return;
    }
    for (const HeaderChange& change : kind->header) {
        // A label number outside the range would index past m_labels, so the change is skipped.
        if (change.label < kFirstHeaderLabel || change.label > kLastHeaderLabel) {
            continue;
        }
        HeaderLabel& l = m_labels[std::size_t(change.label)];
        l.caption = change.caption.value_or(l.caption);
        l.left = change.left.value_or(l.left);
        l.width = change.width.value_or(l.width);
        l.visible = change.visible.value_or(l.visible);
    }
    // The upper-case text is written back to the shared search state, not just used for this load.
    if (kind->filter == ListFilter::Directory) {
        core::SearchText = regional::upper(core::SearchText);
    }
    LoadFrame::Setup setup;
    setup.filter = kind->filter;
    setup.searchText = kind->filter == ListFilter::None ? QString() : core::SearchText;
    setup.searchField = core::SearchField;
    if (kind->documentKod) {
        setup.documentKod = kind->documentKod();
    }
    setup.currentLine = FindWindow.CurrentLine;
    // A table that cannot be opened or read on leaves the lines added so far.
    if (kind->source) {
        // A kind with its own source keeps supplying the lines from it; otherwise the loader fills
        // a frame, and its finished lines are stored.
        std::unique_ptr<ListSource> source = kind->source(setup);
        core::WithErrorBox([&] { source->load(); });
        m_source = std::move(source);
    } else {
        LoadFrame frame(std::move(setup));
        core::WithErrorBox([&] { kind->load(frame); });
        m_source = std::make_unique<StoredLines>(frame.lines(), frame.currentLine());
    }
    // Read back from the source on both paths, so after a failed load the count covers just the
    // lines it holds.
    FindWindow.LastLine = m_source->lineCount() - 1;
    FindWindow.CurrentLine = m_source->currentLine();
}

void FindList::selectCurrent() {
    const int line = FindWindow.CurrentLine;
    m_selected = (line >= 0 && line <= FindWindow.LastLine) ? line : -1;
}

void FindList::cmdFirst() {
    if (FindWindow.LastLine < 0) {
        return;
    }
    FindWindow.CurrentLine = 0;
    selectCurrent();
}

void FindList::cmdPrevious() {
    if (FindWindow.LastLine < 0) {
        return;
    }
    int line = FindWindow.CurrentLine - kPageStep;
    // The upper bound matters too, since CurrentLine may lie beyond the end of the list after a
    // load.
    line = std::max(line, 0);
    line = std::min(line, FindWindow.LastLine);
    FindWindow.CurrentLine = line;
    selectCurrent();
}

void FindList::cmdNext() {
    if (FindWindow.LastLine < 0) {
        return;
    }
    // From "nothing selected" (-1) the step still lands inside the list.
    int line = FindWindow.CurrentLine + kPageStep;
    line = std::clamp(line, 0, FindWindow.LastLine);
    FindWindow.CurrentLine = line;
    selectCurrent();
}

void FindList::cmdLast() {
    if (FindWindow.LastLine < 0) {
        return;
    }
    FindWindow.CurrentLine = FindWindow.LastLine;
    selectCurrent();
}

// Changes the selection but not CurrentLine, from which the move keys go on counting.
void FindList::select(int line) {
    m_selected = (line >= 0 && line < lineCount()) ? line : -1;
}

QString FindList::Name() const {
    return m_selected >= 0 && m_selected < lineCount() ? m_source->line(m_selected) : QString();
}

QString FindList::DetailText() {
    // The key is taken before any reload: runLoader replaces the lines and clears the selection,
    // after which Name() is empty.
    const std::int32_t key = LineKey(Name());
    const FindListKind* kind = FindListOf(FindKind);
    DetailTexts texts;
    if (kind != nullptr && kind->detail) {
        if (kind->reloadBeforeDetail) {
            runLoader(kind);
        }
        // If the detail fails, both texts keep their initial values and the result is still put
        // together.
        core::WithErrorBox([&] { texts = kind->detail(key); });
    }
    return texts.first + QChar(u'\n') + texts.second;
}

// True means the lines were loaded anew and the selection cleared, so the caller has to refresh
// what it shows.
bool FindList::cmdExpand() {
    const FindListKind* kind = FindListOf(FindKind);
    const bool rebuilt = kind != nullptr && kind->reloadBeforeDetail;
    ui::message(DetailText());
    return rebuilt;
}

} // namespace tandril::find
