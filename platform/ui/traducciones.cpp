#include "platform/ui/traducciones.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

namespace {

// Qt 6 asks for the file kinds ("Folder", "Drive", "File") under the icon
// provider's name, while the Spanish catalogue still keeps them under the
// file dialog's, where Qt 5 asked: the same words are looked for there.
class TraduccionMovida : public QTranslator {
public:
    TraduccionMovida(const QTranslator* base, QObject* padre) : QTranslator(padre), m_base(base) {}
    QString translate(const char* contexto, const char* texto, const char* aclaracion, int n) const override {
        if (qstrcmp(contexto, "QAbstractFileIconProvider") == 0 || qstrcmp(contexto, "QFileIconProvider") == 0)
            return m_base->translate("QFileDialog", texto, aclaracion, n);
        return QString();
    }
    bool isEmpty() const override { return false; }

private:
    const QTranslator* m_base;
};

}  // namespace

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
    QCoreApplication::installTranslator(new TraduccionMovida(t, QCoreApplication::instance()));
    instalado = t;
    return true;
}

}  // namespace ui
