/*
 * Builds the search prompt control by control and turns its answer into the shared search state.
 * An option writes SearchField at the click itself, while the typed text reaches SearchText only
 * through Start. AskDocumentSearch presets the box, runs the window, and tells the outcome by
 * `search` rather than by the result of exec.
 */
#include "core/dialogs/frm_search.h"

#include "core/dialogs/search_state.h"
#include "core/gui/dialog_style.h"
#include "platform/gui/fonts.h"
#include "platform/gui/units.h"
#include "platform/regional.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tandril::core {

frmSearch::frmSearch(QWidget* parent) : QDialog(parent) {
    styleFixedDialog(*this, QStringLiteral("frmSearch"), QStringLiteral("Търси документ"),
                     0x00E0E0E0, ui::formFont(QStringLiteral("Microsoft Sans Serif"), 9.75));
    ui::placeWindowTwips(*this, 3555, 3795);

    auto* label = new QLabel(QStringLiteral("Текст за търсене:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->move(ui::twips(330, 30));
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setGeometry(ui::twipsRect(300, 285, 4065, 330));
    // Copied from the window's own font, so this has to come after styleFixedDialog has set it.
    QFont bold = font();
    bold.setBold(true);
    m_text->setFont(bold);

    auto* frame = new QGroupBox(QStringLiteral("Търси документ по:"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(ui::twipsRect(300, 750, 2265, 1605));
    // The first option is two lines high: its caption wraps between its two words, as the
    // option's width leaves no room for them on one line.
    const char* captions[] = {"Наредител\nПлатец", "Получател", "Банка"};
    const int tops[] = {285, 840, 1160};
    const int heights[] = {495, 255, 255};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromUtf8(captions[i]), frame);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        option->setGeometry(ui::twipsRect(360, tops[i], 1545, heights[i]));
        setBackground(*option, 0x00C0C0C0);
        // `clicked` answers the user only; a setChecked from code does not run this handler.
        connect(option, &QRadioButton::clicked, this, [this, i] {
            SearchField = std::int16_t(i);
            m_text->setFocus();
        });
        m_options[i] = option;
    }

    m_start =
        makeKey(*this, QStringLiteral("cmdStart"), QStringLiteral("Старт"), 2910, 990, 1485, 525);
    m_start->setFont(bold);
    // Enter pressed in the text box works as Start.
    m_start->setDefault(true);
    m_exit =
        makeKey(*this, QStringLiteral("cmdExit"), QStringLiteral("Изход"), 2910, 1560, 1485, 525);
    m_exit->setFont(bold);
    connect(m_start, &QPushButton::clicked, this, [this] {
        search = true;
        SearchText = m_text->text().trimmed();
        accept();
    });
    // Exit, Esc and the close box all leave `search` False.
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);

    // Every showing starts on the first field.
    m_options[0]->setChecked(true);
    // The setChecked above emits no `clicked`, so the field is set by hand; otherwise a 2 from an
    // earlier prompt would remain while the first option shows as chosen.
    SearchField = 0;

    setTabOrder(m_text, m_options[0]);
    setTabOrder(m_options[0], m_options[1]);
    setTabOrder(m_options[1], m_options[2]);
    setTabOrder(m_options[2], m_start);
    setTabOrder(m_start, m_exit);
    ui::setDesignSize(*this, 4635, 2625);
    m_text->setFocus();
}

bool AskDocumentSearch(QWidget* parent) {
    frmSearch prompt(parent);
    prompt.Text1()->setText(LastSearchText);
    prompt.exec();
    // Leaving returns before either text is touched.
    if (!prompt.search) {
        return false;
    }
    // The typed form is kept before upper-casing: " Банка " arrives trimmed, LastSearchText
    // becomes "Банка" and SearchText "БАНКА". An empty text leaves the old preset alone and still
    // returns true.
    if (!SearchText.isEmpty()) {
        LastSearchText = SearchText;
    }
    SearchText = regional::upper(SearchText);
    return true;
}

} // namespace tandril::core
