#include "platform/ui/traducciones.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

bool instalaTraduccionesQt() {
    static QTranslator* instalado = nullptr;
    if (instalado)
        return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    // qtbase holds the widgets' texts; the dialogs ask it for "&Yes" and the like.
    if (!t->load(QLocale(QLocale::Spanish, QLocale::Spain), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    instalado = t;
    return true;
}

}  // namespace ui
