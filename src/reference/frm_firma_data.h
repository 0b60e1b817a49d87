// frmFirmaData: the firm data window. Every box is committed, and the firm record written,
// when it is left or Enter is pressed in it.
#pragma once

#include "reference/firma_data.h"

#include "reference/gui/directory_window.h"

#include <array>

class QLineEdit;
class QPushButton;

namespace tandril::reference {

class frmFirmaData : public DirectoryWindow {
    Q_OBJECT
public:
    explicit frmFirmaData(QWidget* parent = nullptr);

    QLineEdit* box(int b) const { return m_boxes[std::size_t(b)]; }
    QPushButton* cmdExit() const { return m_exit; }

    // Shows every field of the firm record in its box.
    void MakeScreen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool handleKey(int key) override;
    void reload() override { MakeScreen(); }

private:
    void commit(int b, bool enter);

    std::array<QLineEdit*, kFirmaBoxCount> m_boxes{};
    QPushButton* m_exit = nullptr;
};

} // namespace tandril::reference
