// frmEndPeriod ("Приключва  период"), the modal period-closing window: the cutoff date box with
// its calendar key, a tick per kind whose reports copies it can delete, and Start, which hands
// the cutoff and the ticked kinds to the closing.
#pragma once

#include <QWidget>
#include <utility>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace tandril::documents {
class DocumentKind;
}

namespace tandril::reports {

class frmEndPeriod final : public QWidget {
    Q_OBJECT
public:
    explicit frmEndPeriod(QWidget* parent = nullptr);

    QLineEdit* Date1() const { return m_date; }
    QToolButton* cmdDat1() const { return m_calendar; }
    QPushButton* cmdTotal() const { return m_total; }
    QPushButton* cmdClear() const { return m_clear; }
    QPushButton* cmdStart() const { return m_start; }
    QPushButton* cmdExit() const { return m_exit; }
    // The tick of a kind by its tag ("Pln"); nullptr for a kind the window does not offer.
    QCheckBox* check(const QString& tag) const;

private:
    void pickDate();
    void tickAll(bool on);
    void start();

    QLineEdit* m_date = nullptr;
    QToolButton* m_calendar = nullptr;
    QPushButton* m_total = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_exit = nullptr;
    std::vector<std::pair<documents::DocumentKind*, QCheckBox*>> m_checks;
};

// Puts the window behind the menu item "Приключва период".
void RegisterEndPeriodWindow();

} // namespace tandril::reports
