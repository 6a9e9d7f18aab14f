#include "core/basico/fuentes.h"

#include "platform/printer/impresora_actual.h"
#include "platform/ui/caras.h"

#include <QFontDatabase>
#include <algorithm>

namespace Basico {

namespace {
ElectorFuente& elector() {
    static ElectorFuente e;
    return e;
}
}  // namespace

QStringList Enumera_Fuentes() {
    QStringList r;
    for (const QString& f : QFontDatabase::families(QFontDatabase::Latin))
        if (!r.contains(f))
            r.append(f);
    // The faces the layouts name are offered under their own names (drawn
    // by their Debian twins), so that an element stored as "Arial" shows
    // as Arial.
    for (const ui::Cara& c : ui::caras())
        if (!r.contains(c.nombre, Qt::CaseInsensitive))
            r.append(c.nombre);
    return r;
}

QStringList Ordena_Tipos(QStringList familias) {
    std::stable_sort(familias.begin(), familias.end(),
                     [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
    return familias;
}

Tipo_Letra Elige_Fuente(const Tipo_Letra& Fuente) {
    return elector() ? elector()(Fuente) : Fuente;
}

void fijaElectorFuente(ElectorFuente e) {
    elector() = std::move(e);
}

void Aplica_Fuente_Impresora(const Tipo_Letra& Fuente) {
    impresion::Impresora& p = impresion::impresora();
    p.setFontBold(Fuente.Negrita);
    p.setFontItalic(Fuente.Cursiva);
    p.setFontName(Fuente.Nombre);
    p.setFontSize(Fuente.Tamano);
    p.setFontUnderline(Fuente.Subrayada);
}

}  // namespace Basico
