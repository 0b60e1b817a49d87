// The About box: the program's title and version.
#pragma once

#include <QDialog>

class QLabel;

namespace tandril::core {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* lblHeading() const { return m_heading; }
    QLabel* lblVersion() const { return m_version; }

private:
    QLabel* m_heading = nullptr;
    QLabel* m_version = nullptr;
};

// The About command: shows the box modeless, centred on the screen, or brings it to the front.
frmAbout* ShowAbout();

} // namespace tandril::core
