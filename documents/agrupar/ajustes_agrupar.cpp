#include "documents/agrupar/ajustes_agrupar.h"

#include "core/datos/rutas.h"

namespace agrupar {

namespace {

const QString kOpcionAgrupar = QStringLiteral("Desglosar");

QString campoMostrar(int i) {
    return QStringLiteral("Mostrar %1").arg(i + 1);
}

// Seven whole numbers, none with a default: a line the file lacks takes the
// last one read and a bad line leaves its box as it was, so the reader must
// tell them apart. A box holds 0, 1 or 2 (greyed); the option an Integer.
const ficheros::DeclaracionAjustes& declaracionAgrupar() {
    using ficheros::TipoAjuste;
    static const ficheros::DeclaracionAjustes d = [] {
        ficheros::DeclaracionAjustes r{kFicheroAjustes, {{kOpcionAgrupar, TipoAjuste::Entero, QVariant(), -32768, 32767}}};
        for (int i = 0; i < 6; ++i)
            r.lineas.append({campoMostrar(i), TipoAjuste::Entero, QVariant(), 0, 2});
        return r;
    }();
    return d;
}

}  // namespace

AjustesAgrupar leeAjustes(ficheros::LecturaAjustes* leida) {
    ficheros::LecturaAjustes r = ficheros::leeAjustes(declaracionAgrupar(), Basico::Ruta_Fichero(kFicheroAjustes));
    AjustesAgrupar a;
    if (r.lineasLeidas > 0) {
        QVariant ultimo = r.valores.valor(kOpcionAgrupar);
        a.desglose = ultimo.isValid() && ultimo.toLongLong() == 1;
        for (int i = 0; i < 6; ++i) {
            if (i + 1 < r.lineasLeidas)
                ultimo = r.valores.valor(campoMostrar(i));
            if (ultimo.isValid())
                a.mostrar[size_t(i)] = int(ultimo.toLongLong());
        }
    }
    if (leida)
        *leida = std::move(r);
    return a;
}

bool grabaAjustes(const AjustesAgrupar& a, const ficheros::LecturaAjustes* leida) {
    ficheros::ValoresAjustes v;
    v.fija(kOpcionAgrupar, a.desglose ? 1 : 0);
    for (int i = 0; i < 6; ++i)
        v.fija(campoMostrar(i), a.mostrar[size_t(i)]);
    return !ficheros::grabaAjustes(declaracionAgrupar(), v, Basico::Ruta_Fichero(kFicheroAjustes), leida);
}

}  // namespace agrupar
