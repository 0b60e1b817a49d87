// A window that may keep back a text it cannot store yet (the cash book's row whose date or
// amount does not read) and so refuse to close. Leaving the program asks every such window
// before it closes any; a report that reads what such a window holds asks it first.
#pragma once

class QWidget;

namespace tandril::core {

class RefusingWindow {
public:
    virtual ~RefusingWindow() = default;
    // Writes what the window writes on closing. False when it keeps a text back: it has told the
    // user which and put the focus where that text is.
    virtual bool mayLetGo() = 0;

protected:
    RefusingWindow() = default;
    RefusingWindow(const RefusingWindow&) = default;
    RefusingWindow& operator=(const RefusingWindow&) = default;
};

// Asks `window` when it is a refusing window; true when it agrees or is none. Its words stand
// over it, and once they are answered it is the active window, the focus where it put it.
bool MayLetGo(QWidget& window);

// While one lives, the program is being left: its windows are asked, then closed. What a window
// was let drop in the asking holds for this leaving alone: where the program stays open after
// all, the window asks again at its next close.
class LeavingProgram {
public:
    LeavingProgram();
    ~LeavingProgram();
    LeavingProgram(const LeavingProgram&) = delete;
    LeavingProgram& operator=(const LeavingProgram&) = delete;

private:
    int m_outer;
};
// The leaving under way, numbered from 1 over the run; 0 while the program is not being left.
int LeavingNow();

} // namespace tandril::core
