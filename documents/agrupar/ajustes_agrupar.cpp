#include "documents/agrupar/ajustes_agrupar.h"

#include "core/datos/rutas.h"
#include "platform/files/escritor_ajustes.h"
#include "platform/files/ficheros.h"
#include "platform/files/lector_ajustes.h"
#include "platform/vb/numeros.h"

#include <optional>

namespace agrupar {

namespace {

// A line's whole number, blanks trimmed; none when it is not one.
std::optional<int> entero(const QString& linea) {
    const QString t = linea.trimmed();
    if (t.isEmpty() || !vb::IsNumeric(t))
        return std::nullopt;
    bool ok = false;
    const int v = vb::CInt(vb::Val(t), &ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

}  // namespace

AjustesAgrupar leeAjustes() {
    AjustesAgrupar a;
    const QString ruta = Basico::Ruta_Fichero(kFicheroAjustes);
    if (!ficheros::existe(ruta))
        return a;
    ficheros::LectorAjustes f(ruta);
    const QStringList lineas = f.leeLineasHastaFin();
    if (lineas.isEmpty())
        return a;
    std::optional<int> ultimo = entero(lineas[0]);
    a.desglose = ultimo == 1;
    for (int i = 0; i < 6; ++i) {
        if (i + 1 < lineas.size())
            ultimo = entero(lineas[i + 1]);
        if (ultimo)
            a.mostrar[size_t(i)] = *ultimo;
    }
    return a;
}

bool grabaAjustes(const AjustesAgrupar& a) {
    ficheros::EscritorAjustes f(Basico::Ruta_Fichero(kFicheroAjustes));
    f.imprime(QString::number(a.desglose ? 1 : 0));
    for (int v : a.mostrar)
        f.imprime(QString::number(v));
    return f.cierra();
}

}  // namespace agrupar
