#include "platform/os/QtTranslations.h"

#include "platform/os/DebugOutput.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace platform {

void UseQtTranslations(int language)
{
    // Only ever touched on the UI thread; it removes itself from the
    // application when it is replaced.
    static std::unique_ptr<QTranslator> installed;
    installed.reset();
    if (language != 1)
        return;
    auto translator = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_ko"), folder)) {
        OutputDebugString(QStringLiteral("Qt's Korean texts are not in %1\n").arg(folder));
        return;
    }
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
}

} // namespace platform
