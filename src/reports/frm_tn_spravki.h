// frmTnSpravki ("Справки"), the report screen: the kind of document, the period, the party
// scope and the payee or orderer picked from lists of the kind's copies for reports; Start
// builds the kind's report, closes the screen and hands the pages to the report viewer (copies
// that cannot all be read are told once, hand nothing over and leave the screen open).
#pragma once

#include "reports/kind_report.h"
#include "reports/report_screen.h"

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace tandril::reports {

// Where a finished report goes: the report viewer, or a test.
using ReportHandOver = std::function<void(const Report&)>;

class frmTnSpravki final : public QDialog {
    Q_OBJECT
public:
    explicit frmTnSpravki(ReportHandOver handOver = {}, QWidget* parent = nullptr);

    // The option of a kind (Option1 .. Option6, Option9).
    QRadioButton* Option(ReportKind kind) const { return m_options.at(std::size_t(kind)); }
    QRadioButton* mode1() const { return m_modes[0]; }
    QRadioButton* mode2() const { return m_modes[1]; }
    QRadioButton* mode3() const { return m_modes[2]; }
    QLineEdit* Date1() const { return m_date1; }
    QLineEdit* Date2() const { return m_date2; }
    QToolButton* cmdDat1() const { return m_calendar1; }
    QToolButton* cmdDat2() const { return m_calendar2; }
    QLabel* IBANp() const { return m_ibanP; }
    QLabel* IBANn() const { return m_ibanN; }
    QComboBox* Poluchatel() const { return m_payeeList; }
    QComboBox* nareditel() const { return m_ordererList; }
    QProgressBar* ProgressBar1() const { return m_progress; }
    QPushButton* cmdStart() const { return m_start; }
    QPushButton* cmdExit() const { return m_exit; }

    ReportKind kind() const { return m_kind; }
    // What Start would hand the builder now.
    ReportChoice choice() const;

private:
    void chooseKind(ReportKind kind);
    void fillList(PartySide side);
    void pick(PartySide side, int index);
    void pickDate(QLineEdit* box, int topTwips);
    void start();

    ReportHandOver m_handOver;
    ReportKind m_kind = ReportKind::PlnB;
    QDate m_from;
    QDate m_to;
    std::optional<Party> m_payee;
    std::optional<Party> m_orderer;

    std::vector<QRadioButton*> m_options;
    QRadioButton* m_modes[3] = {};
    QLineEdit* m_date1 = nullptr;
    QLineEdit* m_date2 = nullptr;
    QToolButton* m_calendar1 = nullptr;
    QToolButton* m_calendar2 = nullptr;
    QLabel* m_payeeCaption = nullptr;
    QLabel* m_ordererCaption = nullptr;
    QLabel* m_ibanP = nullptr;
    QLabel* m_ibanN = nullptr;
    QComboBox* m_payeeList = nullptr;
    QComboBox* m_ordererList = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_exit = nullptr;
};

// Puts the screen under the menu item "Справки", shown modally.
void RegisterTnSpravkiWindow();

} // namespace tandril::reports
