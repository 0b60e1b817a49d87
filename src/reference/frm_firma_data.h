// frmFirmaData: the firm data window. Every box is committed, and the firm record written,
// when it is left or Enter is pressed in it.
#pragma once

#include "reference/firma_data.h"

#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;

namespace tandril::reference {

class frmFirmaData : public QWidget {
    Q_OBJECT
public:
    explicit frmFirmaData(QWidget* parent = nullptr);

    QLineEdit* box(int b) const { return m_boxes[std::size_t(b)]; }
    QPushButton* cmdExit() const { return m_exit; }

    // Shows every field of the firm record in its box.
    void MakeScreen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void commit(int b, bool enter);

    std::array<QLineEdit*, kFirmaBoxCount> m_boxes{};
    QPushButton* m_exit = nullptr;
    bool m_busy = false;
    bool m_closing = false;
};

} // namespace tandril::reference
