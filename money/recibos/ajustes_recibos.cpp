/*
 * Moves the receipt settings between their file and an Ajustes value. Loading and saving go
 * through the same declaration, so the layout is changed in one place for both. The read state
 * that carga hands out is meant to come back to guarda, which passes it on with the values to be
 * written.
 */
#include "money/recibos/ajustes_recibos.h"

#include "core/datos/rutas.h"

#include <QRegularExpression>

namespace recibos {

namespace {

const QString kLocalidadRecibos = QStringLiteral("Localidad");
const QString kExpedidorRecibos = QStringLiteral("Expedidor");

// The place of issue, then one issuer line a record to the end of the
// file, each whole.
const ficheros::DeclaracionAjustes& declaracionRecibos() {
    using ficheros::TipoAjuste;
    static const ficheros::DeclaracionAjustes d{
        kFicheroAjustes,
        {{kLocalidadRecibos, TipoAjuste::Texto, QString()}},
        {{kExpedidorRecibos, TipoAjuste::Texto, QString()}},
    };
    return d;
}

}  // namespace

Ajustes Ajustes::carga(ficheros::LecturaAjustes* leida) {
    ficheros::LecturaAjustes r = ficheros::leeAjustes(declaracionRecibos(), Basico::Ruta_Fichero(kFicheroAjustes));
    Ajustes a;
    a.localidad = r.valores.texto(kLocalidadRecibos);
    for (const ficheros::ValoresAjustes& linea : r.valores.registros)
        a.expedidor.append(linea.texto(kExpedidorRecibos));
    // An empty issuer block is written as one empty line.
    if (a.expedidor == QStringList{QString()})
        a.expedidor.clear();
    // The move comes last because r.valores has to be read before r is emptied.
    if (leida)
        *leida = std::move(r);
    return a;
}

bool Ajustes::guarda(const ficheros::LecturaAjustes* leida) const {
    ficheros::ValoresAjustes v;
    v.fija(kLocalidadRecibos, localidad);
    // The counterpart of the collapse in carga, so an empty issuer is still empty after a save and
    // a load.
    const QStringList lineas = expedidor.isEmpty() ? QStringList{QString()} : expedidor;
    for (const QString& l : lineas) {
        ficheros::ValoresAjustes registro;
        registro.fija(kExpedidorRecibos, l);
        v.registros.push_back(registro);
    }
    return !ficheros::grabaAjustes(declaracionRecibos(), v, Basico::Ruta_Fichero(kFicheroAjustes), leida);
}

QStringList Ajustes::lineas(const QString& texto) {
    if (texto.isEmpty())
        return {};
    // CR LF has to come before the lone CR: otherwise "A\r\nB" would split into "A", an empty line
    // and "B".
    static const QRegularExpression fin(QStringLiteral("\r\n|\n|\r"));
    return texto.split(fin);
}

}  // namespace recibos
