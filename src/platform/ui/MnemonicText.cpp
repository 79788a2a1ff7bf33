#include "platform/ui/MnemonicText.h"

#include <QRegularExpression>

QString WithoutMnemonic(QString text)
{
    static const QRegularExpression marked(QStringLiteral("\\s*\\(&[^&)]\\)"));
    text.remove(marked);
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}
