// The find list without its widgets: what one use of the window shows (lines, header, count
// label, selected line) and what the window keeps for the whole run (CurrentLine, LastLine,
// the remembered starting lines). Filling, the moving keys, choosing and the detail key live
// here; frmFind only binds widgets to it.
#pragma once

#include "find/find_list_kind.h"
#include "find/list_source.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <map>
#include <memory>

namespace tandril::find {

// The window's state from its first use to the end of the program: one CurrentLine for all
// kinds, and the starting line of each kind that remembers one.
struct FindWindowState {
    int CurrentLine = 0;
    int LastLine = -1;
    std::map<std::int16_t, int> RememberedLine;
};

extern FindWindowState FindWindow;

// The header labels as designed (Label2 to Label7).
HeaderLabel DesignHeaderLabel(int label);
// "Прочетени 12 записа." / "Няма записи." for a list whose last line is `lastLine`.
QString CountLabelText(int lastLine);

class FindList {
public:
    // The moving keys step this many lines.
    static constexpr int kPageStep = 22;

    FindList();

    // Loading the window: the design header with Label5 reaching the list's right edge, the
    // detail key for the kinds that have one, then FillFindList.
    void load();
    // Fills the list for FindKind from SearchText and SearchField as they are now.
    void FillFindList();

    // The moving keys: they set CurrentLine and select it; on an empty list they do nothing.
    void cmdFirst();
    void cmdPrevious();
    void cmdNext();
    void cmdLast();

    // The user's own selection (click, arrow keys): moves the selection, not CurrentLine.
    void select(int line);
    int selectedLine() const { return m_selected; }
    // The text of the selected line; "" with none selected.
    QString Name() const;

    // The detail key: shows the long texts of the selected line's record in a message box.
    // True when the list was built again (the reports side), which leaves nothing selected
    // and the first line at the top.
    bool cmdExpand();
    // The box text of the detail key, without showing it.
    QString DetailText();

    // The lines: their number, and one built when asked for (a table's list builds only the
    // pages that are looked at).
    int lineCount() const { return m_source->lineCount(); }
    QString line(int index) const { return m_source->line(index); }
    // Every line at once: for small lists and the tests.
    QStringList lines() const;
    const HeaderLabel& label(int n) const { return m_labels.at(std::size_t(n)); }
    const QString& countLabel() const { return m_countLabel; }
    bool expandVisible() const { return m_expandVisible; }

private:
    void runLoader(const FindListKind* kind);
    void selectCurrent();

    std::unique_ptr<ListSource> m_source;
    std::array<HeaderLabel, kLastHeaderLabel + 1> m_labels{};
    QString m_countLabel;
    bool m_expandVisible = true;
    int m_selected = -1;
};

} // namespace tandril::find
