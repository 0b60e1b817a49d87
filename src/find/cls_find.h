// The caller's side of the find list: set the search state and FindKind, optionally the
// window's title, then create a clsFind (which shows the list modally), read Name and let it
// go (which unloads the window and sets FindKind back to 0).
#pragma once

#include <QString>
#include <memory>

namespace tandril::find {

class frmFind;

// The title of the next showing of the find list ("Контрагенти", the document's title...).
// Without one the window shows its own title, "Tandril". Every showing uses it once.
void SetFindCaption(const QString& title);

class clsFind {
public:
    // Shows the find list modally and returns when the user has chosen or cancelled.
    clsFind();
    // Unloads the window: FindKind is 0 afterwards.
    ~clsFind();
    clsFind(const clsFind&) = delete;
    clsFind& operator=(const clsFind&) = delete;

    // The picked line; "" after a cancel or with no line selected.
    QString Name() const;

private:
    std::unique_ptr<frmFind> m_window;
};

// One pick, as each kind's choose procedure makes it: the picked line, "" when nothing was
// picked or anything went wrong.
QString ChooseFromFindList();

} // namespace tandril::find
