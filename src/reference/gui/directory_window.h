// What the directory and data windows share in their behaviour: a fixed modeless window that
// sees every key before its boxes, judges and stores what a box holds only when the user leaves
// it within the window (a switch to another window tells nothing and moves nothing), shows what
// other windows changed whenever it becomes active (never over what the user typed and has not
// stored, and not again after a read the table refused until the user acts), closes by „Изход“ and
// by the window manager's close key only once the box being edited is stored (Esc closes without
// it), asks before it closes over typing its store will not keep, and stores what its boxes hold,
// or says why not, before the program ends.
#pragma once

#include "core/gui/refusing_window.h"

#include <QWidget>
#include <functional>

class QPushButton;

namespace tandril::reference {

class DirectoryWindow : public QWidget, public core::RefusingWindow {
    Q_OBJECT
public:
    explicit DirectoryWindow(QWidget* parent = nullptr);

    // A key of the window by its name ("cmdDel").
    QPushButton* key(const QString& name) const;

    // The program ends: what the boxes hold is judged and stored as leaving them does, since a
    // switch to the main window did not. False when a text is held back: the user was told,
    // once more, that the program stays open for it, and its box has the keys; false too when
    // the user goes back to typing the window would not keep.
    bool mayLetGo() override;

protected:
    // A key the window handles itself; true when it was used.
    virtual bool handleKey(int key) = 0;
    // Judges and stores what the boxes hold, telling again of a text told before; false when a
    // text is held back.
    virtual bool commitTyped() = 0;

    // Coming back to the window (it has just become active) shows what other windows changed
    // in its data meanwhile, and nothing else moves: `readAgain` reads the data again unless
    // only this window changed it since it last read it, true when it read; `showRead` then
    // shows what it read, and `cameBack` follows every return. A switch to another window and
    // back, where nothing changed elsewhere, leaves every box as it was.
    virtual bool readAgain() { return true; }
    virtual void showRead() = 0;
    virtual void cameBack() {}
    // How many reads of the window's data the table refused (its file held by another
    // program), each told once. Coming back to the window reads again only when none was
    // refused since the user last acted (a key, a click): the window also comes back when the
    // box that told of the refusal closes, and the same refusal is not told again and again.
    virtual int refusedReads() const { return 0; }
    // True while the window holds typed text that is not stored (refused, not yet committed,
    // or kept in its page without being stored): coming back to the window then keeps it
    // instead of reading the stored data over it. The window also becomes active again when
    // its own message box closes.
    virtual bool holdsUnstoredEdit() const { return false; }

    // Whether a box losing the focus (`focusOut`) is the user leaving it within the window,
    // which judges and stores what it holds: never while the window closes, nor when another
    // window, a list or a menu takes the focus for a while; what the box holds then waits,
    // untold, for the user's return.
    bool leavesBox(const QEvent& focusOut) const;

    // What the window holds that its store will not keep once it closes, as the question before
    // closing names it; empty when it holds nothing such. `backToUnstored` takes the user to the
    // place `unstoredPlace` names when they go back to it.
    virtual QString unstoredTyping() const { return {}; }
    virtual QString unstoredPlace() const { return QStringLiteral("реда"); }
    virtual void backToUnstored() {}
    // Esc drops what was typed and not committed, never what was committed: a row the table
    // refused to store is tried again first.
    virtual void storeCommitted() {}

    // What would drop the typing the window's store does not keep.
    enum class Dropping { WithWindow, WithPage, WithCopy, WithProgram };
    // Asks before `how` drops `unstored`, saying what each key does: „Назад“ goes back to
    // `place` and loses nothing; the other key goes on and lets it go. True to go on; on „Назад“
    // the window is active again, and the caller takes the user to `place`.
    bool mayDrop(const QString& unstored, const QString& place, Dropping how);

    // Esc: closes without committing what was typed.
    void cancel();
    // „Изход“: commits what was typed first, and a text held back keeps the window open.
    void exitWindow();

    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // After a commit refused on leaving a box: once the event that took the focus away is
    // done, `back` (run with m_busy set) puts the focus on the refused box again. Until then
    // m_returning is set, so that the click that took the focus runs no command of its own.
    void returnFocusLater(std::function<void()> back);

    // The paging keys over a page of `rows` rows, `current` the row with the focus: Up and Down
    // move a row, past the page's edge by `navigate` (Move::Previous, Move::Next), then show the
    // row moved to (`shown`); PageUp and PageDown `navigate` a page. Each first commits what was
    // typed (`commit`) and stays where it is when that is refused. True for these four keys.
    template <class Move>
    bool pagingKey(int key, int& current, int rows, const std::function<bool()>& commit,
                   const std::function<void(Move)>& navigate, const std::function<void()>& shown) {
        switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down: {
            if (!commit()) {
                return true;
            }
            const bool up = key == Qt::Key_Up;
            if (up ? current == 0 : current == rows - 1) {
                navigate(up ? Move::Previous : Move::Next);
            } else {
                current += up ? -1 : 1;
                shown();
            }
            return true;
        }
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (commit()) {
                navigate(key == Qt::Key_PageUp ? Move::PagePrevious : Move::PageNext);
            }
            return true;
        default:
            return false;
        }
    }

    // Runs a step that moves the focus itself or reads the data, with m_busy set. Steps nest:
    // the focus going back after a refusal may run while a message of another step is up.
    template <class Step> void whileBusy(Step step) {
        const bool outer = m_busy;
        m_busy = true;
        step();
        m_busy = outer;
    }

    // Set while a command runs, so that the focus moves it makes commit nothing of their own.
    bool m_busy = false;
    // Set once the window closes: leaving a box then commits nothing.
    bool m_closing = false;
    // Set from a refused commit on leaving a box until the focus is back on it.
    bool m_returning = false;

private:
    // Whether the window may close: what was typed is committed first (`commit`), then the user
    // is asked about what its store will not keep, as `how` drops it. False when the window
    // stays.
    bool mayClose(bool commit, Dropping how);
    // The close is judged: the window goes.
    void closeJudged();

    // The typing the user chose to let go with the program, as the question named it, and the
    // leaving it was chosen in: leaving the program asks before its close closes the window,
    // and the same loss is not asked twice in one leaving. A leaving that ends with the
    // program still open spends the answer.
    QString m_letGoOf;
    int m_letGoIn = 0;
    // refusedReads() as the user's last action began.
    int m_refusedBeforeAction = 0;
};

} // namespace tandril::reference
