// The find list as the program shows it: the modal frmFind window behind ChooseFromFindList.
#pragma once

#include <QString>
#include <memory>

namespace tandril::find {

class frmFind;

// Shows the find list modally for FindKind under the caption set for it; unloading it sets
// FindKind back to 0.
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

// Makes the window the pick behind ChooseFromFindList.
void InstallFindWindowPick();

} // namespace tandril::find
