// frmOborot, the cash period dialog: a first and a last day for the three cash reports. Its
// mode says which one Start runs: "K" the cash turnover, shown in the dialog itself; "DK" the
// cash journal and "SKD" the list of cash documents, handed to the report viewer.
#pragma once

#include "reports/report.h"
#include "reports/report_pages.h"

#include <QDialog>
#include <QString>
#include <functional>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace tandril::cash_desk {

class frmOborot final : public QDialog {
    Q_OBJECT
public:
    explicit frmOborot(const QString& mode, QWidget* parent = nullptr);

    const QString& mode() const { return m_mode; }
    // The journal's row filter, as the cash book's search key asked for it ("" for none).
    void setFilter(const QString& filter) { m_filter = filter; }
    const QString& filter() const { return m_filter; }

    QLineEdit* otDate() const { return m_otDate; }
    QLineEdit* doDate() const { return m_doDate; }
    QPlainTextEdit* Text1() const { return m_text; }
    QPushButton* cmdStart() const { return m_start; }

    void ShowCashTurnover();
    void BuildCashJournal();
    void CashReport();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start();
    void pickDate(QLineEdit* box, int offsetX);
    // Hands the report `build` makes to the viewer and closes the dialog; a storage error is
    // shown instead and the dialog stays.
    void showBuilt(const std::function<reports::Report()>& build);

    QString m_mode;
    QString m_filter;
    QGroupBox* m_frame = nullptr;
    QLineEdit* m_otDate = nullptr;
    QLineEdit* m_doDate = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QPushButton* m_start = nullptr;
};

// The metrics the cash reports' pages are measured with: the line of the report viewer's print
// font of that size, on an upright A4 page of the print layer.
reports::PageMetrics CashReportMetrics(int points);

// Opens the dialog modally in `mode`, at the opener's left + 2700 and top + 3000 twips. The
// journal takes `filter` as its row filter.
frmOborot* ShowCashPeriod(const QString& mode, QWidget* opener, const QString& filter = {});

// The cash book's search key: asks for a text, then opens the journal's dialog filtered by it
// (Cancel: unfiltered); the answer "false" opens nothing.
void FindInCashJournal(QWidget* opener);

// The menu items mnuDnevnik and mnuCashReport open the dialog for the journal and for the list.
void RegisterCashReportWindows();

} // namespace tandril::cash_desk
