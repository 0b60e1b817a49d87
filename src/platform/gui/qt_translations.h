// Qt's own texts (the buttons of its dialogs, the print dialog) in Bulgarian, like the rest of
// the program, whatever the machine's locale.
#pragma once

class QCoreApplication;

namespace tandril::ui {

// Loads Qt's Bulgarian translations from where Qt keeps them and installs them in the
// application. False when they are not there: Qt's texts then stay in English.
bool installQtTranslations(QCoreApplication& app);

} // namespace tandril::ui
