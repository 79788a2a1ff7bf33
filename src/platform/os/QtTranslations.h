#pragma once

namespace platform {

// Qt's own texts (the standard buttons of every box, the file dialogs, the
// edit menus) in the program's language: Korean for `language` 1, Qt's
// English otherwise. Called at start-up and whenever the language changes;
// a missing translation file leaves the English texts.
void UseQtTranslations(int language);

} // namespace platform
